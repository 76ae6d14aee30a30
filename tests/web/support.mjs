// What the web page tests stand on: a static server for the built pages,
// headless Chromium, key scripts typed into the page, and the canvas
// compared with the replay tool's picture of the same keys.
import { execFileSync, execSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { chromium } from 'playwright-core';

export const webOut = process.env.DRILLS_WEB_OUT;
export const replayTool = process.env.DRILLS_REPLAY;
// The drills' names as the build lists them (the first column of its list).
const programList = process.env.DRILLS_PROGRAMS;
export const programs = programList &&
  fs.readFileSync(programList, 'utf8').trimEnd().split('\n').map((line) => line.split('\t')[0]);

// --- The server: web-out/ under /drills/ (or the path given), so that
// anything the page loads from outside its own folder shows up as a request
// outside that path.

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export async function startServer(prefix = '/drills/', root = webOut) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const name = url.pathname.startsWith(prefix) ? url.pathname.slice(prefix.length) : null;
    const file = name && !name.includes('..') ? path.join(root, name) : null;
    if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}${prefix}`;
  return {
    base,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// --- The browser: Debian's Chromium with a profile of its own.

// `options`: more of the context's settings, such as a phone's.
export async function launchBrowser(options = {}) {
  const executablePath = execSync('command -v chromium', { encoding: 'utf8' }).trim();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'drills-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    args: [
      '--headless',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
    viewport: { width: 1300, height: 1100 },
    ...options,
  });
  return {
    context,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The time of day the replay tool starts its clock at (12:00:00.00), so that
// the page seeds its problem deck exactly as the replay does.
export const startTime = new Date(2024, 0, 15, 12, 0, 0, 0);

// Opens a program's page on a stopped clock: time moves only when a key
// script waits, as on the replay tool's virtual clock. Records every
// request and counts the beeps.
export async function openProgram(context, base, program) {
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.addInitScript(() => {
    window.drillsBeeps = 0;
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
      window.drillsBeeps += 1;
      return create.call(this);
    };
  });
  await page.clock.install({ time: new Date(startTime.getTime() - 1000) });
  await page.clock.pauseAt(startTime);
  await page.goto(`${base}${program}.html`);
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { polling: 20 });
  await settled(page);
  return { page, requests, errors };
}

// Waits until the program has taken every key and sits in a wait.
export async function settled(page) {
  await page.waitForFunction(() => DrillsWeb.settled(), null, { polling: 20, timeout: 10000 });
}

// --- Key scripts, in the replay tool's language, typed into the page.

const namedKeys = {
  Enter: 'Enter',
  Esc: 'Escape',
  Backspace: 'Backspace',
  Tab: 'Tab',
  Delete: 'Delete',
  Insert: 'Insert',
  Home: 'Home',
  End: 'End',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  Up: 'ArrowUp',
  Down: 'ArrowDown',
  PageUp: 'PageUp',
  PageDown: 'PageDown',
  'Ctrl+Left': 'Control+ArrowLeft',
  'Ctrl+Right': 'Control+ArrowRight',
  'Ctrl+End': 'Control+End',
  'Ctrl+C': 'Control+KeyC',
  Shift: 'Shift',
  CapsLock: 'CapsLock',
};

function browserKey(name) {
  if (namedKeys[name]) return namedKeys[name];
  if (/^F([1-9]|1[0-2])$/.test(name)) return name;
  const alt = /^Alt\+([A-Za-z])$/.exec(name);
  if (alt) return `Alt+Key${alt[1].toUpperCase()}`;
  throw new Error(`no browser key for {${name}}`);
}

// Types `script` into the page; {wait S} lets S seconds pass on the page's
// clock, firing its timers on the way.
export async function typeKeys(page, script) {
  for (let i = 0; i < script.length; ++i) {
    const c = script[i];
    if (c === '{' && script[i + 1] === '{') {
      await page.keyboard.press('{');
      ++i;
    } else if (c === '{') {
      const close = script.indexOf('}', i);
      const name = script.slice(i + 1, close);
      i = close;
      const wait = /^wait (.+)$/.exec(name);
      if (wait) {
        await settled(page);
        await page.clock.runFor(Math.round(Number(wait[1]) * 1000));
      } else {
        await page.keyboard.press(browserKey(name));
      }
    } else if (/[A-Z]/.test(c)) {
      await page.keyboard.press(`Shift+Key${c}`);
    } else if (/[a-z]/.test(c)) {
      await page.keyboard.press(`Key${c.toUpperCase()}`);
    } else {
      await page.keyboard.press(c === ' ' ? 'Space' : c);
    }
  }
  await settled(page);
}

// --- Pictures.

// Decodes an 8-bit RGB or RGBA PNG into RGB bytes.
export function decodePng(data) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const compressed = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const type = data.toString('latin1', offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) {
        throw new Error('only 8-bit RGB and RGBA PNGs without interlacing');
      }
      channels = body[9] === 2 ? 3 : 4;
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = value & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) {
    rgb[i * 3] = pixels[i * channels];
    rgb[i * 3 + 1] = pixels[i * channels + 1];
    rgb[i * 3 + 2] = pixels[i * channels + 2];
  }
  return { width, height, rgb };
}

// The replay tool's text rows of `program` after `script`.
export function replayText(program, script) {
  const text = execFileSync(replayTool, [program, '--keys', script, '--text', '-'], { encoding: 'utf8' });
  return text.split('\n').slice(0, -1);
}

// The replay tool's picture of `program` after `script`.
export function replayPicture(program, script) {
  const png = execFileSync(replayTool, [program, '--keys', script, '--png', '-']);
  return decodePng(png);
}

// The canvas's pixels, as RGB bytes.
export async function canvasPicture(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 4) {
      text += String.fromCharCode(bytes[i], bytes[i + 1], bytes[i + 2]);
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width, height, rgb: Buffer.from(base64, 'base64') };
}

// The pixels of a picture scaled from `source` that must show a source
// pixel exactly, along one axis of `size` pixels scaled from `count`: the
// block centre of every source pixel when the scale is one or more, else
// every pixel, each with the source pixel under its centre.
function exactPairs(count, size) {
  const scale = size / count;
  const pairs = [];
  if (scale >= 1) {
    for (let i = 0; i < count; ++i) pairs.push([Math.floor((i + 0.5) * scale), i]);
  } else {
    for (let j = 0; j < size; ++j) pairs.push([j, Math.floor((j + 0.5) / scale)]);
  }
  return pairs;
}

// Where `actual`, a scaled picture, differs from `source` at the pixels
// that must show it exactly: the count and the first, in source pixels.
export function differencesAtCentres(actual, source) {
  const columns = exactPairs(source.width, actual.width);
  const rows = exactPairs(source.height, actual.height);
  let count = 0;
  let first = null;
  for (const [y, sy] of rows) {
    for (const [x, sx] of columns) {
      const a = (y * actual.width + x) * 3;
      const b = (sy * source.width + sx) * 3;
      if (actual.rgb[a] !== source.rgb[b] || actual.rgb[a + 1] !== source.rgb[b + 1] ||
          actual.rgb[a + 2] !== source.rgb[b + 2]) {
        if (!first) first = { x: sx, y: sy, at: { x, y } };
        ++count;
      }
    }
  }
  return { count, first };
}

// Where two pictures of the same size differ: the count of differing
// pixels and the first of them.
export function differences(actual, expected) {
  if (actual.rgb.equals(expected.rgb)) return { count: 0, first: null };
  let count = 0;
  let first = null;
  for (let i = 0; i < actual.width * actual.height; ++i) {
    if (actual.rgb.compare(expected.rgb, i * 3, i * 3 + 3, i * 3, i * 3 + 3) !== 0) {
      if (!first) first = { x: i % actual.width, y: Math.floor(i / actual.width) };
      ++count;
    }
  }
  return { count, first };
}
