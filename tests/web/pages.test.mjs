// The drills' web pages in headless Chromium: the index, the canvas's
// layout, and sessions typed into equations and algebra, whose canvas must
// show what the replay tool shows for the same keys, scaled as the page
// scales it. The page's clock stands still except where a key script waits,
// so a pause can only end early through a key.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  canvasPicture,
  decodePng,
  differences,
  launchBrowser,
  openProgram,
  replayPicture,
  scaleNearest,
  settled,
  startServer,
  typeKeys,
  webOut,
} from './support.mjs';

// The drills as the build lists them, one line each: name, title, screen
// and summary, separated by tabs.
const drills = fs.readFileSync(process.env.DRILLS_PROGRAMS, 'utf8').trimEnd().split('\n')
  .map((line) => line.split('\t'));
const programs = drills.map(([program]) => program);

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

function onlyFromItsFolder(requests) {
  const outside = requests.filter((url) => !url.startsWith(server.base));
  assert.deepEqual(outside, [], 'the page loads nothing from outside its own folder');
}

// Types `keys` into a fresh page of `program` and compares its canvas with
// the replay tool's picture after the same keys.
async function expectSameScreen(program, keys) {
  const { page, requests, errors } = await openProgram(browser.context, server.base, program);
  try {
    await typeKeys(page, keys);
    const actual = await canvasPicture(page);
    const expected = scaleNearest(replayPicture(program, keys), actual.width, actual.height);
    const diff = differences(actual, expected);
    assert.equal(diff.count, 0, `${program} after ${JSON.stringify(keys)}: ${diff.count} pixels differ, ` +
      `the first at ${JSON.stringify(diff.first)}`);
    assert.deepEqual(errors, []);
    onlyFromItsFolder(requests);
    return page;
  } finally {
    await page.close();
  }
}

describe('index page', () => {
  test('links every drill with a picture of its first screen', async () => {
    const page = await browser.context.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(`${server.base}index.html`);
    const links = await page.$$eval('.drills li', (items) => items.map((item) => ({
      href: item.querySelector('a').getAttribute('href'),
      picture: item.querySelector('img').getAttribute('src'),
      loaded: item.querySelector('img').naturalWidth,
      name: item.querySelector('.name').textContent,
    })));
    assert.deepEqual(links.map((drill) => drill.href), programs.map((program) => `${program}.html`));
    for (const drill of links) {
      const program = drill.href.replace('.html', '');
      assert.equal(drill.picture, `${program}.png`);
      assert.equal(drill.loaded, 640, `${drill.picture} loads`);
      const first = decodePng(fs.readFileSync(path.join(webOut, drill.picture)));
      assert.deepEqual(first.rgb, replayPicture(program, '').rgb, `${drill.picture} is the first screen`);
    }
    onlyFromItsFolder(requests);
    await page.close();
  });

  test('each page is titled with its drill', async () => {
    const page = await browser.context.newPage();
    for (const [program, title] of drills) {
      await page.goto(`${server.base}${program}.html`);
      assert.match(await page.title(), new RegExp(`^${title}\\b`));
    }
    await page.close();
  });
});

