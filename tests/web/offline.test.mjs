// The pages without a network: the service worker keeps them from the first
// visit, from whatever path they are served, and takes a file changed on
// the server at the next load. The pages can be installed as an app.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  canvasPicture,
  decodePng,
  differencesAtCentres,
  launchBrowser,
  openProgram,
  replayPicture,
  settled,
  startServer,
  typeKeys,
  webOut,
} from './support.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

// Until the service worker runs, with every file kept.
async function keptForOffline(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { polling: 50 });
}

async function assertReplayShows(page, program, keys) {
  const diff = differencesAtCentres(await canvasPicture(page), replayPicture(program, keys));
  assert.equal(diff.count, 0, `${program} after ${JSON.stringify(keys)}: ${diff.count} pixels differ`);
}

describe('offline', () => {
  for (const prefix of ['/drills/', '/school/maths/']) {
    test(`a drill visited once at ${prefix} runs with the server gone`, async () => {
      const server = await startServer(prefix);
      const { page } = await openProgram(browser.context, server.base, 'equations');
      await keptForOffline(page);
      await server.close();
      await page.reload();
      await page.waitForFunction(() => document.body.dataset.state === 'running', null, { polling: 20 });
      await settled(page);
      await typeKeys(page, '1{wait 1}');
      await assertReplayShows(page, 'equations', '1{wait 1}');
      // Another drill was kept on the same visit.
      await page.goto(`${server.base}algebra.html`);
      await page.waitForFunction(() => document.body.dataset.state === 'running', null, { polling: 20 });
      await settled(page);
      await assertReplayShows(page, 'algebra', '');
      await page.close();
    });
  }

  test('a file changed on the server is taken at the next load', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'drills-pages-'));
    fs.cpSync(webOut, copy, { recursive: true });
    const server = await startServer('/update/', copy);
    try {
      const { page } = await openProgram(browser.context, server.base, 'equations');
      await keptForOffline(page);
      const file = path.join(copy, 'equations.html');
      const changed = fs.readFileSync(file, 'utf8').replace('<h1>Equations</h1>', '<h1>Equations, new</h1>');
      fs.writeFileSync(file, changed);
      await page.reload();
      assert.equal(await page.textContent('h1'), 'Equations, new');
      await page.close();
    } finally {
      await server.close();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });
});

describe('installing', () => {
  test('the index and each drill page can be installed, with icons at 192 and 512 pixels', async () => {
    const server = await startServer();
    try {
      for (const name of ['index', 'equations', 'algebra']) {
        const page = await browser.context.newPage();
        await page.goto(`${server.base}${name}.html`);
        await keptForOffline(page);
        const session = await browser.context.newCDPSession(page);
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, [], `${name} installs`);
        const href = await page.getAttribute('link[rel=manifest]', 'href');
        const manifest = JSON.parse(fs.readFileSync(path.join(webOut, href), 'utf8'));
        assert.equal(manifest.display, 'standalone');
        assert.equal(manifest.orientation, 'landscape');
        assert.equal(manifest.start_url, name === 'index' ? 'index.html' : `${name}.html`);
        for (const icon of manifest.icons) {
          const picture = decodePng(fs.readFileSync(path.join(webOut, icon.src)));
          assert.equal(`${picture.width}x${picture.height}`, icon.sizes);
        }
        assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
        await page.close();
      }
    } finally {
      await server.close();
    }
  });
});
