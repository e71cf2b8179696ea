// Figures of the web app in headless chromium, each beside its peer from the same run:
// first load to an interactive keypad vs an empty page from the same server, a reload served
// by the service worker, tap → painted frame (also with a 200-token formula), and the gzip
// transfer of a first load.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { root, PHONE, launch, serve, openApp, tapKey } = require('./tests/browser.js');

const RUNS = 5;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

async function loadTime(context, url, ready) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const start = Date.now();
  await page.goto(url);
  await page.waitForSelector(ready, { timeout: 120000 });
  return { page, ms: Date.now() - start };
}

// The time from a tap's pointerdown to the next frame painted after the core's answer.
async function tapToFrame(page, id) {
  const times = [];
  for (let i = 0; i < 15; ++i) {
    await page.evaluate((action) => {
      window.__tap = new Promise((resolve) => {
        const button = document.querySelector(`button[data-action="${action}"]`);
        button.addEventListener('pointerup', (e) => {
          const t0 = e.timeStamp;
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0), 0));
        }, { once: true });
      });
    }, id);
    await tapKey(page, id);
    times.push(await page.evaluate(() => window.__tap));
  }
  return median(times);
}

(async () => {
  const server = await serve(Number(process.env.ABACOR_WEB_PORT || 8629));
  fs.writeFileSync(path.join(root, 'build-web', 'empty.html'), '<!doctype html><title>empty</title><body data-ready="1">');
  const browser = await launch();
  try {
    const empty = [], first = [], reload = [];
    for (let i = 0; i < RUNS; ++i) {
      const context = await browser.createBrowserContext();
      const e = await loadTime(context, server.url + 'empty.html', 'body[data-ready="1"]');
      empty.push(e.ms);
      const f = await loadTime(context, server.url, 'body[data-ready="1"]');
      first.push(f.ms);
      await f.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
      const start = Date.now();
      await f.page.reload();
      await f.page.waitForSelector('body[data-ready="1"]');
      reload.push(Date.now() - start);
      await context.close();
    }
    console.log(`empty page load        ${median(empty)} ms (median of ${RUNS})`);
    console.log(`first load to keypad   ${median(first)} ms = ${(median(first) / median(empty)).toFixed(2)}× the empty page`);
    console.log(`reload (service worker) ${median(reload)} ms = ${(median(reload) / median(empty)).toFixed(2)}× the empty page`);

    const context = await browser.createBrowserContext();
    const page = await openApp(context, server.url, PHONE);
    await page.evaluate(() => { if (window.abacor.snapshot.releaseNotes) window.abacor.session.closeReleaseNotes(); });
    console.log(`tap → frame            ${(await tapToFrame(page, 'moveCaretLeft')).toFixed(1)} ms (median; an empty formula)`);
    await page.evaluate(() => { window.abacor.session.paste(Array(100).fill('1').join('+')); });
    const tokens = await page.evaluate(() => window.abacor.snapshot.cells.length);
    console.log(`tap → frame            ${(await tapToFrame(page, 'moveCaretLeft')).toFixed(1)} ms (median; ${tokens} tokens)`);
    await context.close();

    let gzip = 0;
    const files = JSON.parse(/FILES = (\[.*\]);/.exec(fs.readFileSync(path.join(root, 'build-web', 'sw.js'), 'utf8'))[1]);
    for (const file of files.filter((f) => f !== './')) {
      gzip += zlib.gzipSync(fs.readFileSync(path.join(root, 'build-web', file)), { level: 9 }).length;
    }
    console.log(`first-load transfer    ${Math.round(gzip / 1024)} KB gzip (every file the service worker caches)`);
  } finally {
    fs.rmSync(path.join(root, 'build-web', 'empty.html'), { force: true });
    await browser.close();
    server.close();
  }
})();
