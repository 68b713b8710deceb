// How long the page's main thread is kept busy on a phone, in headless
// chromium: after the first frame, and while a surah opens (new art is
// rasterised over several frames). The figures are reported; held against the
// goal, no task over a tenth of a second, only when RAFILON_HOLD_TASK_GOAL=1
// (a measurement, as the benchmarks are: a loaded machine can miss it).
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const app = require('./app_page.js');

const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const longest = 100;  // milliseconds

const site = app.sharedSite(before, after);

// Every long task the page reports, from its start.
function observeLongTasks() {
  window.rafilonLongTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      window.rafilonLongTasks.push({ start: entry.startTime, duration: entry.duration });
    }
  }).observe({ type: 'longtask', buffered: true });
}

function waitForLabel(page, label) {
  return page.waitForFunction((wanted) => [...document.querySelectorAll('.rafilon-control')]
    .some((element) => element.dataset.label === wanted), { timeout: 5000 }, label);
}

async function tapLabelled(page, label) {
  await waitForLabel(page, label);
  const box = await page.evaluate((wanted) => {
    const element = [...document.querySelectorAll('.rafilon-control')]
      .find((candidate) => candidate.dataset.label === wanted);
    const { x, y, width, height } = element.getBoundingClientRect();
    return { x: x + width / 2, y: y + height / 2 };
  }, label);
  await page.touchscreen.touchStart(box.x, box.y);
  await app.sleep(80);
  await page.touchscreen.touchEnd();
}

// Under swiftshader the GPU process draws on the processor, and the page's
// main thread waits for it wherever WebGL answers synchronously (a render
// target's status, say): time a phone's GPU takes a small part of. And on a
// busy test machine a task is often held off the processor. So a task is
// judged by the processor time its thread spent in it, the page's own work,
// which the run's trace gives: each task of the page's main thread, its start
// in milliseconds from the first frame and that time.
function tracedTasks(events, mark) {
  return events.filter((e) => e.pid === mark.pid && e.tid === mark.tid && e.ph === 'X' &&
    e.name === 'ThreadControllerImpl::RunTask' && e.tdur !== undefined)
    .map((e) => ({ start: (e.ts - mark.ts) / 1000, end: (e.ts + e.dur - mark.ts) / 1000, own: e.tdur / 1000 }));
}

test('the main thread\'s longest tasks after the first frame and when a surah opens', async (t) => {
  const page = await app.newPage(site.browser, observeLongTasks);
  try {
    await page.setViewport(phone);
    await page.tracing.start({ categories: ['toplevel', 'blink.user_timing'] });
    await app.openApp(page, site.address);
    await tapLabelled(page, 'سورة الملك');
    await waitForLabel(page, 'القائمة');  // the reading screen's menu button
    await app.sleep(2000);
    // The tasks up to here; stopping the trace makes tasks of its own.
    const { first, tasks } = await page.evaluate(() => ({
      first: performance.getEntriesByName('rafilon-first-frame')[0].startTime,
      tasks: window.rafilonLongTasks,
    }));
    const events = JSON.parse(Buffer.from(await page.tracing.stop()).toString()).traceEvents;
    const mark = events.find((e) => e.name === 'rafilon-first-frame');
    assert.ok(mark, 'the trace has the first frame');
    const traced = tracedTasks(events, mark);
    // A task the trace does not show is judged by its whole length.
    const after = tasks.filter((task) => task.start >= first).map((task) => {
      const start = task.start - first;
      const same = traced.filter((e) => Math.abs(e.start - start) <= 1)
        .sort((a, b) => (b.end - b.start) - (a.end - a.start))[0];
      return { ...task, own: same ? same.own : task.duration };
    });
    t.diagnostic('long tasks after the first frame, ms (of it, the main thread\'s own work): ' +
      after.map((task) => task.duration.toFixed(0) + ' (' + task.own.toFixed(0) + ')').join(', '));
    const busiest = traced.filter((e) => e.start >= 0).sort((a, b) => b.own - a.own).slice(0, 5);
    t.diagnostic('the busiest tasks after the first frame, ms of its own work: ' +
      busiest.map((e) => e.own.toFixed(0) + ' at ' + e.start.toFixed(0)).join(', '));
    if (process.env.RAFILON_HOLD_TASK_GOAL === '1') {
      for (const task of after) {
        assert.ok(task.own <= longest, JSON.stringify(task));
      }
    }
    assert.deepEqual(app.errorsOf(page), []);
  } finally {
    await page.closeAll();
  }
});
