// The site as it goes over the wire, in headless chromium and against
// tools/web/serve.js: what a first visit downloads, the server's compression
// and validators, and a new version of the app reaching a returning visitor.
'use strict';
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

const firstSurah = 'سورة الملك';

let browser;

before(async () => {
  browser = await app.launch();
});

after(async () => {
  await browser.close();
});

// A server of FOLDER whose answers are counted: {name, bytes, status} each.
async function countingServer(folder) {
  const sent = [];
  const server = await app.serve(0, folder,
    { sent: (name, bytes, whole, status) => sent.push({ name, bytes, status }) });
  return { server, sent, at: 'http://127.0.0.1:' + server.address().port + '/' };
}

function stop(server) {
  server.closeAllConnections();
  server.close();
}

async function openControlled(page, address) {
  await app.openApp(page, address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
}

// The app's files the worker keeps, as the build wrote them into sw.js.
function keptFiles(folder) {
  const list = /const appFiles = \[(.*)\];/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'));
  return list[1].split(',').map((name) => name.trim().slice(1, -1));
}

test('a first visit fetches each file once, compressed, 1 MB at most; a reload comes from the worker', async () => {
  const { server, sent, at } = await countingServer(app.site);
  const page = await app.newPage(browser);
  try {
    await openControlled(page, at);
    // The worker has kept every app file by now.
    await page.waitForFunction(async (count) => {
      const names = (await caches.keys()).filter((name) => name.startsWith('rafilon-app-'));
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length === count;
    }, { timeout: 10000 }, keptFiles(app.site).length);
    const names = sent.map((answer) => answer.name);
    assert.deepEqual(names.filter((name, at) => names.indexOf(name) !== at), [], 'fetched twice');
    for (const file of keptFiles(app.site)) {
      assert.ok(names.includes(file === './' ? '/index.html' : '/' + file), file + ' was not fetched');
    }
    const bytes = sent.reduce((sum, answer) => sum + answer.bytes, 0);
    assert.ok(bytes <= 1000000, bytes + ' bytes sent');
    const wasm = sent.find((answer) => answer.name === '/rafilon.wasm');
    assert.ok(wasm.bytes < fs.statSync(path.join(app.site, 'rafilon.wasm')).size * 0.5,
      'the WebAssembly went uncompressed: ' + wasm.bytes);

    sent.length = 0;
    await app.openApp(page, at);
    assert.deepEqual(sent.filter((answer) => answer.bytes > 0 && answer.name !== '/sw.js'), []);
    assert.deepEqual(app.errorsOf(page), []);
  } finally {
    await page.closeAll();
    stop(server);
  }
});

function get(address, headers) {
  return new Promise((resolve, reject) => {
    http.get(address, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const unpack = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync };

// SIZE bytes of a pattern that SEED sets.
const pattern = (size, seed) => Buffer.from(Array.from({ length: size }, (_, at) => (at * 31 + seed) % 251));

test('the server sends the app\'s files compressed as accepted, with validators and 304s', async () => {
  // A site of two files: the build's compressed copy of one is stale.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rafilon-web-serve-'));
  const script = Buffer.from('console.log("' + 'رافيلون '.repeat(200) + '");\n');
  fs.writeFileSync(path.join(folder, 'app.js.gz'), zlib.gzipSync('an older script'));
  fs.utimesSync(path.join(folder, 'app.js.gz'), new Date(1000), new Date(1000));
  fs.writeFileSync(path.join(folder, 'app.js'), script);
  const track = pattern(5000, 1);
  fs.writeFileSync(path.join(folder, 'track.ogg'), track);
  fs.utimesSync(path.join(folder, 'track.ogg'), new Date(2000000000), new Date(2000000000));
  const server = await app.serve(0, folder);
  const at = 'http://127.0.0.1:' + server.address().port + '/';
  try {
    const cases = [
      { accept: 'gzip, deflate, br', encoding: 'br' },
      { accept: 'gzip', encoding: 'gzip' },
      { accept: 'br;q=0, gzip', encoding: 'gzip' },
      { accept: '', encoding: undefined },
    ];
    const tags = new Set();
    for (const { accept, encoding } of cases) {
      const answer = await get(at + 'app.js', { 'Accept-Encoding': accept });
      assert.equal(answer.status, 200, accept);
      assert.equal(answer.headers['content-encoding'], encoding, accept);
      assert.deepEqual(encoding ? unpack[encoding](answer.body) : answer.body, script, accept);
      assert.equal(answer.headers['cache-control'], 'no-cache');
      tags.add(answer.headers.etag);
      const again = await get(at + 'app.js',
        { 'Accept-Encoding': accept, 'If-None-Match': answer.headers.etag });
      assert.equal(again.status, 304, accept);
      assert.equal(again.body.length, 0);
    }
    assert.equal(tags.size, new Set(cases.map((one) => one.encoding)).size,
      'each encoding has a tag of its own');

    const first = await get(at + 'track.ogg', { 'Accept-Encoding': 'gzip', Range: 'bytes=100-199' });
    assert.equal(first.status, 206);
    assert.equal(first.headers['content-encoding'], undefined);
    assert.deepEqual(first.body, track.subarray(100, 200));
    const since = await get(at + 'track.ogg', { 'If-Modified-Since': first.headers['last-modified'] });
    assert.equal(since.status, 304);

    // The track is replaced: old validators no longer hold, and a range of the
    // old copy is answered with the whole new one.
    const replaced = pattern(6000, 2);
    fs.writeFileSync(path.join(folder, 'track.ogg'), replaced);
    fs.utimesSync(path.join(folder, 'track.ogg'), new Date(3000000000), new Date(3000000000));
    const stale = await get(at + 'track.ogg', { 'If-None-Match': first.headers.etag });
    assert.equal(stale.status, 200);
    assert.deepEqual(stale.body, replaced);
    const resumed = await get(at + 'track.ogg', { Range: 'bytes=100-', 'If-Range': first.headers.etag });
    assert.equal(resumed.status, 200);
    assert.deepEqual(resumed.body, replaced);
  } finally {
    stop(server);
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

// A copy of the site (the recitations linked, not copied) whose index.html
// and worker can be changed.
function siteCopy() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rafilon-web-update-'));
  for (const entry of fs.readdirSync(app.site)) {
    const from = path.join(app.site, entry);
    if (entry === 'audio') {
      fs.symlinkSync(from, path.join(folder, entry));
    } else {
      fs.cpSync(from, path.join(folder, entry), { recursive: true });
    }
  }
  return folder;
}

// A new version of the site in FOLDER: index.html carries MARK, and the
// worker's version and hash follow it, as the build writes them. The build's
// compressed copies of index.html go: they are of the old one.
function publishNewVersion(folder, mark) {
  const page = path.join(folder, 'index.html');
  const html = fs.readFileSync(page, 'utf8').replace('</head>', '<meta name="rafilon-build" content="' +
    mark + '">\n</head>');
  fs.writeFileSync(page, html);
  fs.rmSync(page + '.br');
  fs.rmSync(page + '.gz');
  const hash = crypto.createHash('sha256').update(html).digest('hex');
  const worker = path.join(folder, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8')
    .replace(/const version = '[0-9a-f]+';/, 'const version = \'' + mark + '\';')
    .replace(/'\.\/': '[0-9a-f]+'/, '\'./\': \'' + hash + '\''));
  fs.rmSync(worker + '.br');
  fs.rmSync(worker + '.gz');
}

test('a new version of the app reaches a returning visitor at the next launch, and says so', async () => {
  const folder = siteCopy();
  const { server, sent, at } = await countingServer(folder);
  const page = await app.newPage(browser);
  const build = () => page.evaluate(() => {
    const meta = document.querySelector('meta[name="rafilon-build"]');
    return meta ? meta.content : '';
  });
  try {
    await openControlled(page, at);
    publishNewVersion(folder, 'next');
    sent.length = 0;

    // The visitor comes back: the version kept opens, the new one comes in
    // behind it, the notice says it is ready.
    await app.openApp(page, at);
    assert.equal(await build(), '');
    await page.waitForSelector('#rafilon-notices [data-notice="update"]', { timeout: 15000 });
    // The old version's files go once the new worker has taken over.
    await page.waitForFunction(async () => (await caches.keys())
      .filter((name) => name.startsWith('rafilon-app-')).join() === 'rafilon-app-next',
    { timeout: 10000 });
    // Only what changed came again.
    const bodies = sent.filter((answer) => answer.bytes > 0).map((answer) => answer.name);
    assert.deepEqual([...new Set(bodies)].sort(), ['/index.html', '/sw.js']);

    // The next launch is the new version, on the list, and it works.
    await app.openApp(page, at);
    assert.equal(await build(), 'next');
    await app.tapControl(page, firstSurah);
    await page.waitForFunction(() => {
      const audio = document.querySelector('audio');
      return audio && !audio.paused && audio.currentTime > 0.2;
    }, { timeout: 15000 });
    assert.deepEqual(app.errorsOf(page), []);
  } finally {
    await page.closeAll();
    stop(server);
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
