// The drills from a disk: each single/NAME.html runs when opened as a
// file:// URL, loading nothing beside itself; a served page opened so says
// where to go instead of sitting on "Loading…".
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import {
  canvasPicture,
  differencesAtCentres,
  launchBrowser,
  openProgram,
  programs,
  replayPicture,
  typeKeys,
  webOut,
} from './support.mjs';

const single = `${pathToFileURL(path.join(webOut, 'single'))}/`;

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

describe('single-file drills', () => {
  const sessions = [
    ['circles', ''],
    ['triangles', ''],
    ['equations', '1{wait 1}+5x'],
    ['conversions', ' 2'],
    ['algebra', '{Enter}q{Enter}'],
  ];
  test('there is one for every drill', () => {
    for (const program of programs) {
      assert.ok(fs.existsSync(path.join(webOut, 'single', `${program}.html`)), program);
    }
  });

  for (const [program, keys] of sessions) {
    test(`${program} runs from a file`, async () => {
      const { page, requests, errors } = await openProgram(browser.context, single, program);
      await typeKeys(page, keys);
      const diff = differencesAtCentres(await canvasPicture(page), replayPicture(program, keys));
      assert.equal(diff.count, 0, `${diff.count} pixels differ, the first at ${JSON.stringify(diff.first)}`);
      assert.deepEqual(errors, []);
      const elsewhere = requests.filter((url) =>
        url !== `${single}${program}.html` && !url.startsWith('data:'));
      assert.deepEqual(elsewhere, [], 'nothing loaded beside the file');
      await page.close();
    });
  }

  test('the index of the single files links them', async () => {
    const page = await browser.context.newPage();
    await page.goto(`${single}index.html`);
    const links = await page.$$eval('.drills a', (as) => as.map((a) => a.getAttribute('href')));
    assert.ok(links.length >= 1);
    for (const link of links) assert.ok(fs.existsSync(path.join(webOut, 'single', link)), link);
    await page.close();
  });
});

describe('a served page opened from a disk', () => {
  test('says to open its single file instead', async () => {
    const page = await browser.context.newPage();
    await page.goto(pathToFileURL(path.join(webOut, 'equations.html')).href);
    await page.waitForFunction(() => document.body.dataset.state === 'failed', null,
      { polling: 20, timeout: 5000 });
    const status = await page.textContent('#status');
    assert.match(status, /single\/equations\.html/);
    assert.doesNotMatch(status, /Loading/);
    assert.equal(await page.getAttribute('#status a', 'href'), 'single/equations.html');
    await page.close();
  });
});
