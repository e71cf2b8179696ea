// Starts Debian's chromium headless through puppeteer-core and the build's static server.
'use strict';
const { execFileSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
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

// A static server over build-web/ (or another folder); port 0 takes a free one (the port
// the server reports), so that cases in parallel and other servers on the machine never meet.
async function serve(port, directory = path.join(root, 'build-web')) {
  const server = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', directory], { stdio: ['ignore', 'pipe', 'ignore'] });
  let output = '';
  server.stdout.on('data', (chunk) => { output += chunk; });
  for (let i = 0; i < 100; ++i) {
    const bound = /port (\d+)/.exec(output);
    if (bound) {
      const url = `http://127.0.0.1:${bound[1]}/`;
      try { await fetch(url); return { url, close: () => server.kill() }; } catch (e) { /* not yet listening */ }
    }
    await new Promise((r) => setTimeout(r, 100));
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

// A slot holding this JSON record as the desktop writes it, as the page keeps it (base64).
function slotText(json) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'abacor-web-slot-'));
  try {
    const file = path.join(folder, 'record.slot');
    execFileSync('python3', [path.join(root, 'tests', 'desktop', 'e2e', 'write-slot.py'), file, json]);
    return fs.readFileSync(file).toString('base64');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// One browser and one server over build-web/ for the cases of a test file, started before its
// first case and stopped after its last: the cases open contexts of site.browser on site.url.
function siteForTests() {
  const site = {};
  test.before(async () => {
    site.server = await serve(0);
    site.url = site.server.url;
    site.browser = await launch();
  });
  test.after(async () => {
    await site.browser.close();
    site.server.close();
  });
  return site;
}

module.exports = { root, PHONE, TABLET, launch, serve, openApp, tapKey, slotText, siteForTests };
