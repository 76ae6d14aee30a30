// Measures what a drill page costs while it sits at a menu: the context
// switches (wake-ups) and CPU time of every thread of headless Chromium,
// before the first key and again at the menu after a beep. A benchmark,
// not a test: it prints its figures and passes nothing or fails nothing.
//   node idle-wakeups.mjs [seconds [rounds]]    (DRILLS_WEB_OUT: the built pages)
import fs from 'node:fs';
import { execSync } from 'node:child_process';

import { launchBrowser, openProgram, startServer, typeKeys } from './support.mjs';

const seconds = Number(process.argv[2] || 5);
const clockTicks = Number(execSync('getconf CLK_TCK', { encoding: 'utf8' }));

function descendants(root) {
  const children = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(name));
    } catch {
      // gone meanwhile
    }
  }
  const all = [root];
  for (let i = 0; i < all.length; ++i) all.push(...(children.get(all[i]) || []));
  return all;
}

// Wake-ups and CPU seconds of every thread under `root` (this process and
// the browser it started).
function usage(root) {
  let wakeups = 0;
  let ticks = 0;
  for (const pid of descendants(root)) {
    let tasks = [];
    try {
      tasks = fs.readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const task of tasks) {
      try {
        const status = fs.readFileSync(`/proc/${pid}/task/${task}/status`, 'utf8');
        for (const key of ['voluntary_ctxt_switches', 'nonvoluntary_ctxt_switches']) {
          wakeups += Number(new RegExp(`^${key}:\\s*(\\d+)`, 'm').exec(status)[1]);
        }
        const stat = fs.readFileSync(`/proc/${pid}/task/${task}/stat`, 'utf8');
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        ticks += Number(fields[11]) + Number(fields[12]);
      } catch {
        // a thread that ended meanwhile
      }
    }
  }
  return { wakeups, cpu: ticks / clockTicks };
}

async function idleFor(root) {
  const before = usage(root);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = usage(root);
  return {
    'wake-ups/s': ((after.wakeups - before.wakeups) / seconds).toFixed(1),
    'CPU %': (((after.cpu - before.cpu) / seconds) * 100).toFixed(2),
  };
}

// Each page starts on the tests' stopped clock, is brought to its screen by a
// key script, and then runs in real time for the count.
async function measureAt(browser, server, keys) {
  const { page } = await openProgram(browser.context, server.base, 'equations');
  await typeKeys(page, keys);
  await page.clock.resume();
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const audio = await page.evaluate(() => DrillsWeb.audioState && DrillsWeb.audioState());
  const figures = await idleFor(process.pid);
  await page.close();
  return { ...figures, audio };
}

// The question "ANOTHER PROBLEM (Y/N)" after a problem solved at the third
// attempt, with and without a beep (Up in the line editor) on the way; it
// shows no cursor, so nothing on it needs to wake the page.
const solved = 'Q{Enter}{wait 1}Q{Enter}{wait 1}Q{Enter}{wait 1}/-7{Enter}{wait 3}';
const cases = [
  ['the menu before the first key', ''],
  ['a question, no beep before it', `1{wait 1}${solved}`],
  ['the same question after a beep', `1{wait 1}{Up}${solved}`],
];
const rounds = Number(process.argv[3] || 3);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await startServer();
const browser = await launchBrowser();
try {
  const results = cases.map(() => []);
  for (let round = 0; round < rounds; ++round) {
    for (const [i, [, keys]] of cases.entries()) results[i].push(await measureAt(browser, server, keys));
  }
  console.log(`median of ${rounds} rounds of ${seconds} s, every thread of the browser:`);
  for (const [i, [name]] of cases.entries()) {
    const wakeups = median(results[i].map((r) => Number(r['wake-ups/s'])));
    const cpu = median(results[i].map((r) => Number(r['CPU %'])));
    console.log(`  ${name.padEnd(32)} ${String(wakeups).padStart(6)} wake-ups/s  ${cpu.toFixed(2)} % CPU` +
      `  audio ${results[i][0].audio}`);
  }
} finally {
  await browser.close();
  await server.close();
}
