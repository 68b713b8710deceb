// A static file server for the browser build: the right types for WebAssembly
// and the web app manifest, byte ranges for the audio element, no caching by
// the browser (the service worker keeps what is kept). The recitations can be
// sent slowly, as over a phone's network: --audio-rate BYTES a second.
//   node tools/web/serve.js FOLDER [--host HOST] [--port PORT] [--audio-rate BYTES]
// As a module: start(folder, host, port, options) resolves to the listening
// server. OPTIONS (all optional): audioRate, bytes a second for the recitations;
// sent(pathname, bytes, whole), told when an answer's body has gone (WHOLE:
// every byte asked for); before(request, response), which may answer a request
// itself (it then returns true).
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { Transform } = require('stream');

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
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'Accept-Ranges': 'bytes',
    };
    let start = 0;
    let end = stat.size - 1;
    const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range || '');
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
    response.writeHead(range && headers['Content-Range'] ? 206 : 200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    let body = fs.createReadStream(file, { start, end });
    if (options.audioRate && /\.(ogg|mp3)$/.test(file)) {
      body = body.pipe(throttled(options.audioRate));
    }
    let bytes = 0;
    body.on('data', (chunk) => {
      bytes += chunk.length;
    });
    response.on('close', () => {
      if (options.sent) {
        options.sent(name, bytes, bytes === end - start + 1);
      }
      body.destroy();
    });
    body.pipe(response);
  });
}

function start(folder, host, port, options = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => answer(root, options, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { start };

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
