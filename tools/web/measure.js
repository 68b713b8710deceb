// Measures the browser build: the sizes of what a first visit downloads, raw and
// gzipped; what a first visit in headless chromium takes over the wire (the
// server's count, compressed as sent, until the service worker has kept the
// app); the time from navigation to the first drawn frame (median of 5); the
// page's CPU at rest on the reading screen.
//   NODE_PATH=$(tools/web/node-modules.sh) node tools/web/measure.js
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const app = require('../../tests/web/app_page.js');

function sizes() {
  const firstVisit = ['index.html', 'page.js', 'manifest.webmanifest', 'sw.js', 'rafilon.js',
    'rafilon.wasm', 'rafilon.data', 'icons/icon-192.png', 'icons/icon-512.png'];
  const kb = (bytes) => (bytes / 1024).toFixed(0) + ' KiB';
  let raw = 0;
  let gzipped = 0;
  for (const name of firstVisit) {
    const bytes = fs.readFileSync(path.join(app.site, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    if (name.startsWith('rafilon.')) {
      console.log(name.padEnd(14) + kb(bytes.length).padStart(10) + kb(packed).padStart(10) + ' gzipped');
    }
  }
  console.log('first visit   ' + kb(raw).padStart(10) + kb(gzipped).padStart(10) + ' gzipped');
  let audio = 0;
  let audioPacked = 0;
  const walk = (folder) => fs.readdirSync(folder, { withFileTypes: true }).forEach((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) {
      walk(file);
    } else {
      const bytes = fs.readFileSync(file);
      audio += bytes.length;
      audioPacked += zlib.gzipSync(bytes, { level: 9 }).length;
    }
  });
  walk(path.join(app.site, 'audio'));
  console.log('audio (55)    ' + kb(audio).padStart(10) + kb(audioPacked).padStart(10) + ' gzipped');
}

async function overTheWire(browser) {
  const sent = [];
  const server = await app.serve(0, app.site, { sent: (name, bytes) => sent.push({ name, bytes }) });
  const page = await app.newPage(browser);
  await app.openApp(page, 'http://127.0.0.1:' + server.address().port + '/');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await app.sleep(2000);
  const bytes = sent.reduce((sum, answer) => sum + answer.bytes, 0);
  const files = new Set(sent.map((answer) => answer.name)).size;
  console.log('over the wire ' + (bytes / 1024).toFixed(0).padStart(6) + ' KiB in ' + sent.length +
    ' requests, ' + files + ' files');
  await page.closeAll();
  server.close();
}

async function firstFrames(browser, address) {
  const times = [];
  for (let i = 0; i < 5; i++) {
    const page = await app.newPage(browser);
    await page.goto(address);
    await page.waitForFunction(() => performance.getEntriesByName('rafilon-first-frame').length > 0,
      { timeout: 60000 });
    times.push(await page.evaluate(() => performance.getEntriesByName('rafilon-first-frame')[0].startTime));
    await page.closeAll();
  }
  times.sort((a, b) => a - b);
  console.log('first frame   ' + times.map((t) => t.toFixed(0)).join(' ') + ' ms, median ' +
    times[2].toFixed(0) + ' ms');
}

async function cpuAtRest(browser, address) {
  const page = await app.newPage(browser);
  await app.openApp(page, address);
  await app.tap(page, 190, 316);
  await app.sleep(2000);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const metric = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    const of = (name) => metrics.find((m) => m.name === name).value;
    return { task: of('TaskDuration'), at: of('Timestamp') };
  };
  const start = await metric();
  await app.sleep(10000);
  const end = await metric();
  console.log('reading screen: the page\'s main thread busy ' +
    (100 * (end.task - start.task) / (end.at - start.at)).toFixed(1) + ' % of one core');
  await page.closeAll();
}

(async () => {
  sizes();
  const browser = await app.launch();
  const server = await app.serve();
  const address = 'http://127.0.0.1:' + server.address().port + '/';
  try {
    await overTheWire(browser);
    await firstFrames(browser, address);
    await cpuAtRest(browser, address);
  } finally {
    await browser.close();
    server.close();
  }
})();
