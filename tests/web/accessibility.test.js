// The app for everyone on a phone, in headless chromium: the back gesture, the
// page's layer of real elements that screen readers read, and the keyboard.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

const site = app.sharedSite(before, after);

async function withPhone(body) {
  const page = await app.newPage(site.browser);
  await page.setViewport(app.tallPhone);
  try {
    await app.openApp(page, site.address);
    await body(page);
    assert.deepEqual(app.errorsOf(page), []);
  } finally {
    await page.closeAll();
  }
}

const { boxOf, tapLabelled, labels, waitForLabel } = app;

const firstSurah = 'سورة الملك';
const menu = 'القائمة';

test('the back gesture goes back inside the app and leaves it only from the list', async () => {
  await withPhone(async (page) => {
    const start = await page.evaluate(() => history.length);
    await tapLabelled(page, firstSurah);
    await tapLabelled(page, menu);
    assert.ok((await labels(page)).includes('رجوع الى القائمة'));

    await page.evaluate(() => history.back());  // the open menu closes first
    await app.sleep(400);
    const reading = await labels(page);
    assert.ok(reading.includes(menu) && !reading.includes('رجوع الى القائمة'), reading.join());

    await page.evaluate(() => history.back());  // then the list, with the recitation stopped
    await waitForLabel(page, firstSurah);
    assert.equal((await app.audioState(page)).paused, true);
    assert.equal(await page.evaluate(() => history.length), start + 2);
    assert.equal(await page.evaluate(() => history.state.rafilonDepth), 0);

    await tapLabelled(page, 'الضبط');  // settings, and back
    await page.evaluate(() => history.back());
    await waitForLabel(page, firstSurah);
  });
});

test('the layer names every surah and control, says the screen, and keeps the text', async () => {
  await withPhone(async (page) => {
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const named = [];
    const walk = (node) => {
      if (node.role === 'button') {
        named.push(node.name);
      }
      (node.children || []).forEach(walk);
    };
    walk(tree);
    const surahs = named.filter((name) => name.startsWith('سورة '));
    assert.ok(surahs.includes(firstSurah) && surahs.includes('سورة الانسان'), named.join());
    for (const name of ['الضبط', 'حول التطبيق', 'أختيار القارئ']) {
      assert.ok(named.includes(name), name);
    }
    const page_ = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      dir: document.documentElement.dir,
      title: document.title,
      viewport: document.querySelector('meta[name=viewport]').content,
    }));
    assert.deepEqual([page_.lang, page_.dir, page_.title], ['ar', 'rtl', 'رافيلون']);
    assert.doesNotMatch(page_.viewport, /user-scalable|maximum-scale/);

    await tapLabelled(page, firstSurah);
    await page.waitForFunction(() => document.getElementById('rafilon-announcer').textContent ===
      'رافيلون - سورة الملك', { timeout: 2000 });
    const lines = await page.$$eval('.rafilon-control[data-role="text"]',
      (elements) => elements.map((element) => [element.lang, element.textContent]));
    assert.ok(lines.length > 3);
    assert.deepEqual(lines[1], ['ar', 'تبارك الذي بيده']);
  });
});

test('Tab reaches the first surah and Enter opens it and it plays', async () => {
  await withPhone(async (page) => {
    const focused = () => page.evaluate(() => {
      const id = document.getElementById('canvas').getAttribute('aria-activedescendant');
      return id ? document.getElementById(id).dataset.label : null;
    });
    assert.equal(await focused(), null);
    await page.keyboard.press('Tab');
    await app.sleep(200);
    assert.equal(await focused(), firstSurah);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => {
      const audio = document.querySelector('audio');
      return audio && !audio.paused && audio.currentTime > 0.2;
    }, { timeout: 15000 });
    assert.match((await app.audioState(page)).src, /\/067\.ogg$/);

    await page.keyboard.press('Escape');  // the reading screen's back
    await waitForLabel(page, firstSurah);
  });
});

test('the seek bar and the menu items are finger-sized: 48 CSS pixels and more', async () => {
  await withPhone(async (page) => {
    await tapLabelled(page, firstSurah);
    await tapLabelled(page, menu);
    const seek = await boxOf(page, 'موضع التلاوة');
    assert.ok(seek && seek.height >= 48 && seek.width >= 48, JSON.stringify(seek));
    const slider = await page.$eval('[role="slider"]', (element) => element.getAttribute('aria-valuetext'));
    assert.match(slider, /^\d+:\d\d من \d+:\d\d$/);
    for (const label of ['مشاركة النص بالكامل', 'ايقاف مؤقت / استئناف', 'رجوع الى القائمة', menu]) {
      const box = await boxOf(page, label);
      assert.ok(box === null || box.height >= 48, label + ' ' + JSON.stringify(box));
    }
  });
});
