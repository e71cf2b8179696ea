// The web app on the device: the browser's paste, a new version picked up on the next start
// with its release notes once, and stored values the app cannot read.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { root, PHONE, openApp, serve, slotText, siteForTests } = require('./browser.js');

const site = siteForTests();

const dismissNotes = (page) => page.evaluate(() => { if (!document.getElementById('notes').hidden) document.getElementById('notes-ok').click(); });
const notesShown = (page) => page.$eval('#notes', (e) => !e.hidden);

// Items put into the page's storage before its first start only.
async function seedStorage(page, items) {
  await page.evaluateOnNewDocument((seed) => {
    if (localStorage.getItem('test/seeded')) return;
    localStorage.setItem('test/seeded', '1');
    for (const [key, value] of Object.entries(seed)) localStorage.setItem(key, value);
  }, items);
}

// In the page: checks for a new version until one is installed and waiting, and returns the
// state it reached ("installed"), or the states seen when a few checks got none.
async function installNextVersion() {
  const registration = await navigator.serviceWorker.getRegistration();
  const settled = (worker) => new Promise((resolve) => {
    const done = () => { if (worker.state !== 'installing') resolve(worker.state); };
    worker.addEventListener('statechange', done);
    done();
  });
  const seen = [];
  for (let attempt = 0; attempt < 5; ++attempt) {
    if (registration.waiting) return 'installed';
    if (registration.installing) {
      seen.push(await settled(registration.installing));
      continue;
    }
    try {
      await registration.update();
      seen.push(registration.installing || registration.waiting ? 'found' : 'none');
    } catch (e) {
      seen.push(String(e));
    }
  }
  return registration.waiting ? 'installed' : seen.join(', ');
}

test('the browser\'s paste event reads formula text through the core; text it cannot read shows the callout', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await openApp(context, site.url, PHONE);
  await dismissNotes(page);
  const paste = (text) => page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
  await paste('2^10-sqrt(16)');
  assert.strictEqual(await page.evaluate(() => window.abacor.snapshot.formula), '2^10−√(16)');
  await page.keyboard.press('Enter');
  assert.strictEqual(await page.$eval('#digits', (e) => e.textContent), '1020');
  await paste('2+sine');
  assert.strictEqual(await page.$eval('#callout', (e) => e.hidden), false);
  assert.match(await page.$eval('#callout-text', (e) => e.textContent), /sine/);
  assert.strictEqual(await page.evaluate(() => window.abacor.snapshot.formula), '2^10−√(16)', 'nothing changed');
  await context.close();
});

test('a new version is picked up on the next start, and its release notes show once', async () => {
  // A copy of the build that the test may change: the next version's service worker and page.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'abacor-web-'));
  fs.cpSync(path.join(root, 'build-web'), folder, { recursive: true });
  const copy = await serve(0, folder);
  const context = await site.browser.createBrowserContext();
  try {
    let page = await openApp(context, copy.url, PHONE);
    await dismissNotes(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    await page.close();

    const sw = path.join(folder, 'sw.js');
    fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/const CACHE = 'abacor-([0-9a-f]+)'/, "const CACHE = 'abacor-$1-next'"));
    const index = path.join(folder, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<meta name="abacor-next" content="1"><title>'));
    // The browser checks the worker's script with If-Modified-Since, which the test server
    // compares in whole seconds: changed within the second of the copy, it would still be the
    // "same" script. A later time stamp makes it the new version it is.
    const later = new Date(Date.now() + 2000);
    for (const file of [sw, index]) fs.utimesSync(file, later, later);
    const next = (p) => p.evaluate(() => document.querySelector('meta[name="abacor-next"]') !== null);

    // The state the previous version left: the notes of this one show once.
    page = await context.newPage();
    await seedStorage(page, { 'abacor/state.slot': slotText('{"formatVersion": 3002, "appVersion": 3008}') });
    await page.setViewport(PHONE);
    await page.goto(copy.url);
    await page.waitForSelector('body[data-ready="1"]');
    assert.strictEqual(await next(page), false, 'the running version serves this start');
    // Its update check installs the next version, which waits until no page uses the old one.
    assert.strictEqual(await page.evaluate(installNextVersion), 'installed');
    assert.strictEqual(await notesShown(page), true);
    await dismissNotes(page);
    await page.close();

    // A reload keeps the old version (its page is still there while the new one loads), so
    // each try is a start of its own: the waiting version takes over once no page is left.
    for (let i = 0; ; ++i) {
      page = await openApp(context, copy.url, PHONE);
      if (await next(page) || i === 20) break;
      await page.close();
      await new Promise((r) => setTimeout(r, 250));
    }
    assert.strictEqual(await next(page), true, 'the next start runs the new version');
    assert.strictEqual(await notesShown(page), false, 'the notes showed once');
    const caches = await page.evaluate(() => caches.keys());
    assert.deepStrictEqual(caches.filter((n) => n.startsWith('abacor-')).length, 1, 'the old cache is dropped');
  } finally {
    await context.close();
    copy.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('stored values the app cannot read leave the defaults and are kept aside, not overwritten', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  const damaged = 'QUJBQ1NMVDEAAAAA';  // a slot header with a length of 0 and no record
  const foreign = '{"theme": "dark"}';
  await seedStorage(page, { 'abacor/settings.slot': damaged, 'abacor/state.slot': foreign });
  await page.setViewport(PHONE);
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="1"]');
  assert.strictEqual(await page.evaluate(() => document.documentElement.dataset.scheme), 'solarized-dark');
  assert.strictEqual(await page.$eval('#digits', (e) => e.textContent), '0');
  // Until the app saves, the stored values stay as they were.
  assert.strictEqual(await page.evaluate(() => localStorage.getItem('abacor/settings.slot')), damaged);
  await dismissNotes(page);
  await page.keyboard.press('F12');
  await page.evaluate(() => window.abacor.session.save());
  const items = await page.evaluate(() => ({
    settings: localStorage.getItem('abacor/settings.slot'),
    settingsAside: localStorage.getItem('abacor/settings.slot.damaged'),
    stateAside: localStorage.getItem('abacor/state.slot.damaged'),
  }));
  assert.strictEqual(items.settingsAside, damaged);
  assert.strictEqual(items.stateAside, foreign);
  assert.notStrictEqual(items.settings, damaged);
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  assert.strictEqual(await page.evaluate(() => document.documentElement.dataset.scheme), 'solarized-light', 'the new settings read back');
  await context.close();
});
