// Recitations in MP3, in headless chromium: a browser that plays no Ogg Vorbis
// (Safari before 18.4) plays the MP3 file of each track, and a reciter folder
// that holds MP3 files only plays in a browser that has Ogg Vorbis too.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

const firstSurah = 'سورة الملك';
const folder = 'audio/mishary_alafasy';

let browser;

before(async () => {
  browser = await app.launch();
});

after(async () => {
  await browser.close();
});

// Runs BODY on a fresh page of a server of SITE; the console must hold no error
// but the browser's own reports of files that are not there.
async function withPage(site, prepare, body) {
  const server = await app.serve(0, site);
  const page = await app.newPage(browser, prepare);
  try {
    await body(page, 'http://127.0.0.1:' + server.address().port + '/');
    const errors = app.errorsOf(page).filter((message) => !/404/.test(message.text));
    assert.deepEqual(errors, []);
  } finally {
    await page.closeAll();
    server.closeAllConnections();
    server.close();
  }
}

// Run in the page before the app: the answers of a browser without Ogg Vorbis.
function withoutOgg() {
  const canPlayType = HTMLMediaElement.prototype.canPlayType;
  HTMLMediaElement.prototype.canPlayType = function (type) {
    return /ogg/i.test(type) ? '' : canPlayType.call(this, type);
  };
}

// Taps the first surah and waits until its track plays; the element's address and length.
async function playFirstSurah(page) {
  await app.tapControl(page, firstSurah);
  await page.waitForFunction(() => {
    const audio = document.querySelector('audio');
    return audio && !audio.paused && audio.currentTime > 0.3;
  }, { timeout: 15000 });
  return page.evaluate(() => {
    const audio = document.querySelector('audio');
    return { src: audio.getAttribute('src'), duration: audio.duration };
  });
}

test('a browser that plays no Ogg Vorbis plays the MP3 file, and the service worker keeps it', async () => {
  await withPage(app.site, withoutOgg, async (page, address) => {
    await app.openApp(page, address);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    const played = await playFirstSurah(page);
    assert.match(played.src, /\/audio\/mishary_alafasy\/067\.mp3$/);
    assert.ok(Math.abs(played.duration - 49) < 0.5, 'duration ' + played.duration);
    const kept = await page.waitForFunction(async (url) => {
      const answer = await (await caches.open('rafilon-tracks')).match(url);
      return answer && answer.headers.get('Content-Type');
    }, { timeout: 15000 }, played.src);
    assert.equal(await kept.jsonValue(), 'audio/mpeg');
  });
});

test('a reciter folder of MP3 files only plays in a browser that plays Ogg Vorbis', async () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'rafilon-web-mp3-'));
  try {
    for (const entry of fs.readdirSync(app.site).filter((name) => name !== 'audio')) {
      fs.symlinkSync(path.join(app.site, entry), path.join(site, entry));
    }
    fs.mkdirSync(path.join(site, folder), { recursive: true });
    for (const name of fs.readdirSync(path.join(app.site, folder))) {
      if (!name.endsWith('.ogg')) {
        fs.copyFileSync(path.join(app.site, folder, name), path.join(site, folder, name));
      }
    }
    await withPage(site, null, async (page, address) => {
      await app.openApp(page, address);
      assert.equal(await page.evaluate(() => document.createElement('audio')
        .canPlayType('audio/ogg; codecs="vorbis"') !== ''), true);
      const played = await playFirstSurah(page);
      assert.match(played.src, /\/audio\/mishary_alafasy\/067\.mp3$/);
      assert.ok(Math.abs(played.duration - 49) < 0.5, 'duration ' + played.duration);
    });
  } finally {
    fs.rmSync(site, { recursive: true, force: true });
  }
});
