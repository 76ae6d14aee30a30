// The drills' web pages in headless Chromium: the index, the canvas's
// layout and scaling, and sessions typed into equations and algebra, whose
// canvas must show what the replay tool shows for the same keys at the
// centre of every pixel's block. The page's clock stands still except where a key script waits,
// so a pause can only end early through a key.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  canvasPicture,
  decodePng,
  differences,
  differencesAtCentres,
  launchBrowser,
  openProgram,
  replayPicture,
  replayText,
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

// How far the canvas is from the replay tool's picture after `keys`.
async function differencesFromReplay(page, program, keys) {
  return differencesAtCentres(await canvasPicture(page), replayPicture(program, keys));
}

function assertSame(diff, what) {
  assert.equal(diff.count, 0,
    `${what}: ${diff.count} pixels differ, the first at ${JSON.stringify(diff.first)}`);
}

// Types `keys` into a fresh page of `program` and compares its canvas with
// the replay tool's picture after the same keys.
async function expectSameScreen(program, keys) {
  const { page, requests, errors } = await openProgram(browser.context, server.base, program);
  try {
    await typeKeys(page, keys);
    assertSame(await differencesFromReplay(page, program, keys), `${program} after ${JSON.stringify(keys)}`);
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
  // The stage below the header, in device pixels, and the canvas's place
  // in it (from its CSS box) and size.
  async function placement(page) {
    return page.evaluate(() => {
      const ratio = window.devicePixelRatio;
      const canvas = document.getElementById('screen');
      const stage = document.getElementById('stage').getBoundingClientRect();
      const shown = canvas.getBoundingClientRect();
      return {
        stage: [Math.round(stage.width * ratio), Math.round(stage.height * ratio)],
        rect: {
          x: Math.round((shown.left - stage.left) * ratio),
          y: Math.round((shown.top - stage.top) * ratio),
          width: Math.round(shown.width * ratio),
          height: Math.round(shown.height * ratio),
        },
        canvas: [canvas.width, canvas.height],
      };
    });
  }

  async function resize(page, viewport, mode) {
    await page.setViewportSize({ width: viewport[0], height: viewport[1] });
    // The canvas follows at the browser's next layout.
    await page.waitForFunction(({ width, mode }) => {
      const stage = document.getElementById('stage');
      const canvas = document.getElementById('screen');
      const rect = DrillsPicture.rect(stage.clientWidth, stage.clientHeight, mode);
      return stage.clientWidth === width && canvas.width === rect.width &&
        canvas.style.left === `${rect.x}px`;
    }, { width: viewport[0], mode }, { polling: 20, timeout: 5000 }).catch(() => {});
  }

  // Cut to the Caps Lock and scale mode the picture is tested with; the
  // header is 28 pixels high.
  const viewports = [[1280, 960], [1920, 969], [844, 390], [1300, 1100]];

  for (const mode of ['fit', 'integer']) {
    test(`the picture takes the computed rectangle, ${mode} mode`, async () => {
      const { page } = await openProgram(browser.context, server.base, 'equations');
      if (mode === 'integer') {
        await page.click('#scale');
        assert.equal(await page.getAttribute('#scale', 'aria-pressed'), 'true');
        await page.focus('#screen').catch(() => {});
      }
      for (const viewport of viewports) {
        await resize(page, viewport, mode);
        const shown = await placement(page);
        assert.equal(shown.stage[0], viewport[0]);
        assert.equal(shown.stage[1], viewport[1] - 28, 'a slim header');
        const rect = await page.evaluate(([w, h, m]) => DrillsPicture.rect(w, h, m), [...shown.stage, mode]);
        assert.deepEqual(shown.rect, rect, `placed at ${viewport}`);
        assert.deepEqual(shown.canvas, [rect.width, rect.height], `drawn at ${viewport}`);
        assertSame(await differencesFromReplay(page, 'equations', ''), `the first screen at ${viewport}`);
      }
      await page.close();
    });
  }

  test('the whole-number mode is kept for the visit, and switched off again', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await resize(page, [1300, 1100], 'fit');
    assert.deepEqual(await page.evaluate(() => [DrillsPicture.rect(1300, 1072, 'fit').width,
      document.getElementById('screen').width]), [1300, 1300]);
    await page.click('#scale');
    await page.reload();
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { polling: 20 });
    assert.equal(await page.getAttribute('#scale', 'aria-pressed'), 'true');
    assert.equal(await page.evaluate(() => document.getElementById('screen').width), 1280);
    await page.click('#scale');
    assert.equal(await page.getAttribute('#scale', 'aria-pressed'), 'false');
    assert.equal(await page.evaluate(() => document.getElementById('screen').width), 1300);
    await page.close();
  });

  test('on a display of 2 device pixels per CSS pixel the picture has twice the detail', async () => {
    const page = await browser.context.newPage();
    const session = await browser.context.newCDPSession(page);
    await session.send('Emulation.setDeviceMetricsOverride',
      { width: 1000, height: 778, deviceScaleFactor: 2, mobile: false });
    await page.goto(`${server.base}equations.html`);
    await page.waitForFunction(() => document.body.dataset.state === 'running', null, { polling: 20 });
    await page.waitForFunction(() => document.getElementById('screen').width === 2000, null,
      { polling: 20, timeout: 5000 });
    // 1000x750 CSS pixels below the header: 2000x1500 device pixels.
    assert.deepEqual(await page.evaluate(() => [document.getElementById('screen').width,
      document.getElementById('screen').height]), [2000, 1500]);
    assertSame(await differencesFromReplay(page, 'equations', ''), 'at twice the detail');
    await page.close();
  });

  test('the scaler keeps every source pixel an even block, exact at its centre', async () => {
    // A one-pixel checkerboard and the glyphs of a text screen, at scales
    // of less than two and more, different across and down.
    const text = replayPicture('equations', '');
    const sizes = [[1000, 750], [1254, 941], [1300, 975], [1600, 1200], [2880, 2160]];
    const page = await browser.context.newPage();
    await page.goto(`${server.base}index.html`);
    await page.addScriptTag({ url: 'picture.js' });
    for (const [width, height] of sizes) {
      const board = await page.evaluate(([width, height]) => {
        const source = document.createElement('canvas');
        source.width = 640;
        source.height = 350;
        const image = source.getContext('2d').createImageData(640, 350);
        for (let i = 0; i < 640 * 350; ++i) {
          const white = ((i % 640) + Math.floor(i / 640)) % 2 ? 255 : 0;
          image.data.set([white, white, white, 255], i * 4);
        }
        source.getContext('2d').putImageData(image, 0, 0);
        const target = document.createElement('canvas');
        target.width = width;
        target.height = height;
        DrillsPicture.scaler()(source, target);
        const bytes = target.getContext('2d').getImageData(0, 0, width, height).data;
        // Along the centre row of source row 100 and the centre column of
        // source column 100: the runs of pure black or pure white.
        const runs = (at, count, step) => {
          const found = [];
          let last = -1;
          for (let i = 0; i < count; ++i) {
            const value = bytes[(at + i * step) * 4];
            const pure = value === 0 || value === 255 ? value : -1;
            if (pure >= 0 && pure === last) found[found.length - 1] += 1;
            else if (pure >= 0) found.push(1);
            last = pure;
          }
          return found;
        };
        const row = Math.floor(100.5 * height / 350);
        const column = Math.floor(100.5 * width / 640);
        return { across: runs(row * width, width, 1), down: runs(column, height, width) };
      }, [width, height]);
      for (const [axis, runs, count] of [['across', board.across, 640], ['down', board.down, 350]]) {
        assert.equal(runs.length, count, `${width}x${height} ${axis}: every source pixel shows, once`);
        assert.ok(Math.max(...runs) - Math.min(...runs) <= 1,
          `${width}x${height} ${axis}: blocks of ${Math.min(...runs)} to ${Math.max(...runs)} pixels`);
      }
      const glyphs = await page.evaluate(async ([width, height, rgb]) => {
        const source = document.createElement('canvas');
        source.width = 640;
        source.height = 350;
        const bytes = Uint8Array.from(atob(rgb), (c) => c.charCodeAt(0));
        const image = source.getContext('2d').createImageData(640, 350);
        for (let i = 0; i < 640 * 350; ++i) image.data.set([...bytes.subarray(i * 3, i * 3 + 3), 255], i * 4);
        source.getContext('2d').putImageData(image, 0, 0);
        const target = document.createElement('canvas');
        target.width = width;
        target.height = height;
        DrillsPicture.scaler()(source, target);
        const out = target.getContext('2d').getImageData(0, 0, width, height).data;
        let text = '';
        for (let i = 0; i < out.length; i += 4) text += String.fromCharCode(out[i], out[i + 1], out[i + 2]);
        return btoa(text);
      }, [width, height, text.rgb.toString('base64')]);
      const scaled = { width, height, rgb: Buffer.from(glyphs, 'base64') };
      assertSame(differencesAtCentres(scaled, text), `the text screen at ${width}x${height}`);
    }
    await page.close();
  });

  test('what the page shows on screen is the canvas picture', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    // Inside the focus ring, two pixels wide along the edge.
    const box = await page.locator('#screen').boundingBox();
    const ring = 2;
    const inside = {
      x: box.x + ring, y: box.y + ring, width: box.width - 2 * ring, height: box.height - 2 * ring,
    };
    const shot = decodePng(await page.screenshot({ clip: inside }));
    const canvas = await canvasPicture(page);
    const cut = Buffer.alloc(inside.width * inside.height * 3);
    for (let y = 0; y < inside.height; ++y) {
      canvas.rgb.copy(cut, y * inside.width * 3, ((y + ring) * canvas.width + ring) * 3,
        ((y + ring) * canvas.width + ring + inside.width) * 3);
    }
    assert.equal(differences(shot, { width: inside.width, height: inside.height, rgb: cut }).count, 0);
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
      const rect = DrillsPicture.rect(stage.clientWidth, stage.clientHeight, 'fit');
      return stage.clientHeight === window.innerHeight && canvas.width === rect.width &&
        canvas.height === rect.height;
    }, null, { polling: 20, timeout: 5000 });
    // Keys still reach the program, not the button.
    await typeKeys(page, '1{wait 1}');
    assertSame(await differencesFromReplay(page, 'equations', '1{wait 1}'), 'in full screen');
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
    const atTime = async (ms) => {
      await page.clock.runFor(ms);
      await settled(page);
      return differencesFromReplay(page, 'equations', '1{wait 1}+');
    };
    assert.equal((await atTime(0)).count, 0, 'shown right after a key');
    // Eight frames of 60 a second later it is gone: only the bottom of the
    // cell after the "+" changes (row 16, column 34).
    const hidden = await atTime(140);
    assert.ok(hidden.count > 0 && hidden.count <= 8 * 3, `hidden half of the time: ${hidden.count} pixels`);
    assert.ok(hidden.first.x >= 33 * 8 && hidden.first.x < 34 * 8, `the cursor's column: ${hidden.first.x}`);
    assert.ok(hidden.first.y >= 15 * 14 && hidden.first.y < 16 * 14, `the cursor's row: ${hidden.first.y}`);
    assert.equal((await atTime(140)).count, 0, 'and back');
    await typeKeys(page, '{Backspace}');
    assertSame(await differencesFromReplay(page, 'equations', '1{wait 1}+{Backspace}'),
      'a key shows it at once');
    await page.close();
  });

  test('Ctrl+C ends the program with its last screen kept', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await typeKeys(page, '{Ctrl+C}');
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'ended');
    assertSame(await differencesFromReplay(page, 'equations', '{Ctrl+C}'), 'after Ctrl+C');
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
    const suspended = () => page.waitForFunction(() => DrillsWeb.audioState() === 'suspended', null,
      { polling: 50, timeout: 5000 });
    await suspended();
    await typeKeys(page, '{Down}');
    assert.equal(await page.evaluate(() => window.drillsBeeps), 2);
    await suspended();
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
    assertSame(await differencesFromReplay(page, 'conversions', '{CapsLock} m'), 'Caps Lock found on');
    await page.close();
  });

  test('off, letters come as typed', async () => {
    await expectSameScreen('conversions', ' mM');
  });
});