describe('canvas layout', () => {
  // Viewport -> picture: the largest whole multiple of 640x480 that fits
  // below the page's bar, or 4:3 shrunk to fit when not even 640x480 does.
  const cases = [
    { viewport: [1300, 1100], picture: [1280, 960] },
    { viewport: [900, 700], picture: [640, 480] },
    { viewport: [2000, 1600], picture: [1920, 1440] },
    { viewport: [3000, 1100], picture: [1280, 960] },
  ];
  // The canvas follows the window at its next frame.
  async function canvasSizeAfterResize(page, viewport, fits) {
    await page.setViewportSize({ width: viewport[0], height: viewport[1] });
    await page
      .waitForFunction(fits, null, { polling: 20, timeout: 5000 })
      .catch(() => {});
    return page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const stage = document.getElementById('stage').getBoundingClientRect();
      const shown = canvas.getBoundingClientRect();
      return {
        size: [canvas.width, canvas.height],
        shown: [shown.width, shown.height],
        margins: [shown.left - stage.left, stage.right - shown.right, shown.top - stage.top, stage.bottom - shown.bottom],
      };
    });
  }

  test('keeps 4:3 at whole multiples of 640 pixels, centred', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    for (const { viewport, picture } of cases) {
      const box = await canvasSizeAfterResize(page, viewport, `(() => {
        const canvas = document.getElementById('screen');
        return canvas.width === ${picture[0]} && canvas.height === ${picture[1]};
      })()`);
      assert.deepEqual(box.size, picture, `canvas at ${viewport}`);
      assert.deepEqual(box.shown, picture, `shown at ${viewport}`);
      assert.ok(Math.abs(box.margins[0] - box.margins[1]) <= 1 && Math.abs(box.margins[2] - box.margins[3]) <= 1,
        `centred at ${viewport}: ${box.margins}`);
    }
    const small = await canvasSizeAfterResize(page, [500, 420], "document.getElementById('screen').width < 640");
    const [width, height] = small.size;
    assert.ok(width < 640 && width <= 500 && Math.abs(width * 3 - height * 4) <= 4, `shrunk to 4:3: ${small.size}`);
    // The picture is redrawn at each new size, not left blank or stretched.
    await canvasSizeAfterResize(page, [1300, 1100], "document.getElementById('screen').width === 1280");
    const actual = await canvasPicture(page);
    assert.equal(differences(actual, scaleNearest(replayPicture('equations', ''), 1280, 960)).count, 0);
    await page.close();
  });

  test('what the page shows on screen is the canvas picture', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    const box = await page.locator('#screen').boundingBox();
    const shot = decodePng(await page.screenshot({ clip: box }));
    const expected = scaleNearest(replayPicture('equations', ''), 1280, 960);
    assert.equal(differences(shot, expected).count, 0);
    await page.close();
  });
});

describe('every drill', () => {
  // Text screens of 25 and 43 rows and the graphics screen, each scaled to
  // the same 4:3 picture.
  for (const program of programs) {
    test(`${program} shows its first screen`, async () => {
      await expectSameScreen(program, '');
    });
  }

  test('the full-screen button gives the screen the whole display', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement?.id === 'stage', null, { polling: 20 });
    assert.equal(await page.textContent('#fullscreen'), 'Leave full screen');
    await page.waitForFunction(() => {
      const stage = document.getElementById('stage');
      const canvas = document.getElementById('screen');
      const whole = Math.min(Math.floor(stage.clientWidth / 640), Math.floor(stage.clientHeight / 480));
      return whole >= 1 ? canvas.width === 640 * whole && canvas.height === 480 * whole
                        : Math.abs(canvas.width * 3 - canvas.height * 4) <= 4;
    }, null, { polling: 20, timeout: 5000 });
    // Keys still reach the program, not the button.
    await typeKeys(page, '1{wait 1}');
    const actual = await canvasPicture(page);
    const expected = scaleNearest(replayPicture('equations', '1{wait 1}'), actual.width, actual.height);
    assert.equal(differences(actual, expected).count, 0);
    await page.evaluate(() => document.exitFullscreen());
    await page.close();
  });
});

