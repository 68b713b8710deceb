// A static file server for the browser build, as a static host serves it: the
// right types for WebAssembly and the web app manifest, byte ranges for the
// audio element, the app's files compressed (brotli or gzip, as the browser
// accepts: the copy the build made beside the file, FILE.br or FILE.gz, else
// one made here and kept in memory), validators (ETag, Last-Modified) with
// 304 answers, and "no-cache": the browser keeps what it got but asks whether
// it is still current before using it. The recitations can be sent slowly,
// as over a phone's network: --audio-rate BYTES a second.
//   node tools/web/serve.js FOLDER [--host HOST] [--port PORT] [--audio-rate BYTES]
// As a module: start(folder, host, port, options) resolves to the listening
// server. OPTIONS (all optional): audioRate, bytes a second for the recitations;
// sent(pathname, bytes, whole, status), told when an answer's body has gone
// (BYTES as sent, compressed or not; WHOLE: every byte asked for); before(request,
// response), which may answer a request itself (it then returns true).
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { Readable, Transform } = require('stream');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ogg': 'audio/ogg',
  '.mp3': 'audio/mpeg',
};

// The types worth compressing: everything but the images and the audio, which
// are compressed already.
const compressible = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.json', '.svg']);

// The encodings this server sends, best first, with the suffix of the copy the
// build makes and how to make one here.
const encodings = [
  { name: 'br', suffix: '.br', make: (bytes) => zlib.brotliCompressSync(bytes,
    { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 5 } }) },
  { name: 'gzip', suffix: '.gz', make: (bytes) => zlib.gzipSync(bytes, { level: 9 }) },
];

// The encoding of the answer to REQUEST for a file of type EXTENSION, or null.
function encodingFor(request, extension) {
  if (!compressible.has(extension) || request.headers.range) {
    return null;
  }
  const accepted = new Set((request.headers['accept-encoding'] || '').split(',')
    .map((token) => token.trim().toLowerCase())
    .filter((token) => !/;\s*q=0(\.0*)?$/.test(token))
    .map((token) => token.split(';')[0].trim()));
  return encodings.find((encoding) => accepted.has(encoding.name)) || null;
}

// Compressed copies made here, by file: {key, bytes} for each encoding's name.
const madeHere = new Map();

// The body of FILE (whose stat is STAT) in ENCODING: the build's copy beside
// it when that is not older than the file, else one made here (kept while the
// file stays as it is). Calls back with (error, {bytes} or {path}).
function compressedBody(file, stat, encoding, done) {
  const copy = file + encoding.suffix;
  fs.stat(copy, (error, copyStat) => {
    if (!error && copyStat.isFile() && copyStat.mtimeMs >= stat.mtimeMs) {
      done(null, { path: copy, size: copyStat.size });
      return;
    }
    const key = encoding.name + ' ' + file;
    const version = stat.size + ' ' + stat.mtimeMs;
    const kept = madeHere.get(key);
    if (kept && kept.version === version) {
      done(null, { bytes: kept.bytes, size: kept.bytes.length });
      return;
    }
    fs.readFile(file, (readError, bytes) => {
      if (readError) {
        done(readError);
        return;
      }
      const made = encoding.make(bytes);
      madeHere.set(key, { version, bytes: made });
      done(null, { bytes: made, size: made.length });
    });
  });
}

// Whether REQUEST's conditions say its copy of the file is current.
function notModified(request, etag, stat) {
  const match = request.headers['if-none-match'];
  if (match) {
    return match.split(',').some((tag) => tag.trim() === etag || tag.trim() === '*');
  }
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && Math.floor(stat.mtimeMs / 1000) * 1000 <= since;
}

// Passes the bytes on at RATE bytes a second, in pieces of a tenth of a second.
function throttled(rate) {
  const piece = Math.max(1, Math.floor(rate / 10));
  return new Transform({
    transform(chunk, encoding, done) {
      const pieces = [];
      for (let at = 0; at < chunk.length; at += piece) {
        pieces.push(chunk.subarray(at, at + piece));
      }
      const next = () => {
        if (pieces.length === 0) {
          done();
          return;
        }
        this.push(pieces.shift());
        setTimeout(next, 100);
      };
      next();
    },
  });
}

