// What the browser tests share: the site served on 127.0.0.1, Debian's
// chromium driven headless, and the app's page seen as a user sees it.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { start } = require('../../tools/web/serve.js');

const root = path.resolve(__dirname, '../..');
const site = process.env.RAFILON_SITE || path.join(root, 'build-web/site');

// A common phone: 412 x 915 CSS pixels at 2.625, the canvas letterboxed in it.
const tallPhone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

// A 360 x 640 viewport at twice the density: the canvas fills it exactly, and a
// screenshot has the canvas's own 720 x 1280 pixels.
const phone = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

async function serve(port = 0, folder = site, options = {}) {
  return start(folder, '127.0.0.1', port, options);
}

async function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
}

// One browser and one server for the tests of a file, started BEFORE them and
// ended AFTER them (node:test's hooks): their browser and address.
function sharedSite(before, after) {
  const shared = {};
  before(async () => {
    shared.browser = await launch();
    shared.server = await serve();
    shared.address = 'http://127.0.0.1:' + shared.server.address().port + '/';
  });
  after(async () => {
    await shared.browser.close();
    shared.server.close();
  });
  return shared;
}

// A page in a context of its own (its own storage and service worker) that
// keeps every console message and page error.
async function newPage(browser, prepare) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.messages = [];
  page.on('console', (message) => page.messages.push({ type: message.type(), text: message.text() }));
  page.on('pageerror', (error) => page.messages.push({ type: 'pageerror', text: error.message }));
  await page.setViewport(phone);
  if (prepare) {
    await page.evaluateOnNewDocument(prepare);
  }
  page.closeAll = () => context.close();
  return page;
}

function errorsOf(page) {
  return page.messages.filter((message) => message.type === 'error' || message.type === 'pageerror');
}

// Opens the app, waits for its first frame, then a second more for the launch
// screen to give way and the list to glide into place.
async function openApp(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => document.documentElement.dataset.rafilon !== 'loading',
    { timeout: 60000 });
  const state = await page.evaluate(() => document.documentElement.dataset.rafilon);
  if (state !== 'running') {
    throw new Error('the app did not start: ' + state + '\n' + JSON.stringify(page.messages));
  }
  await sleep(1000);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function canvasPicture(page) {
  return page.screenshot({ encoding: 'base64' });
}

// The mean difference of two pictures of the same size, per channel, 0 to 255,
// worked out by the browser itself.
async function pictureDifference(page, firstBase64, secondBase64) {
  return page.evaluate(async (first, second) => {
    async function pixels(base64) {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(720, 1280);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0, 720, 1280);
      return context.getImageData(0, 0, 720, 1280).data;
    }
    const a = await pixels(first);
    const b = await pixels(second);
    let sum = 0;
    for (let i = 0; i < a.length; i += 4) {
      sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
    }
    return sum / (a.length / 4 * 3);
  }, firstBase64, secondBase64);
}

// The box, in CSS pixels, of the layer's element of the control labelled LABEL;
// null when the layer has none.
function boxOf(page, label) {
  return page.evaluate((wanted) => {
    const element = [...document.querySelectorAll('.rafilon-control')]
      .find((candidate) => candidate.dataset.label === wanted);
    if (!element) {
      return null;
    }
    const box = element.getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height };
  }, label);
}

// A finger's tap on the control labelled LABEL, where the layer places it: at
// its middle, or ACROSS (0 to 1) of its width from its left edge.
async function tapLabelled(page, label, across = 0.5) {
  const box = await boxOf(page, label);
  if (!box) {
    throw new Error('no element for ' + label);
  }
  await page.touchscreen.touchStart(box.x + box.width * across, box.y + box.height / 2);
  await sleep(80);
  await page.touchscreen.touchEnd();
  await sleep(300);
}

// A finger's tap on the control labelled LABEL once the layer shows it and it
// has come to rest (a menu slides in; its items move and shrink until it is open).
async function tapControl(page, label) {
  await waitForLabel(page, label);
  let box = await boxOf(page, label);
  for (let i = 0; i < 30; i++) {
    await sleep(50);
    const now = await boxOf(page, label);
    if (now && box && ['x', 'y', 'width', 'height'].every((side) => now[side] === box[side])) {
      break;
    }
    box = now;
  }
  await tapLabelled(page, label);
}

const labels = (page) => page.evaluate(() =>
  [...document.querySelectorAll('.rafilon-control')].map((element) => element.dataset.label));

// Waits for the layer to hold the control labelled LABEL (the list comes back
// behind the interstitial that leaving a surah shows).
function waitForLabel(page, label) {
  return page.waitForFunction((wanted) => [...document.querySelectorAll('.rafilon-control')]
    .some((element) => element.dataset.label === wanted), { timeout: 5000 }, label);
}

// What the layer's element of the control labelled LABEL says (its label and
// what the control shows beside it); null when the layer has none.
function spokenText(page, label) {
  return page.evaluate((wanted) => {
    const element = [...document.querySelectorAll('.rafilon-control')]
      .find((candidate) => candidate.dataset.label === wanted);
    return element ? element.textContent : null;
  }, label);
}

function audioState(page) {
  return page.evaluate(() => {
    const audio = document.querySelector('audio');
    return audio ? { src: audio.getAttribute('src') || '', time: audio.currentTime, paused: audio.paused }
      : { src: '', time: 0, paused: true };
  });
}

// The surah texts as the app holds them, one a line (surah 67 first).
function surahText(index) {
  return fs.readFileSync(path.join(root, 'assets/text/surahs-67-77.txt'), 'utf8').split('\n')[index];
}

module.exports = {
  root, site, phone, tallPhone, serve, launch, sharedSite, newPage, errorsOf, openApp, sleep, canvasPicture,
  pictureDifference, boxOf, tapLabelled, tapControl, labels, waitForLabel, spokenText, audioState, surahText,
};
