// The browser build as a user meets it, in headless chromium: node --test.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

// The labels of the controls the tests use.
const firstSurah = 'سورة الملك';
const menuButton = 'القائمة';
const shareItem = 'مشاركة النص بالكامل';
const pauseItem = 'ايقاف مؤقت / استئناف';
const speedControl = 'سرعة التلاوة';
const settingsButton = 'الضبط';
const keepScreenToggle = 'عدم اطفاء الشاشة';
const candleToggle = 'اظهار الشمعة';

let browser;
let server;
let address;

before(async () => {
  browser = await app.launch();
  server = await app.serve();
  address = 'http://127.0.0.1:' + server.address().port + '/';
});

after(async () => {
  await browser.close();
  server.close();
});

// Runs BODY on a fresh page; the page's console must hold no error at the end.
async function withPage(prepare, body) {
  const page = await app.newPage(browser, prepare);
  try {
    await body(page);
    assert.deepEqual(app.errorsOf(page), []);
  } finally {
    await page.closeAll();
  }
}

async function waitForPosition(page, beyond) {
  await page.waitForFunction((t) => {
    const audio = document.querySelector('audio');
    return audio && !audio.paused && audio.currentTime > t;
  }, { timeout: 15000 }, beyond);
}

// The native build's picture of the surah list, 60 frames after the launch screen.
function nativeListPicture() {
  const native = process.env.RAFILON_NATIVE || path.join(app.root, 'build/bin/rafilon');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rafilon-web-test-'));
  try {
    const picture = path.join(folder, 'list.png');
    execFileSync(native, ['--headless', '--frames', '61', '--screenshot', '60:' + picture,
      '--data-dir', folder]);
    return fs.readFileSync(picture).toString('base64');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

test('the surah list looks as it does in the desktop build', async () => {
  await withPage(null, async (page) => {
    await app.openApp(page, address);
    const difference = await app.pictureDifference(page, await app.canvasPicture(page),
      nativeListPicture());
    assert.ok(difference < 8, 'mean difference ' + difference);
  });
});

test('a tap on a surah plays its track; the menu pauses and resumes it', async () => {
  await withPage(null, async (page) => {
    await app.openApp(page, address);
    await app.tapControl(page, firstSurah);
    await waitForPosition(page, 0.3);
    assert.match((await app.audioState(page)).src, /\/audio\/mishary_alafasy\/067\.ogg$/);
    const lockScreen = await page.evaluate(() => ({
      title: navigator.mediaSession.metadata.title,
      artist: navigator.mediaSession.metadata.artist,
    }));
    assert.deepEqual(lockScreen, { title: 'الملك', artist: 'الشيخ مشاري راشد العفاسي' });

    await app.tapControl(page, menuButton);
    await app.tapControl(page, pauseItem);
    const paused = await app.audioState(page);
    assert.equal(paused.paused, true);
    await app.sleep(700);
    assert.equal((await app.audioState(page)).time, paused.time);

    await app.tapControl(page, menuButton);
    await app.tapControl(page, pauseItem);
    await waitForPosition(page, paused.time + 0.3);
  });
});

test('the speed control sets the track\'s playbackRate with its pitch kept', async () => {
  await withPage(null, async (page) => {
    await app.openApp(page, address);
    await app.tapControl(page, firstSurah);
    await waitForPosition(page, 0.3);
    await app.tapControl(page, menuButton);
    await app.tapControl(page, speedControl);
    await app.tapControl(page, speedControl);  // the menu stays open
    const rate = () => page.evaluate(() => {
      const audio = document.querySelector('audio');
      return { rate: audio.playbackRate, preservesPitch: audio.preservesPitch };
    });
    assert.deepEqual(await rate(), { rate: 1.25, preservesPitch: true });
    const before = (await app.audioState(page)).time;
    await waitForPosition(page, before + 0.3);
    assert.deepEqual(await rate(), { rate: 1.25, preservesPitch: true });
  });
});

test('a reciter\'s timings.json is fetched under the audio address, and a missing one is no fault', async () => {
  await withPage(null, async (page) => {
    await app.openApp(page, address);
    const fetched = await page.evaluate(async () => {
      const timings = window.Module['rafilonTimings'];
      const wait = async (key) => {
        while (timings.state(key) === 0) {
          await new Promise((resolve) => setTimeout(resolve, 20));
        }
        return { state: timings.state(key), text: timings.text(key) };
      };
      return { there: await wait('mishary_alafasy'), missing: await wait('no_such_reciter') };
    });
    assert.equal(fetched.there.state, 1);
    assert.match(fetched.there.text, /^\{"67:0":\[\d+,\d+\],"67:1":/);
    assert.deepEqual(fetched.missing, { state: 2, text: '' });
    // The failed fetch is the browser's own report, not the app's.
    page.messages = page.messages.filter((message) => !/404/.test(message.text));
  });
});

test('share hands the heading and the surah\'s text to the share sheet, else the clipboard', async () => {
  const ways = [
    {
      name: 'share sheet',
      prepare: () => {
        window.handedOver = [];
        navigator.share = (data) => {
          window.handedOver.push(data);
          return Promise.resolve();
        };
      },
    },
    {
      name: 'clipboard',
      prepare: () => {
        window.handedOver = [];
        delete Navigator.prototype.share;
        Object.defineProperty(navigator, 'clipboard', {
          value: {
            writeText: (text) => {
              window.handedOver.push({ text });
              return Promise.resolve();
            },
          },
        });
      },
    },
  ];
  for (const way of ways) {
    await withPage(way.prepare, async (page) => {
      await app.openApp(page, address);
      await app.tapControl(page, firstSurah);
      await app.tapControl(page, menuButton);
      await app.tapControl(page, shareItem);
      await page.waitForFunction(() => window.handedOver.length > 0, { timeout: 5000 });
      const [handed] = await page.evaluate(() => window.handedOver);
      assert.equal(handed.text, app.surahText(0), way.name);
      if (way.name === 'share sheet') {
        assert.equal(handed.title, 'مشاركة عبر ');
      }
    });
  }
});

test('a setting toggled just before the tab closes is still set when the app opens again', async () => {
  const context = await browser.createBrowserContext();
  try {
    const first = await context.newPage();
    await first.setViewport(app.phone);
    await app.openApp(Object.assign(first, { messages: [] }), address);
    await app.tapControl(first, settingsButton);
    await app.tapControl(first, candleToggle);
    await first.close();

    const again = await context.newPage();
    await again.setViewport(app.phone);
    again.messages = [];
    await app.openApp(again, address);
    const data = await again.evaluate(() => FS.readFile('/libsdl/rafilon/data', { encoding: 'utf8' }));
    assert.match(data, /\[candle\]\s*v\s*=\s*0\b/);
  } finally {
    await context.close();
  }
});

test('the keep-screen setting holds a screen wake lock while it is on', async () => {
  const recordLocks = () => {
    window.locks = [];
    Object.defineProperty(navigator, 'wakeLock', {
      value: {
        request: (type) => {
          const lock = { type, released: false, addEventListener: () => {} };
          lock.release = () => {
            lock.released = true;
            return Promise.resolve();
          };
          window.locks.push(lock);
          return Promise.resolve(lock);
        },
      },
    });
  };
  await withPage(recordLocks, async (page) => {
    await app.openApp(page, address);
    const locks = () => page.evaluate(() => window.locks.map((lock) => [lock.type, lock.released]));
    assert.deepEqual(await locks(), [['screen', false]]);
    await app.tapControl(page, settingsButton);
    await app.tapControl(page, keepScreenToggle);
    assert.deepEqual(await locks(), [['screen', true]]);
  });
});

test('after one visit the list still shows with the network cut', async () => {
  const own = await app.serve();
  const at = 'http://127.0.0.1:' + own.address().port + '/';
  await withPage(null, async (page) => {
    await app.openApp(page, at);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 })
      .catch(() => {});
    await app.sleep(1000);
    const online = await app.canvasPicture(page);
    own.closeAllConnections();
    await new Promise((resolve) => own.close(resolve));

    await app.openApp(page, at);
    const offline = await app.canvasPicture(page);
    const difference = await app.pictureDifference(page, online, offline);
    assert.ok(difference < 8, 'mean difference ' + difference);
  });
});

test('a track the server cannot send plays nothing, and the reading screen stays with the reason', async () => {
  // The site without its recitations: every track answers 404.
  const bare = fs.mkdtempSync(path.join(os.tmpdir(), 'rafilon-web-bare-'));
  for (const entry of fs.readdirSync(app.site).filter((name) => name !== 'audio')) {
    fs.symlinkSync(path.join(app.site, entry), path.join(bare, entry));
  }
  const own = await app.serve(0, bare);
  try {
    await withPage(null, async (page) => {
      await app.openApp(page, 'http://127.0.0.1:' + own.address().port + '/');
      await app.tapControl(page, firstSurah);
      await app.sleep(3500);  // well beyond the 100 frames after which a stop ends the reading
      assert.equal((await app.audioState(page)).src, '');
      const shown = await page.$$eval('#rafilon-layer [data-label]', (all) => all.map((e) => e.dataset.label));
      assert.ok(shown.some((label) => /^تعذّر تشغيل هذه التلاوة/.test(label)), shown.join(' | '));
      assert.ok(shown.includes('تبارك الذي بيده') && !shown.includes('سورة الملك'), shown.join(' | '));
      // The failed fetches are the browser's own report, not the app's.
      page.messages = page.messages.filter((message) => !/404/.test(message.text));
    });
  } finally {
    own.close();
    fs.rmSync(bare, { recursive: true, force: true });
  }
});

test('a browser that refuses the storage leaves the defaults and says so once', async () => {
  const refuse = () => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('storage refused', 'SecurityError');
    };
  };
  await withPage(refuse, async (page) => {
    await app.openApp(page, address);
    await app.tapControl(page, settingsButton);
    await app.tapControl(page, candleToggle);
    await app.sleep(500);
    const said = page.messages.filter((message) => /refused/.test(message.text));
    assert.equal(said.length, 1, JSON.stringify(page.messages));
    assert.equal(said[0].type, 'warn');
  });
});

test('a browser without WebAssembly sees a plain message', async () => {
  await withPage(() => delete window.WebAssembly, async (page) => {
    await page.goto(address);
    const message = await page.$eval('#message', (element) => ({
      shown: getComputedStyle(element).display !== 'none',
      text: element.textContent,
    }));
    assert.equal(message.shown, true);
    assert.match(message.text, /WebAssembly/);
  });
});