describe('keyboard only', () => {
  const focused = (page) =>
    page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
  const overlayShown = (page) => page.evaluate(() => !document.getElementById('paused').hidden);

  test('F6 reaches the page\'s controls, where Tab and Enter work; keys reach the drill after', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    assert.equal(await focused(page), 'screen', 'the drill has the focus on load');
    assert.equal(await overlayShown(page), false);
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'All drills');
    assert.equal(await overlayShown(page), true, 'the overlay says where the keys went');
    assert.equal(await page.textContent('#paused'), 'Click or press a key to go on');
    const reached = [];
    for (let i = 0; i < 6 && !reached.includes('fullscreen'); ++i) {
      await page.keyboard.press('Tab');
      reached.push(await focused(page));
    }
    assert.ok(reached.includes('fullscreen'), `Tab order: ${reached}`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.fullscreenElement?.id === 'stage', null, { polling: 20 });
    // The button hands the keyboard back to the drill.
    assert.equal(await focused(page), 'screen');
    await page.evaluate(() => document.exitFullscreen());
    // Shift+Tab back to the link, Enter follows it.
    await page.keyboard.press('F6');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(page), 'All drills');
    await Promise.all([page.waitForURL(/index\.html$/), page.keyboard.press('Enter')]);
    await page.close();
  });

  test('after F6 and back, or a click on the picture, keys reach the console', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await page.keyboard.press('F6');
    await page.keyboard.press('Tab');
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'screen');
    await typeKeys(page, '1{wait 1}');
    await page.keyboard.press('F6');
    await page.mouse.click(300, 300);
    assert.equal(await focused(page), 'screen');
    assert.equal(await overlayShown(page), false);
    await typeKeys(page, '+5');
    assertSame(await differencesFromReplay(page, 'equations', '1{wait 1}+5'), 'keys after focus came back');
    await page.close();
  });

  test('a key with nothing focused goes to the drill', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await page.evaluate(() => document.activeElement.blur());
    assert.equal(await overlayShown(page), true);
    await typeKeys(page, '1{wait 1}');
    assert.equal(await focused(page), 'screen');
    assertSame(await differencesFromReplay(page, 'equations', '1{wait 1}'), 'the key that came back');
    await page.close();
  });
});

