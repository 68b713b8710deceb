// The browser's kept settings, reciter choice and last reading with more than
// one tab open, and with a damaged stored file, in headless chromium.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

const settingsButton = 'الضبط';
const keepScreenToggle = 'عدم اطفاء الشاشة';
const candleToggle = 'اظهار الشمعة';

const shared = app.sharedSite(before, after);

async function openTab(context, viewport = app.phone) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.messages = [];
  page.on('console', (message) => page.messages.push({ type: message.type(), text: message.text() }));
  await app.openApp(page, shared.address);
  return page;
}

const settingsFile = (page) =>
  page.evaluate(() => FS.readFile('/libsdl/rafilon/data', { encoding: 'utf8' }));

// Puts BYTES (null: none) as the stored copy of the data folder's file NAME,
// from PAGE of the site, as another tab's save would, but without a word to
// the tabs.
function storeBehindTheirBacks(page, name, bytes) {
  return page.evaluate((path, text) => new Promise((resolve, reject) => {
    const opened = indexedDB.open('/libsdl/rafilon');
    opened.onerror = () => reject(opened.error);
    opened.onsuccess = () => {
      const contents = text === null ? null : new TextEncoder().encode(text);
      const store = opened.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const put = store.put({ timestamp: new Date(), mode: 33206, contents }, path);
      put.onsuccess = () => resolve();
      put.onerror = () => reject(put.error);
    };
  }), '/libsdl/rafilon/' + name, bytes);
}

const candleToggleElement = '#rafilon-layer [data-label*="الشمعة"]';

async function candleShown(page) {
  await page.waitForSelector(candleToggleElement, { timeout: 5000 });
  return page.$eval(candleToggleElement, (toggle) => toggle.getAttribute('aria-pressed'));
}

test('two tabs keep each other\'s settings, and each follows the other\'s', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const first = await openTab(context);
    const second = await openTab(context);
    await app.tapControl(second, settingsButton);
    assert.equal(await candleShown(second), 'true');

    // One tab at a time is in front, as on a phone.
    await first.bringToFront();
    await app.tapControl(first, settingsButton);
    await app.tapControl(first, candleToggle);
    await second.bringToFront();
    await second.waitForFunction((selector) => {
      const toggle = document.querySelector(selector);
      return toggle && toggle.getAttribute('aria-pressed') === 'false';
    }, { timeout: 5000 }, candleToggleElement);
    await app.tapControl(second, keepScreenToggle);
    await app.sleep(500);

    const third = await openTab(context);
    const data = await settingsFile(third);
    assert.match(data, /\[candle\]\s*v\s*=\s*0\b/);
    assert.match(data, /\[SCREEN\]\s*v\s*=\s*0\b/);
  } finally {
    await context.close();
  }
});

test('a damaged stored file is replaced by the next save', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const first = await openTab(context);
    await app.tapControl(first, settingsButton);
    await app.tapControl(first, keepScreenToggle);
    await app.sleep(500);
    await first.close();
    // The stored file damaged, from another page of the site.
    const other = await context.newPage();
    await other.goto(shared.address + 'manifest.webmanifest');
    await storeBehindTheirBacks(other, 'data', null);
    await other.close();

    const second = await openTab(context);
    assert.equal(second.messages.filter((message) => /could not be read/.test(message.text)).length, 1,
      JSON.stringify(second.messages));
    await app.tapControl(second, settingsButton);
    await app.tapControl(second, candleToggle);
    await app.sleep(500);
    await second.close();

    const third = await openTab(context);
    assert.deepEqual(third.messages.filter((message) => message.type === 'warn'), []);
    assert.match(await settingsFile(third), /\[candle\]\s*v\s*=\s*0\b/);
  } finally {
    await context.close();
  }
});

test('a save goes onto what another tab stored meanwhile, even before that tab\'s word of it arrives', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const first = await openTab(context);
    await app.tapControl(first, settingsButton);
    assert.equal(await candleShown(first), 'true');
    // From the tab itself, so that it cannot have read it yet.
    await storeBehindTheirBacks(first, 'data', '[candle]\nv = 0\n');
    await app.tapControl(first, keepScreenToggle);
    // The tab's own settings follow the copy its save was joined with.
    await first.waitForFunction((selector) => {
      const toggle = document.querySelector(selector);
      return toggle && toggle.getAttribute('aria-pressed') === 'false';
    }, { timeout: 5000 }, candleToggleElement);

    const second = await openTab(context);
    const data = await settingsFile(second);
    assert.match(data, /\[candle\]\s*v\s*=\s*0\b/);
    assert.match(data, /\[SCREEN\]\s*v\s*=\s*0\b/);
  } finally {
    await context.close();
  }
});

test('a tab takes the reciter chosen and the reading kept in another tab', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const first = await openTab(context, app.tallPhone);
    const second = await openTab(context, app.tallPhone);
    await first.bringToFront();
    await app.tapLabelled(first, 'أختيار القارئ');
    await app.tapLabelled(first, 'الشيخ عبد الباسط عبد الصمد');
    await app.tapLabelled(first, 'رجوع');
    await app.waitForLabel(first, 'سورة الملك');
    await app.tapLabelled(first, 'سورة الملك');
    await first.waitForFunction(() => {
      const audio = document.querySelector('audio');
      return audio && !audio.paused && audio.currentTime > 1;
    }, { timeout: 15000 });
    await app.tapLabelled(first, 'القائمة');
    await app.sleep(700);
    await app.tapLabelled(first, 'ايقاف مؤقت / استئناف');  // a pause keeps the reading

    await second.bringToFront();
    await app.waitForLabel(second, 'متابعة الملك');
    await app.tapLabelled(second, 'سورة القلم');
    await second.waitForFunction(() => {
      const audio = document.querySelector('audio');
      return audio && /\/abdul_basit_abdul_samad\/068\.ogg$/.test(audio.src);
    }, { timeout: 5000 });
  } finally {
    await context.close();
  }
});

test('what a closing tab could not store is stored by a tab still open, and taken there', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    const closing = await openTab(context);
    const open = await openTab(context);
    await app.tapControl(open, settingsButton);
    assert.equal(await candleShown(open), 'true');
    await closing.bringToFront();
    await app.tapControl(closing, settingsButton);
    // From here no transaction of the closing tab finishes, as when it is unloaded.
    await closing.evaluate(() => {
      IDBObjectStore.prototype.get = () => ({});
    });
    await app.tapControl(closing, candleToggle);
    await closing.close({ runBeforeUnload: false });

    await open.bringToFront();
    await open.waitForFunction((selector) => {
      const toggle = document.querySelector(selector);
      return toggle && toggle.getAttribute('aria-pressed') === 'false';
    }, { timeout: 5000 }, candleToggleElement);
    const left = await open.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('rafilon-left:')));
    assert.deepEqual(left, []);
  } finally {
    await context.close();
  }
});