function answer(root, options, request, response) {
  if (options.before && options.before(request, response)) {
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
  } catch (error) {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) {
    name += 'index.html';
  }
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const extension = path.extname(file);
    const encoding = encodingFor(request, extension);
    const etag = '"' + stat.size.toString(16) + '-' + Math.floor(stat.mtimeMs).toString(16) +
      (encoding ? '-' + encoding.name : '') + '"';
    const headers = {
      'Content-Type': types[extension] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'ETag': etag,
      'Last-Modified': stat.mtime.toUTCString(),
    };
    if (compressible.has(extension)) {
      headers['Vary'] = 'Accept-Encoding';
    }
    if (notModified(request, etag, stat)) {
      response.writeHead(304, headers);
      response.end();
      report(options, name, 0, true, 304);
      return;
    }
    if (encoding) {
      compressedBody(file, stat, encoding, (compressError, compressed) => {
        if (compressError) {
          response.writeHead(500).end();
          return;
        }
        headers['Content-Encoding'] = encoding.name;
        headers['Content-Length'] = compressed.size;
        response.writeHead(200, headers);
        if (request.method === 'HEAD') {
          response.end();
          return;
        }
        send(options, response, name, compressed.size, 200,
          compressed.path ? fs.createReadStream(compressed.path) : Readable.from([compressed.bytes]));
      });
      return;
    }
    headers['Accept-Ranges'] = 'bytes';
    let start = 0;
    let end = stat.size - 1;
    // A range of a copy that is no longer current is answered with the whole file.
    const ifRange = request.headers['if-range'];
    const current = !ifRange || ifRange === etag || ifRange === headers['Last-Modified'];
    const range = current && /^bytes=(\d*)-(\d*)$/.exec(request.headers.range || '');
    if (range && (range[1] || range[2])) {
      start = range[1] ? Number(range[1]) : Math.max(0, stat.size - Number(range[2]));
      end = range[1] && range[2] ? Math.min(Number(range[2]), end) : end;
      if (start > end) {
        response.writeHead(416, { 'Content-Range': 'bytes */' + stat.size }).end();
        return;
      }
      headers['Content-Range'] = 'bytes ' + start + '-' + end + '/' + stat.size;
    }
    headers['Content-Length'] = end - start + 1;
    const status = range && headers['Content-Range'] ? 206 : 200;
    response.writeHead(status, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    let body = fs.createReadStream(file, { start, end });
    if (options.audioRate && /\.(ogg|mp3)$/.test(file)) {
      body = body.pipe(throttled(options.audioRate));
    }
    send(options, response, name, end - start + 1, status, body);
  });
}

// Sends BODY, of LENGTH bytes, as RESPONSE's body, and tells OPTIONS.sent how
// much of it went.
function send(options, response, name, length, status, body) {
  let bytes = 0;
  body.on('data', (chunk) => {
    bytes += chunk.length;
  });
  response.on('close', () => {
    report(options, name, bytes, bytes === length, status);
    body.destroy();
  });
  body.pipe(response);
}

function report(options, name, bytes, whole, status) {
  if (options.sent) {
    options.sent(name, bytes, whole, status);
  }
}

function start(folder, host, port, options = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => answer(root, options, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { start, compressible };

if (require.main === module) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 && args[at + 1] ? args[at + 1] : fallback;
  };
  if (!args[0] || args[0].startsWith('--')) {
    console.error('usage: node tools/web/serve.js FOLDER [--host HOST] [--port PORT] [--audio-rate BYTES]');
    process.exit(2);
  }
  start(args[0], option('--host', '127.0.0.1'), Number(option('--port', '8080')),
    { audioRate: Number(option('--audio-rate', '0')) }).then(
    (server) => {
      const { address, port } = server.address();
      console.log('Serving ' + args[0] + ' at http://' + address + ':' + port + '/');
    },
    (error) => {
      console.error('serve: ' + error.message);
      process.exit(1);
    });
}