describe('equations in the browser', () => {
  // The menu's "1" pauses a second before the command screen; {wait 1} lets
  // it pass. The problem dealt depends on the clock, which both sides start
  // at noon.
  const sessions = [
    ['the menu', ''],
    ['a menu choice and the command screen', '1{wait 1}'],
    ['typing a command; Caps Lock on, Shift gives small letters', '1{wait 1}+5xY'],
    ['line editing keys', '1{wait 1}ab{Left}{Left}{Insert}cd{Home}e{End}{Backspace}z{Ctrl+Left}{Ctrl+End}q{Esc}w'],
    ['Caps Lock toggled by its key', '1{wait 1}{CapsLock}xY'],
    ['a wrong command and its message after the pause', '1{wait 1}Q{Enter}{wait 1}'],
    ['a key ends the pause after a wrong command and is the first of the next entry', '1{wait 1}Q{Enter}+'],
    ['Shift alone ends the pause and types nothing', '1{wait 1}Q{Enter}{Shift}'],
    ['keys typed ahead during the pause arrive in order', '1{wait 1}Q{Enter}-4X'],
    ['back to the menu', '1{wait 1}Q{Enter}{wait 1}Q{Enter}{wait 1}Q{Enter}{wait 1}N'],
  ];
  for (const [name, keys] of sessions) {
    test(name, async () => {
      await expectSameScreen('equations', keys);
    });
  }

  test('the entry cursor blinks, shown again at each key', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await typeKeys(page, '1{wait 1}+');
    const shown = scaleNearest(replayPicture('equations', '1{wait 1}+'), 1280, 960);
    const atTime = async (ms) => {
      await page.clock.runFor(ms);
      await settled(page);
      return differences(await canvasPicture(page), shown);
    };
    assert.equal((await atTime(0)).count, 0, 'shown right after a key');
    // Eight frames of 60 a second later it is gone: only the bottom of the
    // cell after the "+" changes (row 16, column 34, 16x38.4 pixels here).
    const hidden = await atTime(140);
    assert.ok(hidden.count > 0 && hidden.count <= 16 * 6, `hidden half of the time: ${hidden.count} pixels`);
    assert.ok(hidden.first.x >= 33 * 16 && hidden.first.x < 34 * 16, `the cursor's column: ${hidden.first.x}`);
    assert.ok(hidden.first.y >= 15 * 38.4 && hidden.first.y < 16 * 38.4, `the cursor's row: ${hidden.first.y}`);
    assert.equal((await atTime(140)).count, 0, 'and back');
    await typeKeys(page, '{Backspace}');
    const afterKey = scaleNearest(replayPicture('equations', '1{wait 1}+{Backspace}'), 1280, 960);
    assert.equal(differences(await canvasPicture(page), afterKey).count, 0, 'a key shows it at once');
    await page.close();
  });

  test('Ctrl+C ends the program with its last screen kept', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await typeKeys(page, '{Ctrl+C}');
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'ended');
    const actual = await canvasPicture(page);
    const expected = scaleNearest(replayPicture('equations', '{Ctrl+C}'), actual.width, actual.height);
    assert.equal(differences(actual, expected).count, 0);
    await page.close();
  });

  test('a beep while one sounds queues none, and the audio stops after each', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await typeKeys(page, '1{wait 1}');
    assert.equal(await page.evaluate(() => window.drillsBeeps), 0);
    assert.equal(await page.evaluate(() => DrillsWeb.audioState()), null, 'no audio before the first beep');
    // Up and Down beep in the line editor; a burst gives one tone.
    await typeKeys(page, '{Up}{Down}{Up}{Down}{Up}');
    assert.equal(await page.evaluate(() => window.drillsBeeps), 1);
    // The page's timers stand still, but the audio clock runs: the context
    // is suspended once the tone has ended, and the next beep sounds again.
    await page.waitForFunction(() => DrillsWeb.audioState() === 'suspended', null, { polling: 50, timeout: 5000 });
    await typeKeys(page, '{Down}');
    assert.equal(await page.evaluate(() => window.drillsBeeps), 2);
    await page.waitForFunction(() => DrillsWeb.audioState() === 'suspended', null, { polling: 50, timeout: 5000 });
    await page.close();
  });
});

describe('Caps Lock from the browser', () => {
  // conversions leaves Caps Lock as the keyboard has it. The page learns the
  // browser's state from the first key, here pressed with Caps Lock on: the
  // browser sends "M" for the M key, and the console, now on, types "M".
  test('found on at the first key, it is on for the program', async () => {
    const { page } = await openProgram(browser.context, server.base, 'conversions');
    for (const key of [' ', 'M']) {
      await page.evaluate((key) => {
        window.dispatchEvent(new KeyboardEvent('keydown', { key, modifierCapsLock: true, bubbles: true }));
      }, key);
    }
    await typeKeys(page, '');
    const actual = await canvasPicture(page);
    const expected = scaleNearest(replayPicture('conversions', '{CapsLock} m'), actual.width, actual.height);
    assert.equal(differences(actual, expected).count, 0);
    await page.close();
  });

  test('off, letters come as typed', async () => {
    await expectSameScreen('conversions', ' mM');
  });
});

describe('algebra in the browser', () => {
  const sessions = [
    ['the instruction screen', ''],
    ['the first problem', '{Enter}'],
    ['a wrong answer and its message', '{Enter}q{Enter}'],
    ['a key ends the two-second pause and is the first of the next entry', '{Enter}q{Enter}+x'],
    ['the pause runs out without a key', '{Enter}q{Enter}{wait 2}'],
  ];
  for (const [name, keys] of sessions) {
    test(name, async () => {
      await expectSameScreen('algebra', keys);
    });
  }
});
