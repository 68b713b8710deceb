// Listening at night on a phone, in headless chromium: the sleep timer fades
// the recitation out and pauses it, and a reload goes on from where the
// reading stopped, even from a seek made just before.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

const site = app.sharedSite(before, after);

const mulk = 'سورة الملك';
const menu = 'القائمة';
const sleepTimer = 'مؤقت النوم';
const seekBar = 'موضع التلاوة';
const mulkOffer = 'متابعة الملك';
// The seek bar's zone is 500 units wide, its bar the first 300 of them: a tap
// at ACROSS of the zone seeks to ACROSS * 5 / 3 of the track.
const seekZoneToBar = 500 / 300;

// Opens the reading screen's menu and waits for it to slide into place.
async function openMenu(page) {
  await app.tapLabelled(page, menu);
  await app.sleep(700);
}

async function openPhone(page) {
  await page.setViewport(app.tallPhone);
  await app.openApp(page, site.address);
}

function waitForPlaying(page, beyond) {
  return page.waitForFunction((t) => {
    const audio = document.querySelector('audio');
    return audio && !audio.paused && audio.currentTime > t;
  }, { timeout: 15000 }, beyond);
}

// Seeks the open surah's track to FRACTION of it through the menu's seek bar,
// leaving the menu open.
async function seekTo(page, fraction) {
  await app.tapLabelled(page, seekBar, fraction / seekZoneToBar);
}

test('the sleep timer shows its choice and the time left, and at the surah\'s end fades the recitation out and pauses it', async () => {
  // Every volume the page gives the audio element, in order.
  const recordVolumes = () => {
    window.volumes = [];
    const real = Object.getOwnPropertyDescriptor(HTMLMediaElement.prototype, 'volume');
    Object.defineProperty(HTMLMediaElement.prototype, 'volume', {
      get() {
        return real.get.call(this);
      },
      set(level) {
        window.volumes.push(level);
        real.set.call(this, level);
      },
    });
  };
  const page = await app.newPage(site.browser, recordVolumes);
  try {
    await openPhone(page);
    await app.tapLabelled(page, mulk);
    await waitForPlaying(page, 0.3);
    await openMenu(page);
    assert.equal(await app.spokenText(page, sleepTimer), 'مؤقت النوم إيقاف');

    await app.tapLabelled(page, sleepTimer);
    assert.equal(await app.spokenText(page, sleepTimer), 'مؤقت النوم نهاية السورة');
    // The minutes count down while the recitation plays.
    await app.tapLabelled(page, sleepTimer);
    assert.match(await app.spokenText(page, sleepTimer), /^مؤقت النوم (١٥:٠٠|١٤:٥[٨٩])$/);
    await page.waitForFunction((label) => [...document.querySelectorAll('.rafilon-control')]
      .some((element) => element.dataset.label === label &&
        /١٤:٥[٠-٨]$/.test(element.textContent)), { timeout: 15000 }, sleepTimer);
    // 30, 60, off, and the end of the surah again, its fade made with most of the track left.
    for (let i = 0; i < 4; ++i) {
      await app.tapLabelled(page, sleepTimer);
    }
    assert.equal(await app.spokenText(page, sleepTimer), 'مؤقت النوم نهاية السورة');
    const faded = await page.evaluate(() => window.volumes.length);

    // Near the end: the fade goes on over what is left, and the timer pauses it there.
    await seekTo(page, 0.9);
    await page.waitForFunction(() => document.querySelector('audio').paused, { timeout: 15000 });
    const end = await page.evaluate(() => {
      const audio = document.querySelector('audio');
      return { time: audio.currentTime, duration: audio.duration, volume: audio.volume };
    });
    assert.ok(end.time > end.duration - 1, JSON.stringify(end));
    assert.equal(end.volume, 0);
    const volumes = (await page.evaluate(() => window.volumes)).slice(faded);
    const between = volumes.filter((level) => level > 0 && level < 0.5);
    assert.ok(between.length >= 3, 'a fade, not a cut: ' + volumes.join());
    for (let i = 1; i < volumes.length; ++i) {
      assert.ok(volumes[i] <= volumes[i - 1], 'the volume only falls: ' + volumes.join());
    }
    assert.equal(await app.spokenText(page, sleepTimer), 'مؤقت النوم إيقاف');
    assert.deepEqual(app.errorsOf(page), []);
  } finally {
    await page.closeAll();
  }
});

test('after a reload the list offers to go on with the last reading, from where it stopped or was last sought', async () => {
  const page = await app.newPage(site.browser);
  const position = () => page.evaluate(() => document.querySelector('audio').currentTime);
  try {
    await openPhone(page);
    await app.tapLabelled(page, mulk);
    // Six seconds played: kept by the five seconds' keeping.
    await waitForPlaying(page, 6);
    const played = await position();
    await openPhone(page);
    await app.waitForLabel(page, mulkOffer);
    await app.tapLabelled(page, mulkOffer);
    await waitForPlaying(page, 0.1);
    assert.match((await app.audioState(page)).src, /\/mishary_alafasy\/067\.ogg$/);
    let resumed = await position();
    // The offer goes back to the start of the verse that was playing.
    assert.ok(resumed > played - 4 && resumed < played + 1.5, played + ' → ' + resumed);

    // A seek, then a reload well within the five seconds: the page keeps the
    // reading as it is hidden.
    await openMenu(page);
    await seekTo(page, 0.6);
    await waitForPlaying(page, 0);
    const sought = await position();
    assert.ok(sought > 25, 'sought to ' + sought);
    await openPhone(page);
    await app.waitForLabel(page, mulkOffer);
    await app.tapLabelled(page, mulkOffer);
    await waitForPlaying(page, 0.1);
    resumed = await position();
    assert.ok(resumed > sought - 4 && resumed < sought + 1.5, sought + ' → ' + resumed);
    assert.deepEqual(app.errorsOf(page), []);
  } finally {
    await page.closeAll();
  }
});
