// The slots in the browser's storage: values the app cannot use, and two tabs of one site.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { PHONE, launch, serve, openApp } = require('./browser.js');

let browser;
let server;
test.before(async () => {
  server = await serve(0);
  browser = await launch();
});
test.after(async () => {
  await browser.close();
  server.close();
});

const SETTINGS = 'abacor/settings.slot';
const STATE = 'abacor/state.slot';

// Sets storage items of the site before the app's first start, from a file of the site that
// runs nothing.
async function storeBefore(context, items) {
  const page = await context.newPage();
  await page.goto(server.url + 'icons/abacor-192.png');
  await page.evaluate((entries) => { for (const [k, v] of entries) localStorage.setItem(k, v); }, Object.entries(items));
  await page.close();
}
const item = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);
const scheme = (page) => page.evaluate(() => document.documentElement.dataset.scheme);
async function calculates(page) {
  await page.evaluate(() => { if (!document.getElementById('notes').hidden) document.getElementById('notes-ok').click(); });
  await page.keyboard.type('6*7');
  await page.keyboard.press('Enter');
  return page.$eval('#digits', (e) => e.textContent);
}

const UNUSABLE = [
  ['not base64', 'QUJB Q1NM!VDE='],
  ['base64 of bytes that are no slot file', Buffer.from('\x00\x9f\xff garbage \x01\x02').toString('base64')],
  ['a slot file of a newer format', Buffer.from('ABACSLT9\x10\x00\x00\x00\x00\x00\x00\x00{"format": 9}....').toString('base64')],
  ["another app's value under our key", JSON.stringify({ theme: 'dark', volume: 3 })],
];

test('a stored value the app cannot use leaves the defaults, shows nothing, and is kept aside by the first save', async () => {
  for (const [what, value] of UNUSABLE) {
    const context = await browser.createBrowserContext();
    await storeBefore(context, { [SETTINGS]: value, [STATE]: value });
    const errors = [];
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    await page.setViewport(PHONE);
    await page.goto(server.url);
    await page.waitForSelector('body[data-ready="1"]');
    assert.strictEqual(await scheme(page), 'solarized-dark', what);
    assert.strictEqual(await page.$eval('#callout', (e) => e.hidden), true, what);
    assert.strictEqual(await calculates(page), '42', what);
    assert.deepStrictEqual([await item(page, SETTINGS), await item(page, STATE)], [value, value], `${what}: left as it is`);

    // The first save of each slot keeps the stored value aside before writing the new record.
    await page.keyboard.press('F12');
    await page.evaluate(() => window.abacor.session.save());
    for (const key of [SETTINGS, STATE]) {
      assert.strictEqual(await item(page, key + '.damaged'), value, `${what}: ${key} kept aside`);
      assert.strictEqual(Buffer.from(await item(page, key), 'base64').subarray(0, 8).toString(), 'ABACSLT1', `${what}: ${key} saved`);
    }
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.strictEqual(await scheme(page), 'solarized-light', what);
    assert.deepStrictEqual(errors, [], what);
    await context.close();
  }
});

test('two tabs of the site: a scheme one tab chose survives the other tab saving', async () => {
  const context = await browser.createBrowserContext();
  const first = await openApp(context, server.url, PHONE);
  const second = await openApp(context, server.url, PHONE);
  await first.keyboard.press('F12');
  assert.strictEqual(await scheme(first), 'solarized-light');
  assert.strictEqual(await scheme(second), 'solarized-dark', 'the second tab shows what it loaded');
  // The second tab goes to the background: it saves.
  await second.evaluate(() => window.abacor.session.save());
  assert.strictEqual(await calculates(second), '42');
  await second.evaluate(() => window.abacor.session.save());
  await second.close();

  const third = await openApp(context, server.url, PHONE);
  assert.strictEqual(await scheme(third), 'solarized-light');
  await context.close();
});
