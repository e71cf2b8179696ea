// Screenshots of a phone (upright and on its side) and a tablet in both colour schemes, into docs/.
'use strict';
const path = require('node:path');
const { root, PHONE, TABLET, launch, serve, openApp, tapKey } = require('./tests/browser.js');

(async () => {
  const server = await serve(Number(process.env.ABACOR_WEB_PORT || 0));
  const browser = await launch();
  try {
    const LANDSCAPE = { ...PHONE, width: PHONE.height, height: PHONE.width };
    for (const [name, viewport] of [['phone', PHONE], ['phone-landscape', LANDSCAPE], ['tablet', TABLET]]) {
      const context = await browser.createBrowserContext();
      const page = await openApp(context, server.url, viewport);
      await page.evaluate(() => { if (window.abacor.snapshot.releaseNotes) document.getElementById('notes-ok').click(); });
      await page.evaluate(() => { window.abacor.session.paste('sin(30)+2^10/3'); window.abacor.session.press('equals'); window.abacor.session.paste('pi*e'); });
      for (const scheme of ['dark', 'light']) {
        await page.screenshot({ path: path.join(root, 'docs', `web-${name}-${scheme}.png`) });
        if (scheme === 'dark') await tapKey(page, 'showSettings');
      }
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
})();
