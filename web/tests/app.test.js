// The web app end to end in headless chromium, on a phone and a tablet with touch.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { PHONE, TABLET, openApp, tapKey, siteForTests } = require('./browser.js');

const site = siteForTests();

// Each case in a fresh profile: its own storage and service worker.
async function fresh(viewport) {
  const context = await site.browser.createBrowserContext();
  const page = await openApp(context, site.url, viewport);
  return { context, page };
}
const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const dismissNotes = (page) => page.evaluate(() => { const ok = document.getElementById('notes-ok'); if (!document.getElementById('notes').hidden) ok.click(); });

for (const [device, viewport] of [['phone', PHONE], ['tablet', TABLET]]) {
  test(`${device}: taps on 2+3×4 = show 14, and the page fits without scrolling`, async () => {
    const { context, page } = await fresh(viewport);
    await dismissNotes(page);
    for (const id of ['digit2', 'opAdd', 'digit3', 'opMultiply', 'digit4', 'equals']) await tapKey(page, id);
    assert.strictEqual(await text(page, '#digits'), '14');
    const fits = await page.evaluate(() => document.documentElement.scrollHeight <= innerHeight && document.documentElement.scrollWidth <= innerWidth);
    assert.ok(fits);
    assert.strictEqual(await page.$eval('button[data-action="digit7"]', (b) => b.getAttribute('aria-label')), 'seven');
    await context.close();
  });
}

test('a long press on a format key opens the digits slider; a short tap does not', async () => {
  const { context, page } = await fresh(PHONE);
  await dismissNotes(page);
  await tapKey(page, 'rdfFix');
  assert.strictEqual(await page.$eval('#popup', (e) => e.hidden), true);
  const box = await (await page.$('button[data-action="rdfSci"]')).boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  await page.touchscreen.touchStart(x, y);
  await new Promise((r) => setTimeout(r, 600));
  await page.touchscreen.touchEnd();
  assert.strictEqual(await page.$eval('#popup', (e) => e.hidden), false);
  assert.ok((await text(page, '#popup-label')).length > 0);
  assert.strictEqual(await page.$eval('#popup-slider', (e) => e.type), 'range');
  await context.close();
});

test('F12 and the "…" key switch the scheme, and the choice survives a reload', async () => {
  const { context, page } = await fresh(TABLET);
  await dismissNotes(page);
  const scheme = () => page.evaluate(() => document.documentElement.dataset.scheme);
  assert.strictEqual(await scheme(), 'solarized-dark');
  await page.keyboard.press('F12');
  assert.strictEqual(await scheme(), 'solarized-light');
  await tapKey(page, 'showSettings');
  assert.strictEqual(await scheme(), 'solarized-dark');
  await page.keyboard.press('F12');
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  assert.strictEqual(await scheme(), 'solarized-light');
  await context.close();
});

test('offline, a reload is served by the service worker and the calculator works', async () => {
  const { context, page } = await fresh(PHONE);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  await dismissNotes(page);
  await page.keyboard.type('6*7');
  await page.keyboard.press('Enter');
  assert.strictEqual(await text(page, '#digits'), '42');
  await page.setOfflineMode(false);
  await context.close();
});

test('a tap on a token puts the caret before it; paste goes through the reader', async () => {
  const { context, page } = await fresh(PHONE);
  await dismissNotes(page);
  await page.evaluate(() => window.abacor.session.paste('12+34'));
  const cells = await page.$$('#cells .cell');
  assert.strictEqual(cells.length, await page.evaluate(() => window.abacor.snapshot.cells.length), 'a cell per token, the caret apart');
  const box = await cells[1].boundingBox();
  await page.touchscreen.tap(box.x + 2, box.y + box.height / 2);
  assert.strictEqual(await page.evaluate(() => window.abacor.snapshot.caret), 1);
  const caret = await (await page.$('#caret')).boundingBox();
  assert.ok(Math.abs(caret.x - box.x) < 1, `the caret stands at the cell (${caret.x} vs ${box.x})`);
  await context.close();
});

test('the callout of a paste that cannot be read stays under its token through a resize and closes on the next key', async () => {
  const { context, page } = await fresh(PHONE);
  await dismissNotes(page);
  await page.evaluate(() => window.abacor.session.paste('12+34'));
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'sine(3');
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  });
  const arrowTip = () => page.evaluate(() => {
    const r = document.getElementById('callout-arrow').getBoundingClientRect();
    return document.getElementById('callout').hidden ? null : r.left + r.width / 2;
  });
  const caretX = () => page.evaluate(() => document.getElementById('caret').getBoundingClientRect().left);
  assert.ok(Math.abs((await arrowTip()) - (await caretX())) < 20);
  await page.evaluate(() => { window.resized = new Promise((r) => addEventListener('resize', () => requestAnimationFrame(r), { once: true })); });
  await page.setViewport({ ...PHONE, width: 360 });
  await page.evaluate(() => window.resized);
  const tip = await arrowTip();
  assert.notStrictEqual(tip, null, 'the callout stays');
  assert.ok(Math.abs(tip - (await caretX())) < 20, `under its token (${tip} vs ${await caretX()})`);
  assert.strictEqual(await text(page, '#callout-text'), 'Unknown name "sine" at column 1.');
  await tapKey(page, 'digit5');
  assert.strictEqual(await arrowTip(), null);
  await context.close();
});

