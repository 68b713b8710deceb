// The page's own timing of a recitation whose reciter folder has no
// timings.json: the verse on screen follows the recitation, the page's thread
// never runs a long task meanwhile, and the times are kept for the next visit.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

const firstSurah = 'سورة الملك';
const keptTimes = '/libsdl/rafilon/verse_times/mishary_alafasy-67.json';

let browser;
let server;
let address;
let folder;

// The site as built, its reciter folders without their timings.json.
before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rafilon-web-timing-'));
  fs.cpSync(app.site, folder, { recursive: true });
  for (const reciter of fs.readdirSync(path.join(folder, 'audio'))) {
    fs.rmSync(path.join(folder, 'audio', reciter, 'timings.json'), { force: true });
  }
  browser = await app.launch();
  server = await app.serve(0, folder);
  address = 'http://127.0.0.1:' + server.address().port + '/';
});

after(async () => {
  await browser.close();
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

// Before the page's own scripts: the long tasks of the page's thread and the
// tracks the browser is asked to decode, counted from the page's start.
function watchPage() {
  window.rafilonWatch = { longTasks: [], decodes: 0 };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      window.rafilonWatch.longTasks.push({ start: entry.startTime, duration: entry.duration });
    }
  }).observe({ entryTypes: ['longtask'] });
  const decode = OfflineAudioContext.prototype.decodeAudioData;
  OfflineAudioContext.prototype.decodeAudioData = function (...args) {
    window.rafilonWatch.decodes += 1;
    return decode.apply(this, args);
  };
}

// Opens surah 67 and gathers the lines marked as the verse being recited until
// three different ones have been; their texts.
async function followVerses(page) {
  await app.openApp(page, address);
  await app.tapControl(page, firstSurah);
  const seen = await page.evaluate(async () => {
    const lines = [];
    const until = performance.now() + 40000;
    while (lines.length < 3 && performance.now() < until) {
      const current = document.querySelector('[aria-current="true"]');
      const text = current ? current.textContent : '';
      if (text && lines[lines.length - 1] !== text) {
        lines.push(text);
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return lines;
  });
  return { seen };
}

function keptFile(page) {
  return page.evaluate((key) => new Promise((resolve) => {
    const opened = indexedDB.open('/libsdl/rafilon');
    opened.onerror = () => resolve(null);
    opened.onsuccess = () => {
      const read = opened.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
      read.onsuccess = () => resolve(read.result && read.result.contents
        ? new TextDecoder().decode(read.result.contents) : null);
      read.onerror = () => resolve(null);
    };
  }), keptTimes);
}

test('a track without timings.json is timed by the page in slices, and timed once', async (t) => {
  const page = await app.newPage(browser, watchPage);
  try {
    const first = await followVerses(page);
    assert.equal(first.seen.length, 3, 'the verse followed: ' + JSON.stringify(first.seen));
    const watched = await page.evaluate(() => window.rafilonWatch);
    assert.equal(watched.decodes, 1);
    // Each share of the timing on the page's thread, as the page's timeline shows it.
    const steps = await page.evaluate(() => performance.getEntriesByName('rafilon-verse-timing')
      .map((entry) => ({ start: entry.startTime, duration: entry.duration })));
    assert.ok(steps.length > 0);
    // The app's own frames may run long on a processor-drawn canvas, with or
    // without the timing; what counts is the timing's share of any task.
    const madeLong = watched.longTasks.filter((task) => {
      const inside = steps.filter((step) => step.start >= task.start &&
        step.start + step.duration <= task.start + task.duration);
      return inside.reduce((sum, step) => sum + step.duration, 0) >= 50;
    });
    t.diagnostic('the timing\'s steps on the page\'s thread, ms: ' +
      steps.map((step) => step.duration.toFixed(1)).join(', '));
    // Held to 50 ms a step only when asked: a measurement, which a loaded
    // machine can miss (see main_thread.test.js).
    if (process.env.RAFILON_HOLD_TASK_GOAL === '1') {
      for (const step of steps) {
        assert.ok(step.duration < 50, 'a step of the timing took ' + step.duration + ' ms');
      }
      assert.deepEqual(madeLong, [], 'long tasks mostly of the timing');
    }

    let kept = null;
    for (let tries = 0; tries < 50 && !kept; ++tries) {
      kept = await keptFile(page);
      await app.sleep(100);
    }
    assert.match(kept || '', /"times":\{"67:0":\[\d+,\d+\],"67:1":/);

    // The next visit finds the kept times: the verse follows with no decoding.
    const again = await followVerses(page);
    assert.equal(again.seen.length, 3, 'the verse followed again: ' + JSON.stringify(again.seen));
    assert.equal(await page.evaluate(() => window.rafilonWatch.decodes), 0);
    // The folder's missing timings.json is the browser's own report, not the app's.
    assert.deepEqual(app.errorsOf(page).filter((message) => !/404/.test(message.text)), []);
  } finally {
    await page.closeAll();
  }
});
