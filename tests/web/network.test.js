// The browser build over networks as phones meet them, in headless chromium:
// recitations from local servers that answer slowly, throttle, hold back or
// send the wrong thing; the page's audio address and storage gone wrong.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');
const { longTrack } = require('./long_track.js');

const firstSurah = 'سورة الملك';
const settingsButton = 'الضبط';
const trackPath = '/audio/mishary_alafasy/067.ogg';
const trackBytes = fs.statSync(path.join(app.site, trackPath)).size;

let browser;

before(async () => {
  browser = await app.launch();
});

after(async () => {
  await browser.close();
});

// A server of its own for one test, with serve.js's OPTIONS; its address.
async function withServer(options, body) {
  const server = await app.serve(0, app.site, options);
  try {
    await body('http://127.0.0.1:' + server.address().port + '/', server);
  } finally {
    server.closeAllConnections();
    server.close();
  }
}

// Runs BODY on a fresh page; the console must hold no error but those ALLOWED matches.
async function withPage(prepare, body, allowed = /^$/) {
  const page = await app.newPage(browser, prepare);
  try {
    await body(page);
    const errors = app.errorsOf(page).filter((message) => !allowed.test(message.text));
    assert.deepEqual(errors, []);
  } finally {
    await page.closeAll();
  }
}

async function openControlled(page, address) {
  await app.openApp(page, address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
}

function playedBeyond(page, seconds, timeout = 15000) {
  return page.waitForFunction((t) => {
    const audio = document.querySelector('audio');
    return audio && !audio.paused && audio.currentTime > t;
  }, { timeout }, seconds);
}

function notices(page) {
  return page.$$eval('#rafilon-notices [data-notice]',
    (shown) => shown.map((notice) => [notice.dataset.notice, notice.textContent]));
}

// The labels of what the page's accessibility layer lists.
function layerLabels(page) {
  return page.$$eval('#rafilon-layer [data-label]', (all) => all.map((shown) => shown.dataset.label));
}

// Waits for the reading screen to list a reason matching PATTERN, and returns it.
async function reasonShown(page, pattern) {
  await page.waitForFunction((source) => [...document.querySelectorAll('#rafilon-layer [data-label]')]
    .some((shown) => new RegExp(source).test(shown.dataset.label)), { timeout: 5000 }, pattern.source);
  return (await layerLabels(page)).find((label) => pattern.test(label));
}

// The kept copy of the track at URL: its size, or -1 when none is kept.
function keptSize(page, url) {
  return page.evaluate(async (address) => {
    const kept = await (await caches.open('rafilon-tracks')).match(address);
    return kept ? (await kept.arrayBuffer()).byteLength : -1;
  }, url);
}

// The site with a recitation of 2.4 MB (49 minutes) for the first surah.
function siteWithLongTrack() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rafilon-web-long-'));
  for (const entry of fs.readdirSync(app.site).filter((name) => name !== 'audio')) {
    fs.symlinkSync(path.join(app.site, entry), path.join(folder, entry));
  }
  fs.mkdirSync(path.join(folder, path.dirname(trackPath)), { recursive: true });
  const track = longTrack(fs.readFileSync(path.join(app.site, trackPath)), 60);
  fs.writeFileSync(path.join(folder, trackPath), track);
  // The reciter's verse times come with it, so the page does not fetch the track
  // a second time to time it: what is measured here is the playing.
  const timings = path.join(path.dirname(trackPath), 'timings.json');
  fs.copyFileSync(path.join(app.site, timings), path.join(folder, timings));
  return { folder, bytes: track.length };
}

