// The drills on a phone, in Chromium's phone emulation (touch, three device
// pixels per CSS pixel), upright and on its side: everything typed through
// the hidden text field, as the device's keyboard types, and the key bar.
// The canvas must show what the replay tool shows for the same keys.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  canvasPicture,
  differencesAtCentres,
  launchBrowser,
  openProgram,
  replayPicture,
  settled,
  startServer,
} from './support.mjs';

let server;

before(async () => {
  server = await startServer();
});

after(async () => {
  await server?.close();
});

async function assertReplayShows(page, program, keys) {
  const diff = differencesAtCentres(await canvasPicture(page), replayPicture(program, keys));
  assert.equal(diff.count, 0, `${program} after ${JSON.stringify(keys)}: ${diff.count} pixels differ, ` +
    `the first at ${JSON.stringify(diff.first)}`);
}

// What the device's keyboard types arrives as input events without key
// events: insertText gives just that.
async function typeOnDevice(page, text) {
  await page.keyboard.insertText(text);
  await settled(page);
}

async function tapKey(page, key) {
  await page.tap(`#keybar [data-key="${key}"]`);
  await settled(page);
}

for (const [width, height] of [[390, 844], [844, 390]]) {
  describe(`a phone at ${width}x${height}`, () => {
    // A phone of its own for each way up: turning an emulated phone keeps
    // the zoom of the other way.
    let browser;
    before(async () => {
      browser = await launchBrowser({ viewport: { width, height }, hasTouch: true, isMobile: true,
        deviceScaleFactor: 3 });
    });
    after(async () => {
      await browser?.close();
    });

    const open = (program) => openProgram(browser.context, server.base, program);

    test('the text field has the focus, the key bar and the whole picture are in view', async () => {
      const { page } = await open('algebra');
      const view = await page.evaluate(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const field = document.getElementById('typing');
        return {
          focused: document.activeElement.id,
          fieldFont: parseFloat(getComputedStyle(field).fontSize),
          fieldSettings: ['autocomplete', 'autocorrect', 'autocapitalize', 'spellcheck'].map((name) =>
            field.getAttribute(name)),
          scale: window.visualViewport.scale,
          canvas: box('screen').toJSON(),
          keys: box('keybar').toJSON(),
          width: window.innerWidth,
          height: window.innerHeight,
        };
      });
      assert.equal(view.focused, 'typing');
      assert.ok(view.fieldFont >= 16, 'a field font too small to make the phone zoom');
      assert.deepEqual(view.fieldSettings, ['off', 'off', 'off', 'false']);
      assert.equal(view.scale, 1);
      for (const box of [view.canvas, view.keys]) {
        const inView = box.left >= 0 && box.top >= 0 && box.right <= view.width + 0.5 &&
          box.bottom <= view.height + 0.5;
        assert.ok(inView, `in view: ${JSON.stringify(box)}`);
      }
      const apart = view.canvas.bottom <= view.keys.top + 0.5 || view.canvas.right <= view.keys.left + 0.5;
      assert.ok(apart, 'the keys beside or below the picture, not over it');
      await page.close();
    });

    test('a whole algebra problem, solved and the next one asked for', async () => {
      const { page, errors } = await open('algebra');
      await tapKey(page, 'Enter');
      await typeOnDevice(page, '+6xy');
      await tapKey(page, 'Enter');
      await assertReplayShows(page, 'algebra', '{Enter}+6xy{Enter}');
      await typeOnDevice(page, 'y');
      await assertReplayShows(page, 'algebra', '{Enter}+6xy{Enter}y');
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('an equations step, with the key bar\'s editing keys, Shift and Caps Lock', async () => {
      const { page } = await open('equations');
      await typeOnDevice(page, '1');
      await page.clock.runFor(1000);
      await settled(page);
      // The phone's auto-capitalised "X" types as the x key: Caps Lock, on
      // here, gives the capital. Shift for one key gives the small letter.
      await typeOnDevice(page, 'X');
      await tapKey(page, 'Shift');
      assert.equal(await page.getAttribute('#keybar [data-key="Shift"]', 'aria-pressed'), 'true');
      await typeOnDevice(page, 'yz');
      assert.equal(await page.getAttribute('#keybar [data-key="Shift"]', 'aria-pressed'), 'false');
      assert.equal(await page.getAttribute('#keybar [data-key="CapsLock"]', 'aria-pressed'), 'true');
      await tapKey(page, 'CapsLock');
      assert.equal(await page.getAttribute('#keybar [data-key="CapsLock"]', 'aria-pressed'), 'false');
      await typeOnDevice(page, 'w');
      for (const key of ['ArrowLeft', 'Backspace', 'ArrowRight']) await tapKey(page, key);
      await assertReplayShows(page, 'equations', '1{wait 1}xYz{CapsLock}w{Left}{Backspace}{Right}');
      await tapKey(page, 'Escape');
      await tapKey(page, 'CapsLock');
      await typeOnDevice(page, 'c');
      await tapKey(page, 'Enter');
      // The step is solved: "C" combines the like terms.
      await assertReplayShows(page, 'equations',
        '1{wait 1}xYz{CapsLock}w{Left}{Backspace}{Right}{Esc}{CapsLock}c{Enter}');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'typing', 'the keyboard stays up');
      await page.close();
    });

    test('composed text arrives when the composition ends, once', async () => {
      const { page } = await open('equations');
      await page.evaluate(() => {
        const field = document.getElementById('typing');
        field.dispatchEvent(new CompositionEvent('compositionstart', { data: '' }));
        field.dispatchEvent(new InputEvent('input',
          { inputType: 'insertCompositionText', data: '1', isComposing: true }));
      });
      await settled(page);
      await assertReplayShows(page, 'equations', '');
      await page.evaluate(() => {
        const field = document.getElementById('typing');
        field.dispatchEvent(new CompositionEvent('compositionend', { data: '1' }));
      });
      await settled(page);
      await page.clock.runFor(1000);
      await settled(page);
      await assertReplayShows(page, 'equations', '1{wait 1}');
      await page.close();
    });
  });
}