test('a drag scrolls the formula line, a throw ends on a whole column, and a tap after it places the caret', async () => {
  const { context, page } = await fresh(PHONE);
  await dismissNotes(page);
  await page.evaluate(() => window.abacor.session.paste(Array(40).fill('12').join('+')));
  const scroll = () => page.evaluate(() => window.abacor.formula.scroll);
  const c = await page.evaluate(() => window.abacor.formula.c);
  const end = await scroll();
  const max = await page.evaluate(() => window.abacor.formula.maxScroll());
  assert.ok(end > 0 && (end % c === 0 || end === max), `the caret at the end is in view (${end}, c ${c}, max ${max})`);
  const line = await (await page.$('#formula')).boundingBox();
  const y = line.y + line.height / 2;
  // A move within the drag threshold does nothing; a fast drag to the right throws the line back.
  await page.touchscreen.touchStart(line.x + 100, y);
  await page.touchscreen.touchMove(line.x + 106, y);
  assert.strictEqual(await scroll(), end);
  for (let x = 120; x <= 300; x += 30) await page.touchscreen.touchMove(line.x + x, y);
  await page.touchscreen.touchEnd();
  await page.waitForFunction(() => window.abacor.formula.animation === 0, { timeout: 10000 });
  const thrown = await scroll();
  assert.ok(thrown < end - 190, `the line moved past the drag (${end} → ${thrown})`);
  assert.strictEqual(thrown % c, 0, 'on a whole column');
  const cell = await (await page.$('#cells .cell[data-index="3"]')).boundingBox();
  if (cell.x > line.x) {
    await page.touchscreen.tap(cell.x + 1, y);
    assert.strictEqual(await page.evaluate(() => window.abacor.snapshot.caret), 3);
  }
  await context.close();
});

test('the trig keys take the smaller labels of hyp, the selected radio key its outlined skin', async () => {
  const { context, page } = await fresh(PHONE);
  await dismissNotes(page);
  const size = (id) => page.$eval(`button[data-action="${id}"]`, (b) => parseFloat(getComputedStyle(b).fontSize));
  const plain = await size('funSin');
  await tapKey(page, 'toggleHyperbolicTrigMode');
  assert.strictEqual(await page.$eval('button[data-action="funSin"] span', (e) => e.textContent), 'sinh');
  assert.ok((await size('funSin')) < plain);
  await tapKey(page, 'toggleHyperbolicTrigMode');
  assert.strictEqual(await size('funSin'), plain);
  const skin = (id) => page.$eval(`button[data-action="${id}"]`, (b) => getComputedStyle(b).borderImageSource);
  const selected = await page.$eval('button.fun.selected[aria-pressed="true"]', (b) => b.dataset.action);
  const other = selected === 'rdfFix' ? 'rdfSci' : 'rdfFix';
  assert.notStrictEqual(await skin(selected), await skin(other));
  await context.close();
});

// The skins a start makes are kept for the next start, which draws from them; kept skins of
// another atlas or unreadable ones are made again.
test('a start draws the skins an earlier start kept, and makes again the kept ones it cannot use', async () => {
  const { context, page } = await fresh(PHONE);
  await dismissNotes(page);
  const SKINS = ['--skin-main-up', '--skin-del-up', '--skin-fun-up', '--skin-main-down', '--skin-popup'];
  const restart = async () => {
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    await page.waitForFunction(() => document.documentElement.style.getPropertyValue('--skin-popup') !== '');
    return page.evaluate((names) => names.map((n) => document.documentElement.style.getPropertyValue(n)), SKINS);
  };
  await page.waitForFunction(() => localStorage.getItem('abacor/skins') !== null);
  const made = await page.evaluate((names) => names.map((n) => document.documentElement.style.getPropertyValue(n)), SKINS);
  assert.ok(made.every((skin) => skin.startsWith('url(data:image/png;base64,')), made.join());
  assert.deepStrictEqual(await restart(), made);

  const kept = JSON.parse(await page.evaluate(() => localStorage.getItem('abacor/skins')));
  const mainUp = Object.keys(kept.urls).find((key) => kept.urls[key] === made[0]);
  const keep = (value) => page.evaluate((v) => localStorage.setItem('abacor/skins', v), value);
  for (const [what, value] of [
    ['another atlas', { atlas: 'other', urls: { [mainUp]: 'url(data:image/png;base64,AAAA)' } }],
    ['no skin', { atlas: kept.atlas, urls: { [mainUp]: 'url(https://example.com/skin.png)' } }],
    ['unreadable', 'not a record'],
  ]) {
    await keep(typeof value === 'string' ? value : JSON.stringify(value));
    assert.deepStrictEqual(await restart(), made, what);
  }
  await context.close();
});

test('the release notes show on the first visit only, their button skinned in the first frame', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  // The skin as the page becomes ready, before any later task could add it.
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((changes, observer) => {
      if (document.body.dataset.ready !== '1') return;
      window.okSkinAtReady = getComputedStyle(document.getElementById('notes-ok')).borderImageSource;
      observer.disconnect();
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
  });
  await page.setViewport(PHONE);
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="1"]', { timeout: 120000 });
  assert.match(await page.evaluate(() => window.okSkinAtReady), /^url\("data:image\/png/);
  assert.strictEqual(await page.$eval('#notes', (e) => e.hidden), false);
  assert.strictEqual(await text(page, '#notes-ok'), 'OK');
  await page.tap('#notes-ok');
  assert.strictEqual(await page.$eval('#notes', (e) => e.hidden), true);
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]');
  assert.strictEqual(await page.$eval('#notes', (e) => e.hidden), true);
  await context.close();
});

test('a browser that refuses storage still runs in memory', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
  });
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="1"]');
  await dismissNotes(page);
  await page.keyboard.type('2*512');
  await page.keyboard.press('Enter');
  assert.strictEqual(await text(page, '#digits'), '1024');
  await context.close();
});