test('a long track over a slow network plays as it streams, comes once, is kept, and plays offline', async () => {
  const long = siteWithLongTrack();
  // 256 kB a second: about ten seconds for the whole track.
  const sent = [];
  const options = { audioRate: 256000, sent: (name, bytes) => sent.push({ name, bytes }) };
  const server = await app.serve(0, long.folder, options);
  const at = 'http://127.0.0.1:' + server.address().port + '/';
  const track = at + trackPath.slice(1);
  const page = await app.newPage(browser);
  try {
    for (const visit of ['first', 'later']) {
      sent.length = 0;
      await openControlled(page, at);
      await app.tapControl(page, firstSurah);
      const tapped = Date.now();
      await playedBeyond(page, 0.3);
      assert.ok(Date.now() - tapped < 5000, visit + ': ' + (Date.now() - tapped) + ' ms to the first sound');
      await page.waitForFunction(async (url, size) => {
        const kept = await (await caches.open('rafilon-tracks')).match(url);
        return kept && (await kept.arrayBuffer()).byteLength === size;
      }, { timeout: 30000 }, track, long.bytes);
      await app.sleep(300);
      const bytes = sent.filter((answer) => answer.name === trackPath)
        .reduce((sum, answer) => sum + answer.bytes, 0);
      assert.ok(bytes <= long.bytes * 1.1, visit + ': ' + bytes + ' bytes sent of ' + long.bytes);
    }
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    // The server is gone: the kept copy answers the element's ranges.
    await app.openApp(page, at);
    await app.tapControl(page, firstSurah);
    await playedBeyond(page, 0.3);
    await page.evaluate(() => {
      document.querySelector('audio').currentTime = 1500;
    });
    await playedBeyond(page, 1500.2);
  } finally {
    await page.closeAll();
    server.closeAllConnections();
    server.close();
    fs.rmSync(long.folder, { recursive: true, force: true });
  }
});

test('while the track is held back the reading screen waits and says it is loading', async () => {
  let release;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  const options = {
    before: (request, response) => {
      if (!request.url.endsWith('.ogg') || request.headers['x-released']) {
        return false;
      }
      released.then(() => {
        request.headers['x-released'] = '1';
        server.emit('request', request, response);
      });
      return true;
    },
  };
  let server;
  await withServer(options, async (at, own) => {
    server = own;
    await withPage(null, async (page) => {
      await app.openApp(page, at);
      await app.tapControl(page, firstSurah);
      await app.sleep(3000);  // beyond the 100 frames after which a stop ends the reading
      assert.match((await app.audioState(page)).src, /067\.ogg$/);
      assert.deepEqual(await notices(page), [['loading', 'جارٍ تحميل التلاوة…']]);
      release();
      await playedBeyond(page, 0.3);
      await app.sleep(400);
      assert.deepEqual(await notices(page), []);
    });
  });
});

test('a track that never comes is given up after the limit, with a message', async () => {
  const options = { before: (request) => request.url.endsWith('.ogg') };  // never answered
  await withServer(options, async (at) => {
    await withPage(null, async (page) => {
      await app.openApp(page, at);
      await page.evaluate(() => window.Module['rafilonAudio'].setWaitLimit(1500));
      await app.tapControl(page, firstSurah);
      await reasonShown(page, /^تعذّر تحميل التلاوة: الشبكة لا تجيب/);
      assert.equal((await app.audioState(page)).src, '');
    });
  });
});

test('only whole audio answers are kept; a kept copy that does not decode is fetched again', async () => {
  const wrong = [
    { name: 'an HTML page with status 200', status: 200, type: 'text/html', body: '<html>offline</html>' },
    { name: 'a server error', status: 500, type: 'audio/ogg', body: 'error' },
  ];
  for (const answer of wrong) {
    const options = {
      before: (request, response) => {
        if (!request.url.endsWith('.ogg')) {
          return false;
        }
        response.writeHead(answer.status, { 'Content-Type': answer.type }).end(answer.body);
        return true;
      },
    };
    await withServer(options, async (at) => {
      await withPage(null, async (page) => {
        await openControlled(page, at);
        await app.tapControl(page, firstSurah);
        await reasonShown(page, /^تعذّر تشغيل هذه التلاوة/);
        assert.equal(await keptSize(page, at + trackPath.slice(1)), -1, answer.name);
      }, /500|Failed to load/);
    });
  }

  // A damaged copy is kept and the network fails once: the copy answers, does
  // not decode, is dropped, and the track comes from the network after all.
  let failures = 1;
  const options = {
    before: (request) => {
      if (request.url.endsWith('.ogg') && failures > 0) {
        failures -= 1;
        request.socket.destroy();
        return true;
      }
      return false;
    },
  };
  await withServer(options, async (at) => {
    await withPage(null, async (page) => {
      await openControlled(page, at);
      await page.evaluate(async (url) => {
        const cache = await caches.open('rafilon-tracks');
        await cache.put(url, new Response('not a recording', { headers: { 'Content-Type': 'audio/ogg' } }));
      }, at + trackPath.slice(1));
      await app.tapControl(page, firstSurah);
      await playedBeyond(page, 0.3);
      await page.waitForFunction(async (url) => {
        const kept = await (await caches.open('rafilon-tracks')).match(url);
        return kept && (await kept.arrayBuffer()).byteLength > 100;
      }, { timeout: 15000 }, at + trackPath.slice(1));
    }, /ERR_|Failed to load/);
  });
});

