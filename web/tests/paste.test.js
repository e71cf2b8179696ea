// The browser's paste event on the page: the text goes through the core's reader.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { PHONE, launch, serve, openApp, tapKey } = require('./browser.js');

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

// A paste event as the browser fires it for Ctrl+V or the context menu, with text/plain;
// whether the page took it over.
const paste = (page, text) => page.evaluate((t) => {
  const data = new DataTransfer();
  data.setData('text/plain', t);
  const event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
  document.body.dispatchEvent(event);
  return event.defaultPrevented;
}, text);
const shown = (page) => page.evaluate(() => {
  const s = window.abacor.session.snapshot();
  const callout = document.getElementById('callout');
  return { formula: s.formula, caret: s.caret, maxCaret: s.maxCaret, callout: callout.hidden ? null : callout.textContent, cells: document.querySelectorAll('#cells .cell').length };
});

test('a pasted text is read by the core and inserted at the caret as one edit; an unreadable one changes nothing', async () => {
  const context = await browser.createBrowserContext();
  const page = await openApp(context, server.url, PHONE);
  await page.evaluate(() => { if (!document.getElementById('notes').hidden) document.getElementById('notes-ok').click(); });
  for (const id of ['digit7', 'opAdd']) await tapKey(page, id);

  assert.strictEqual(await paste(page, '12*3'), true);
  let now = await shown(page);
  assert.deepStrictEqual([now.formula, now.caret, now.maxCaret, now.callout, now.cells], ['7+12×3', 6, 6, null, 6]);

  const before = now;
  assert.strictEqual(await paste(page, '2+sine'), true);
  now = await shown(page);
  assert.deepStrictEqual([now.formula, now.caret, now.cells], [before.formula, before.caret, before.cells]);
  assert.strictEqual(now.callout, 'Unknown name "sine" at column 3.');

  await tapKey(page, 'equals');
  assert.strictEqual(await page.$eval('#digits', (e) => e.textContent), '43');
  await context.close();
});
