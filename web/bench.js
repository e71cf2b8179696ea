// Figures of the web app in headless chromium, each beside its peer from the same run:
// first load to an interactive keypad vs an empty page from the same server, a reload served
// by the service worker, tap → painted frame (also with a 200-token formula), and the gzip
// transfer of a first load.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { root, PHONE, launch, serve, openApp } = require('./tests/browser.js');

const RUNS = 9;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

async function loadTime(context, url, ready) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const start = Date.now();
  await page.goto(url);
  await page.waitForSelector(ready, { timeout: 120000 });
  return { page, ms: Date.now() - start };
}

// The time from a tap's pointerup to the frame painted after the page's answer, three ways:
// from the input's time stamp and from the moment the page receives it, each to the end of the
// next frame (requestAnimationFrame after the input, then a message, which runs once that
// frame's style, layout and paint are done); and the Event Timing API's duration of the
// pointerup (input to the next paint, in 8 ms steps; taps under 16 ms are not reported).
// The peer is a page whose button changes its text on the tap: what the browser alone costs.
const TAPS = 21;
async function tapToFrame(page, selector) {
  await page.evaluate(() => {
    window.__events = [];
    if (!window.__observer) {
      window.__observer = new PerformanceObserver((list) => {
        for (const e of list.getEntries()) if (e.name === 'pointerup') window.__events.push(e.duration);
      });
      window.__observer.observe({ type: 'event', durationThreshold: 16 });
    }
  });
  const input = [];
  const received = [];
  for (let i = 0; i < TAPS; ++i) {
    await page.evaluate(() => {
      window.__tap = new Promise((resolve) => {
        window.addEventListener('pointerup', (e) => {
          const t0 = e.timeStamp;
          const t1 = performance.now();
          requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => resolve([performance.now() - t0, performance.now() - t1]);
            channel.port2.postMessage(null);
          });
        }, { once: true, capture: true });
      });
    });
    const box = await (await page.$(selector)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    const [fromInput, fromReceipt] = await page.evaluate(() => window.__tap);
    input.push(fromInput);
    received.push(fromReceipt);
  }
  await new Promise((r) => setTimeout(r, 300));
  const slow = await page.evaluate(() => window.__events);
  // The unreported taps took under 16 ms; the median is the middle of all taps.
  const eventMedian = median([...slow, ...Array(Math.max(0, TAPS - slow.length)).fill(0)]);
  return { input: median(input), received: median(received), slow: slow.length, event: eventMedian === 0 ? '< 16' : String(eventMedian) };
}

const tapLine = (r, peer, what) =>
  `tap → frame            ${r.received.toFixed(1)} ms from the page's receipt (peer ${peer.received.toFixed(1)} ms), ` +
  `${r.input.toFixed(1)} ms from the input (peer ${peer.input.toFixed(1)} ms = ${(r.input / peer.input).toFixed(2)}×); ` +
  `Event Timing median ${r.event} ms, ${r.slow} of ${TAPS} over 16 ms (median of ${TAPS}; ${what})`;

(async () => {
  const server = await serve(Number(process.env.ABACOR_WEB_PORT || 0));
  fs.writeFileSync(path.join(root, 'build-web', 'empty.html'), '<!doctype html><title>empty</title><body data-ready="1">');
  fs.writeFileSync(path.join(root, 'build-web', 'tap.html'),
    '<!doctype html><meta name="viewport" content="width=device-width"><button id="key" style="width:80px;height:80px;touch-action:none" onpointerup="this.textContent=Math.random()">1</button>');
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
    const plain = await context.newPage();
    await plain.setViewport(PHONE);
    await plain.goto(server.url + 'tap.html');
    const peer = await tapToFrame(plain, '#key');
    console.log(`tap → frame (peer)     ${peer.received.toFixed(1)} ms from the page's receipt, ${peer.input.toFixed(1)} ms from the input; Event Timing median ${peer.event} ms`);
    const page = await openApp(context, server.url, PHONE);
    await page.evaluate(() => { if (window.abacor.snapshot.releaseNotes) window.abacor.session.closeReleaseNotes(); });
    console.log(tapLine(await tapToFrame(page, 'button[data-action="digit1"]'), peer, 'typing digits into an empty formula'));
    await page.evaluate(() => { window.abacor.session.paste(Array(100).fill('1').join('+')); });
    const tokens = await page.evaluate(() => window.abacor.snapshot.cells.length);
    console.log(tapLine(await tapToFrame(page, 'button[data-action="moveCaretLeft"]'), peer, `moving the caret in ${tokens} tokens`));
    await context.close();

    let gzip = 0;
    const files = JSON.parse(/FILES = (\[.*\]);/.exec(fs.readFileSync(path.join(root, 'build-web', 'sw.js'), 'utf8'))[1]);
    for (const file of files.filter((f) => f !== './')) {
      gzip += zlib.gzipSync(fs.readFileSync(path.join(root, 'build-web', file)), { level: 9 }).length;
    }
    console.log(`first-load transfer    ${Math.round(gzip / 1024)} KB gzip (every file the service worker caches)`);
  } finally {
    for (const page of ['empty.html', 'tap.html']) fs.rmSync(path.join(root, 'build-web', page), { force: true });
    await browser.close();
    server.close();
  }
})();
