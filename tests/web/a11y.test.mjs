// An automated accessibility check (axe-core) of the index and of every drill
// page, the latter also with the key bar and the screen's text showing.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import { launchBrowser, programs, startServer } from './support.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let server;
let browser;

before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A drill page on the real clock, which axe needs for its own timers.
async function openDrill(program) {
  const page = await browser.context.newPage();
  await page.goto(`${server.base}${program}.html`);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { polling: 20 });
  return page;
}

async function violations(page) {
  await page.addScriptTag({ path: axePath });
  const found = await page.evaluate(async () => (await axe.run(document)).violations);
  return found.map((v) => `${v.id}: ${v.help} (${v.nodes.map((node) => node.target.join(' ')).join(', ')})`);
}

test('the index', async () => {
  const page = await browser.context.newPage();
  await page.goto(`${server.base}index.html`);
  assert.deepEqual(await violations(page), []);
  await page.close();
});

for (const program of programs) {
  test(`the ${program} page`, async () => {
    const page = await openDrill(program);
    assert.deepEqual(await violations(page), []);
    await page.close();
  });
}

test('a drill page with the key bar and the screen\'s text showing', async () => {
  const page = await openDrill('equations');
  await page.dispatchEvent('#stage', 'pointerdown', { pointerType: 'touch' });
  await page.click('#read');
  assert.equal(await page.isVisible('#keybar'), true);
  assert.equal(await page.isVisible('#reading'), true);
  assert.deepEqual(await violations(page), []);
  await page.close();
});
