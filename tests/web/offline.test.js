// Listening without a network in headless chromium on a phone: the reciter's
// tracks kept from the reader chooser play once the server is gone, and a
// track never kept leaves the reading screen open with the reason.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

// A common phone: 412 x 915 CSS pixels at 2.625, the canvas letterboxed in it.
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const reciter = 'audio/mishary_alafasy/';  // the reciter chosen by default
const keepLabel = 'تنزيل التلاوات';
const removeLabel = 'حذف التلاوات المنزّلة';

let browser;

before(async () => {
  browser = await app.launch();
});

after(async () => {
  await browser.close();
});

// A server of its own for one test, with serve.js's OPTIONS, and a page on
// the phone controlled by the service worker; the console must hold no error
// but those ALLOWED matches.
async function withSite(options, body, allowed = /^$/) {
  const server = await app.serve(0, app.site, options);
  const at = 'http://127.0.0.1:' + server.address().port + '/';
  const page = await app.newPage(browser);
  await page.setViewport(phone);
  try {
    await app.openApp(page, at);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    await body(page, at, server);
    const errors = app.errorsOf(page).filter((message) => !allowed.test(message.text));
    assert.deepEqual(errors, []);
  } finally {
    await page.closeAll();
    server.closeAllConnections();
    server.close();
  }
}

const labels = (page) => page.evaluate(() =>
  [...document.querySelectorAll('.rafilon-control')].map((element) => element.dataset.label));

// Waits for the layer to hold a control whose label matches PATTERN; its label.
async function labelMatching(page, pattern, timeout = 10000) {
  await page.waitForFunction((source) => [...document.querySelectorAll('.rafilon-control')]
    .some((element) => new RegExp(source).test(element.dataset.label)), { timeout }, pattern.source);
  return (await labels(page)).find((label) => pattern.test(label));
}

const exactly = (label) => new RegExp('^' + label + '$');

// A finger's tap on the control labelled LABEL, where the layer places it.
async function tapLabelled(page, label) {
  await labelMatching(page, exactly(label));
  const box = await page.evaluate((wanted) => {
    const element = [...document.querySelectorAll('.rafilon-control')]
      .find((candidate) => candidate.dataset.label === wanted);
    const r = element.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  }, label);
  await page.touchscreen.touchStart(box.x, box.y);
  await app.sleep(80);
  await page.touchscreen.touchEnd();
  await app.sleep(300);
}

// The sizes of the reciter's kept tracks, by file name.
function keptTracks(page, at) {
  return page.evaluate(async (folder) => {
    const cache = await caches.open('rafilon-tracks');
    const sizes = {};
    for (const request of await cache.keys()) {
      if (request.url.startsWith(folder)) {
        sizes[request.url.slice(folder.length)] = (await (await cache.match(request)).arrayBuffer()).byteLength;
      }
    }
    return sizes;
  }, at + reciter);
}

function siteTracks() {
  const sizes = {};
  for (const name of fs.readdirSync(path.join(app.site, reciter)).filter((file) => file.endsWith('.ogg'))) {
    sizes[name] = fs.statSync(path.join(app.site, reciter, name)).size;
  }
  return sizes;
}

function playedBeyond(page, seconds) {
  return page.waitForFunction((t) => {
    const audio = document.querySelector('audio');
    return audio && !audio.paused && audio.currentTime > t;
  }, { timeout: 15000 }, seconds);
}

test('after keeping the reciter\'s tracks a surah never opened plays offline, and they can be removed', async () => {
  const whole = siteTracks();
  assert.equal(Object.keys(whole).length, 11);
  // About two seconds for the eleven tracks, so that the progress is seen.
  await withSite({ audioRate: 200000 }, async (page, at, server) => {
    await tapLabelled(page, 'أختيار القارئ');
    // Before it starts: what it will use and what is free.
    const estimate = await labelMatching(page, /^ستشغل نحو/);
    assert.match(estimate, /^ستشغل نحو [٠-٩٫]+ ميغابايت، والمتاح [٠-٩٫]+ (ميغابايت|غيغابايت)\.$/);
    assert.deepEqual(await keptTracks(page, at), {});

    await tapLabelled(page, keepLabel);
    await labelMatching(page, /^تنزيل التلاوات [٠-٩]+ \/ ١١$/);
    await labelMatching(page, exactly(removeLabel), 30000);
    assert.deepEqual(await keptTracks(page, at), whole);

    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await page.setOfflineMode(true);
    await tapLabelled(page, 'رجوع');
    await tapLabelled(page, 'سورة المعارج');
    await playedBeyond(page, 0.5);

    await page.evaluate(() => history.back());
    await labelMatching(page, exactly('سورة الملك'));
    await tapLabelled(page, 'أختيار القارئ');
    await tapLabelled(page, removeLabel);
    await labelMatching(page, exactly(keepLabel));
    assert.deepEqual(await keptTracks(page, at), {});
  }, /ERR_INTERNET_DISCONNECTED|ERR_CONNECTION_REFUSED|Failed to load/);
});

test('a track the server cannot send is said, and the others are kept', async () => {
  const missing = '/' + reciter + '070.ogg';
  const options = {
    before: (request, response) => {
      if (new URL(request.url, 'http://host').pathname !== missing) {
        return false;
      }
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return true;
    },
  };
  await withSite(options, async (page, at) => {
    await tapLabelled(page, 'أختيار القارئ');
    await labelMatching(page, /^ستشغل نحو/);  // the missing one counted as the others
    await tapLabelled(page, keepLabel);
    await labelMatching(page, /^تعذّر تنزيل ١ من ١١، وحُفظ الباقي\./, 20000);
    const kept = await keptTracks(page, at);
    const expected = siteTracks();
    delete expected['070.ogg'];
    assert.deepEqual(kept, expected);
    assert.ok((await labels(page)).includes(keepLabel), 'a tap tries again');
  }, /404|Failed to load/);
});

test('a track never kept, with the server gone, leaves the reading screen open with the reason', async () => {
  await withSite({}, async (page, at, server) => {
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await tapLabelled(page, 'سورة الملك');
    const reason = /^تعذّر الوصول إلى الشبكة، وتلاوة هذه السورة غير محفوظة على الجهاز/;
    await labelMatching(page, reason);
    await app.sleep(3000);  // well beyond the 100 frames after which a stop ends the reading
    const shown = await labels(page);
    assert.ok(shown.some((label) => reason.test(label)), shown.join(' | '));
    assert.ok(shown.includes('تبارك الذي بيده'), 'the text stays');
    assert.ok(!shown.includes('سورة الملك'), 'not back on the list');
  }, /ERR_CONNECTION_REFUSED|Failed to load/);
});
