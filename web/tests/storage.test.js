// The slots in the browser's storage: a record of a newer format, and two tabs of one site.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { PHONE, openApp, slotText, siteForTests } = require('./browser.js');

const site = siteForTests();

const SETTINGS = 'abacor/settings.slot';

// Sets storage items of the site before the app's start, from a file of the site that runs
// nothing.
async function storeBefore(context, items) {
  const page = await context.newPage();
  await page.goto(site.url + 'icons/abacor-192.png');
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

test('settings of a newer format leave the defaults and are kept aside by the first change; a later copy never replaces it', async () => {
  const newer = slotText('{"formatVersion": 3005, "ui": {"theme": {"colorSchemeName": "solarized-light"}}}');
  const context = await site.browser.createBrowserContext();
  await storeBefore(context, { [SETTINGS]: newer });
  const errors = [];
  let page = await openApp(context, site.url, PHONE);
  page.on('pageerror', (e) => errors.push(e.message));
  assert.strictEqual(await scheme(page), 'solarized-dark');
  assert.strictEqual(await page.$eval('#callout', (e) => e.hidden), true);
  assert.strictEqual(await calculates(page), '42');
  await page.evaluate(() => window.abacor.session.save());
  assert.strictEqual(await item(page, SETTINGS), newer, 'the page leaving saves the state only');
  await page.keyboard.press('F12');
  assert.strictEqual(await item(page, SETTINGS + '.damaged'), newer);
  assert.notStrictEqual(await item(page, SETTINGS), newer);

  await page.close();
  await storeBefore(context, { [SETTINGS]: 'not a slot' });
  page = await openApp(context, site.url, PHONE);
  assert.strictEqual(await scheme(page), 'solarized-dark');
  await page.keyboard.press('F12');
  assert.deepStrictEqual([await item(page, SETTINGS + '.damaged'), await item(page, SETTINGS + '.damaged.2')], [newer, 'not a slot']);
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  assert.strictEqual(await scheme(page), 'solarized-light');
  assert.deepStrictEqual(errors, []);
  await context.close();
});

test('two tabs of the site: the other tab follows a scheme one tab chose, which survives the other tab saving', async () => {
  const context = await site.browser.createBrowserContext();
  const first = await openApp(context, site.url, PHONE);
  const second = await openApp(context, site.url, PHONE);
  await second.evaluate(() => window.abacor.session.paste('1+2'));
  await first.keyboard.press('F12');
  assert.strictEqual(await scheme(first), 'solarized-light');
  await second.waitForFunction(() => document.documentElement.dataset.scheme === 'solarized-light', { timeout: 10000 });
  assert.strictEqual(await second.evaluate(() => window.abacor.snapshot.formula), '1+2', 'the second tab keeps its formula');
  await second.evaluate(() => window.abacor.session.press('equals'));
  // The second tab goes to the background: it saves.
  await second.evaluate(() => window.abacor.session.save());
  assert.strictEqual(await calculates(second), '42');
  await second.evaluate(() => window.abacor.session.save());
  await second.close();

  const third = await openApp(context, site.url, PHONE);
  assert.strictEqual(await scheme(third), 'solarized-light');
  await context.close();
});
