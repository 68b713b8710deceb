// The browser's kept settings with more than one tab open, and with a damaged
// stored file, in headless chromium.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

const settingsButton = [150, 1180];
const keepScreenToggle = [360, 500];
const candleToggle = [360, 650];

const shared = app.sharedSite(before, after);

async function openTab(context) {
  const page = await context.newPage();
  await page.setViewport(app.phone);
  page.messages = [];
  page.on('console', (message) => page.messages.push({ type: message.type(), text: message.text() }));
  await app.openApp(page, shared.address);
  return page;
}

const settingsFile = (page) =>
  page.evaluate(() => FS.readFile('/libsdl/rafilon/data', { encoding: 'utf8' }));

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
    await app.tap(second, ...settingsButton);
    assert.equal(await candleShown(second), 'true');

    // One tab at a time is in front, as on a phone.
    await first.bringToFront();
    await app.tap(first, ...settingsButton);
    await app.tap(first, ...candleToggle);
    await second.bringToFront();
    await second.waitForFunction((selector) => {
      const toggle = document.querySelector(selector);
      return toggle && toggle.getAttribute('aria-pressed') === 'false';
    }, { timeout: 5000 }, candleToggleElement);
    await app.tap(second, ...keepScreenToggle);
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
    await app.tap(first, ...settingsButton);
    await app.tap(first, ...keepScreenToggle);
    await app.sleep(500);
    await first.close();
    // The stored file damaged, from another page of the site.
    const other = await context.newPage();
    await other.goto(shared.address + 'manifest.webmanifest');
    await other.evaluate(() => new Promise((resolve, reject) => {
      const opened = indexedDB.open('/libsdl/rafilon');
      opened.onerror = () => reject(opened.error);
      opened.onsuccess = () => {
        const store = opened.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
        const put = store.put({ timestamp: new Date(), mode: 0, contents: null }, '/libsdl/rafilon/data');
        put.onsuccess = () => resolve();
        put.onerror = () => reject(put.error);
      };
    }));
    await other.close();

    const second = await openTab(context);
    assert.equal(second.messages.filter((message) => /could not be read/.test(message.text)).length, 1,
      JSON.stringify(second.messages));
    await app.tap(second, ...settingsButton);
    await app.tap(second, ...candleToggle);
    await app.sleep(500);
    await second.close();

    const third = await openTab(context);
    assert.deepEqual(third.messages.filter((message) => message.type === 'warn'), []);
    assert.match(await settingsFile(third), /\[candle\]\s*v\s*=\s*0\b/);
  } finally {
    await context.close();
  }
});
