// Recitations from another site that allows this one with CORS, in headless
// chromium: the page fetches them with CORS, they play, the service worker
// keeps them, and they play with that site gone.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const app = require('./app_page.js');

const track = 'mishary_alafasy/067.ogg';

test('another site\'s tracks play, are kept by the service worker, and play offline', async () => {
  let pageOrigin = '';
  // The other site: the recitations, each answer allowing the page's site.
  const audioSite = await app.serve(0, app.site, {
    before(request, response) {
      response.setHeader('Access-Control-Allow-Origin', pageOrigin);
      response.setHeader('Access-Control-Expose-Headers', 'Content-Range');
      if (request.method === 'OPTIONS') {
        response.writeHead(204, { 'Access-Control-Allow-Headers': 'Range' }).end();
        return true;
      }
      return false;
    },
  });
  const audioBase = 'http://127.0.0.1:' + audioSite.address().port + '/audio/';
  // The page's site, its page pointed at the other site for the recitations.
  const page = fs.readFileSync(path.join(app.site, 'index.html'), 'utf8')
    .replace(/(<meta name="rafilon-audio-base" content=")[^"]*"/, '$1' + audioBase + '"');
  const pageSite = await app.serve(0, app.site, {
    before(request, response) {
      if (request.url === '/' || request.url === '/index.html') {
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(page);
        return true;
      }
      return false;
    },
  });
  pageOrigin = 'http://127.0.0.1:' + pageSite.address().port;
  const browser = await app.launch();
  try {
    const tab = await app.newPage(browser);
    await tab.setViewport(app.tallPhone);
    await app.openApp(tab, pageOrigin + '/');
    await tab.evaluate(() => navigator.serviceWorker.ready);
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });

    const playsMulk = async () => {
      await app.tapLabelled(tab, 'سورة الملك');
      await tab.waitForFunction(() => {
        const audio = document.querySelector('audio');
        return audio && !audio.paused && audio.currentTime > 0.5;
      }, { timeout: 15000 });
      return tab.evaluate(() => {
        const audio = document.querySelector('audio');
        return { src: audio.src, crossOrigin: audio.crossOrigin };
      });
    };
    assert.deepEqual(await playsMulk(), { src: audioBase + track, crossOrigin: 'anonymous' });
    const kept = await tab.waitForFunction(async (url) => {
      const answer = await (await caches.open('rafilon-tracks')).match(url);
      return answer && { status: answer.status, type: answer.headers.get('Content-Type') };
    }, { timeout: 15000 }, audioBase + track);
    assert.deepEqual(await kept.jsonValue(), { status: 200, type: 'audio/ogg' });

    audioSite.closeAllConnections();
    await new Promise((resolve) => audioSite.close(resolve));
    await app.openApp(tab, pageOrigin + '/');
    assert.deepEqual(await playsMulk(), { src: audioBase + track, crossOrigin: 'anonymous' });
    const faults = app.errorsOf(tab).filter((message) => !/Failed to load resource|timings/.test(message.text));
    assert.deepEqual(faults, []);
  } finally {
    await browser.close();
    pageSite.close();
    audioSite.close();
  }
});
