// Lighthouse's audit of the page, one run as a phone loads it, in Debian's
// chromium headless against a server on 127.0.0.1: accessibility and best
// practices at 0.95 and more, with the list's controls on the page, and a
// largest contentful paint, so that the performance category has a score.
'use strict';
const assert = require('node:assert/strict');
const { pathToFileURL } = require('node:url');
const { test } = require('node:test');
const app = require('./app_page.js');

// Both packages are ES modules; import() does not look in NODE_PATH, require.resolve does.
const load = async (name) => import(pathToFileURL(require.resolve(name)));

test('the audit scores accessibility and best practices at 0.95 at least, and scores performance', async (t) => {
  const lighthouse = (await load('lighthouse')).default;
  const launcher = await load('chrome-launcher');
  const server = await app.serve();
  const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) {
    flags.push('--no-sandbox');
  }
  const chrome = await launcher.launch({ chromePath: '/usr/bin/chromium', chromeFlags: flags });
  try {
    const address = 'http://127.0.0.1:' + server.address().port + '/';
    const { lhr } = await lighthouse(address, { port: chrome.port, logLevel: 'error', formFactor: 'mobile' });
    assert.equal(lhr.runtimeError, undefined);
    const scores = Object.fromEntries(Object.entries(lhr.categories).map(([name, { score }]) => [name, score]));
    t.diagnostic('scores ' + JSON.stringify(scores));
    // The audit saw the app running: the layer's controls were there to name.
    assert.equal(lhr.audits['button-name'].score, 1);
    assert.ok(scores.accessibility >= 0.95, JSON.stringify(scores));
    assert.ok(scores['best-practices'] >= 0.95, JSON.stringify(scores));
    assert.equal(typeof scores.performance, 'number', 'no largest contentful paint');
  } finally {
    await chrome.kill();
    server.close();
  }
});
