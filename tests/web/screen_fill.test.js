// The app on a phone taller than 9 : 16, in headless chromium: drawn to the
// screen's top and bottom edges, its controls where the finger finds them, and
// clear of the notch and the home indicator (the page's safe-area insets).
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

// A common 20 : 9 phone: 412 x 915 CSS pixels at 2.625.
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

const site = app.sharedSite(before, after);

const firstSurah = 'سورة الملك';
const menu = 'القائمة';

// The app's page on the phone; INSETS (CSS pixels), when given, are the
// screen's safe-area insets from the start.
async function withPhone(insets, body) {
  const page = await app.newPage(site.browser);
  await page.setViewport(phone);
  if (insets) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setSafeAreaInsetsOverride', { insets });
  }
  try {
    await app.openApp(page, site.address);
    await body(page);
    assert.deepEqual(app.errorsOf(page), []);
  } finally {
    await page.closeAll();
  }
}

// The layer's element boxes, in CSS pixels, by label.
function boxes(page) {
  return page.evaluate(() => [...document.querySelectorAll('.rafilon-control')].map((element) => {
    const box = element.getBoundingClientRect();
    return { label: element.dataset.label, top: box.top, bottom: box.bottom, left: box.left,
      right: box.right };
  }));
}

// A finger's tap on the surah labelled LABEL, where the layer places it; waits for
// the reading screen.
async function openSurah(page, label) {
  const box = (await boxes(page)).find((candidate) => candidate.label === label);
  assert.ok(box, 'no element for ' + label);
  await page.touchscreen.touchStart((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  await app.sleep(80);
  await page.touchscreen.touchEnd();
  await page.waitForFunction((wanted) => [...document.querySelectorAll('.rafilon-control')]
    .some((element) => element.dataset.label === wanted), { timeout: 5000 }, menu);
  await app.sleep(500);
}

// For the top and bottom tenth of the page's picture: the share of its pixels
// that have its commonest colour. A flat bar is nearly all one colour.
async function edgeBands(page) {
  const picture = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const band = Math.round(image.height / 10);
    function commonest(top) {
      const data = context.getImageData(0, top, image.width, band).data;
      const counts = new Map();
      let most = 0;
      for (let i = 0; i < data.length; i += 4) {
        const colour = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
        const count = (counts.get(colour) || 0) + 1;
        counts.set(colour, count);
        most = Math.max(most, count);
      }
      return most / (data.length / 4);
    }
    return { top: commonest(0), bottom: commonest(image.height - band) };
  }, picture);
}

function assertDrawnToTheEdges(bands, screen) {
  for (const [edge, share] of Object.entries(bands)) {
    assert.ok(share < 0.5, `${screen}: ${Math.round(share * 100)}% of the ${edge} tenth is one colour`);
  }
}

test('on a 20 : 9 phone the list and the surah are drawn to the top and bottom edges', async () => {
  await withPhone(null, async (page) => {
    assertDrawnToTheEdges(await edgeBands(page), 'the list');
    await openSurah(page, firstSurah);
    const labels = (await boxes(page)).map((box) => box.label);
    assert.ok(labels.includes('رافيلون - سورة الملك'), labels.join());
    assertDrawnToTheEdges(await edgeBands(page), 'the surah');
  });
});

test('the notch and the home indicator cover no control, and a tap still finds its surah',
  async () => {
    // A top inset deeper than the margin the 9 : 16 layout leaves on this phone.
    const insets = { top: 150, bottom: 34, left: 0, right: 0 };
    await withPhone(insets, async (page) => {
      for (const screen of ['the list', 'the surah']) {
        const shown = await boxes(page);
        assert.ok(shown.length > 3, screen);
        for (const box of shown) {
          assert.ok(box.top >= insets.top - 0.5 && box.bottom <= phone.height - insets.bottom + 0.5,
            `${screen}: ${box.label} at ${box.top}..${box.bottom}`);
        }
        if (screen === 'the list') {
          await openSurah(page, firstSurah);
        }
      }
      const labels = (await boxes(page)).map((box) => box.label);
      assert.ok(labels.includes('رافيلون - سورة الملك'), labels.join());
    });
  });