test('a track replaced on the server reaches a returning visitor', async () => {
  await withServer({}, async (at) => {
    await withPage(null, async (page) => {
      await openControlled(page, at);
      const track = at + trackPath.slice(1);
      // An older recording kept from an earlier visit.
      await page.evaluate(async (url, older) => {
        const body = await (await fetch(older)).arrayBuffer();
        const cache = await caches.open('rafilon-tracks');
        await cache.put(url, new Response(body, { headers: { 'Content-Type': 'audio/ogg' } }));
      }, track, at + 'audio/mishary_alafasy/068.ogg');
      await app.tapControl(page, firstSurah);
      await playedBeyond(page, 0.3);
      await page.waitForFunction(async (url, size) => {
        const kept = await (await caches.open('rafilon-tracks')).match(url);
        return kept && (await kept.arrayBuffer()).byteLength === size;
      }, { timeout: 15000 }, track, trackBytes);
    });
  });
});

test('a malformed audio address is reported, and the app runs without audio', async () => {
  const index = fs.readFileSync(path.join(app.site, 'index.html'), 'utf8')
    .replace('content="audio/"', 'content="http://[not an address/"');
  const options = {
    before: (request, response) => {
      if (new URL(request.url, 'http://host').pathname !== '/') {
        return false;
      }
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(index);
      return true;
    },
  };
  await withServer(options, async (at) => {
    await withPage(null, async (page) => {
      await app.openApp(page, at);
      const reported = app.errorsOf(page);
      assert.equal(reported.length, 1);
      assert.match(reported[0].text, /audio address/);
      assert.deepEqual(await notices(page),
        [['audio-base', 'عنوان التلاوات في هذه الصفحة غير صالح: لن تُسمع التلاوة.']]);
      await app.tapControl(page, firstSurah);
      await app.sleep(500);
      assert.equal((await app.audioState(page)).src, '');
      page.messages = page.messages.filter((message) => !/audio address/.test(message.text));
    });
  });
});

test('a device that throws does not stop the frame loop', async () => {
  const breakAudio = () => {
    HTMLMediaElement.prototype.play = () => {
      throw new Error('broken player');
    };
  };
  await withServer({}, async (at) => {
    await withPage(breakAudio, async (page) => {
      await app.openApp(page, at);
      await app.tapControl(page, firstSurah);
      await app.sleep(3000);
      // The app still answers a tap: the settings' controls come on the page's layer.
      const labels = () => page.$$eval('#rafilon-layer [data-label]', (all) => all.map((e) => e.dataset.label));
      const before = await labels();
      await app.tapControl(page, settingsButton);
      await app.sleep(500);
      assert.notDeepEqual(await labels(), before);
      const broken = app.errorsOf(page);
      assert.equal(broken.length, 1, JSON.stringify(broken));
      assert.match(broken[0].text, /audio\.play failed: broken player/);
      page.messages = page.messages.filter((message) => !/broken player/.test(message.text));
    });
  });
});

test('a browser without IndexedDB runs on the defaults and says once that settings are not kept', async () => {
  await withServer({}, async (at) => {
    await withPage(() => {
      delete window.indexedDB;
      Object.defineProperty(window, 'indexedDB', { value: undefined });
    }, async (page) => {
      await app.openApp(page, at);
      assert.deepEqual(await notices(page), [['storage', 'لن تُحفظ الإعدادات في هذا المتصفح.']]);
      await app.tapControl(page, settingsButton);
      await app.sleep(500);
      const said = page.messages.filter((message) => /not kept/.test(message.text));
      assert.equal(said.length, 1, JSON.stringify(page.messages));
    });
  });
});
