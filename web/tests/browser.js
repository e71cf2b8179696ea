// Starts Debian's chromium headless through puppeteer-core and the build's static server.
'use strict';
const { execFileSync, spawn } = require('node:child_process');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const TABLET = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

async function launch() {
  const args = ['--headless=new', '--disable-gpu'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), args, protocolTimeout: 180000 });
}

// A static server over build-web/ (or another folder) on that port.
async function serve(port, folder = path.join(root, 'build-web')) {
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', folder], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try { await fetch(url); return { url, close: () => server.kill() }; } catch (e) { await new Promise((r) => setTimeout(r, 100)); }
  }
  server.kill();
  throw new Error('the server did not start');
}

async function openApp(browser, url, viewport) {
  const page = await browser.newPage();
  await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForSelector('body[data-ready="1"]', { timeout: 120000 });
  return page;
}

async function tapKey(page, id) {
  const box = await (await page.$(`button[data-action="${id}"]`)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

module.exports = { root, PHONE, TABLET, launch, serve, openApp, tapKey };