describe('the text mirror', () => {
  // A row as the mirror says it: without frames and colour fill, spaces
  // run together, trimmed.
  const said = (row) => row.replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim();

  // Steps typed one after another: 'says' when the live region must get an
  // entry, with the rows of the replay tool's text that changed since the
  // last entry; 'quiet' while an entry is being typed. Some entries are
  // spelled out as well.
  const sessions = {
    algebra: [
      ['', 'says'],
      ['{Enter}', 'says', ['X(2X+6Y)-X² = X² ?', 'TYPE IN ?, PRESS ENTER']],
      ['q', 'quiet'],
      ['{Backspace}-', 'quiet'],
      ['{Enter}', 'says', ['TYPE IN ?, PRESS ENTER -', 'INCORRECT , TRY AGAIN']],
      ['{wait 2}', 'says'],
      ['x', 'quiet'],
      ['{Enter}', 'says'],
    ],
    equations: [
      ['', 'says'],
      ['1', 'says', ['ENTER YOUR SELECTION (1-4) 1']],
      ['{wait 1}', 'says'],
      ['Q', 'quiet'],
      ['{Enter}', 'says'],
      ['{wait 1}', 'says'],
      ['Q', 'quiet'],
      ['{Enter}', 'says'],
      ['{wait 1}', 'says'],
      ['Q', 'quiet'],
      ['{Enter}', 'says'],
      ['{wait 1}', 'says'],
    ],
    conversions: [
      ['', 'says'],
      [' ', 'says'],
      ['2', 'quiet'],
      ['{Enter}', 'says'],
    ],
  };

  for (const [program, steps] of Object.entries(sessions)) {
    test(`${program}: the live region says the rows that changed`, async () => {
      const { page } = await openProgram(browser.context, server.base, program);
      const entries = () => page.$$eval('#mirror > div', (divs) =>
        divs.map((div) => [...div.children].map((p) => p.textContent)));
      let keys = '';
      let before = null;
      let count = 0;
      for (const [step, expect, spelled] of steps) {
        if (step) await typeKeys(page, step);
        keys += step;
        const now = await entries();
        if (expect === 'quiet') {
          assert.equal(now.length, count,
            `nothing said after ${JSON.stringify(keys)}: ${JSON.stringify(now.at(-1))}`);
          continue;
        }
        const text = replayText(program, keys);
        const expected = text.filter((row, i) => !before || row !== before[i]).map(said).filter(Boolean);
        assert.equal(now.length, count + 1, `said after ${JSON.stringify(keys)}`);
        assert.deepEqual(now.at(-1), expected, `after ${JSON.stringify(keys)}`);
        if (spelled) assert.deepEqual(now.at(-1), spelled);
        before = text;
        count = now.length;
      }
      assert.equal(await page.getAttribute('#mirror', 'role'), 'log');
      assert.equal(await page.getAttribute('#mirror', 'aria-live'), 'polite');
      await page.close();
    });
  }

  test('"Read the screen" gives every row, by button and by F8', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    await typeKeys(page, '1{wait 1}+5');
    const expected = replayText('equations', '1{wait 1}+5').map(said);
    const rows = () => page.$$eval('#reading-rows > p', (ps) => ps.map((p) => p.textContent));
    await page.keyboard.press('F8');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'reading');
    assert.deepEqual(await rows(), expected, 'by F8');
    assert.equal(expected.length, 25);
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('reading').hidden), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
    await page.click('#read');
    assert.deepEqual(await rows(), expected, 'by the button');
    await page.click('#reading-close');
    await typeKeys(page, '{Enter}');
    assert.deepEqual(await rows(), expected, 'the region keeps what it was given');
    await page.close();
  });
});

describe('the CAPS badge', () => {
  test('follows the console\'s Caps Lock, not the keyboard\'s', async () => {
    const { page } = await openProgram(browser.context, server.base, 'equations');
    const badge = () => page.evaluate(() => !document.getElementById('caps').hidden);
    // equations switches Caps Lock on for its commands; the student's key
    // switches it off.
    await typeKeys(page, '1{wait 1}');
    assert.equal(await badge(), true, 'on for the command');
    await typeKeys(page, '{CapsLock}');
    assert.equal(await badge(), false, 'off after the key');
    await typeKeys(page, '{CapsLock}');
    assert.equal(await badge(), true, 'on again');
    await page.close();
  });

  test('is not shown while Caps Lock is off', async () => {
    const { page } = await openProgram(browser.context, server.base, 'conversions');
    assert.equal(await page.evaluate(() => document.getElementById('caps').hidden), true);
    await page.close();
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
