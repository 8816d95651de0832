'use strict';
// The browser page's speed in Debian's headless Chromium, each figure paired
// with its floor and the two sides taking turns, round by round:
//
//   clinks   100 guests at 1 ms (slider at 999): clinks a second from the
//            start to the final caption, every clink drawn (the final
//            caption must count 4,950), and the CPU time of all Chromium's
//            processes per clink, against plain.html: the same animation
//            with the canvas 2D API (lineTo, fillText), one clink a tick,
//            every due tick each display frame, not exact.
//   startup  from opening the file to a start button that works, against
//            a page that only loads and instantiates the same WebAssembly
//            (the page's own core script, nothing else).
//
// Each side runs in a browser of its own, started afresh for the round.
// Printed: the median of the paired ratios (ours / floor) with their
// quartiles and range, and each side's median.
//
//   node bench/web/bench.js [--rounds=N] [--page=stukniecia.html] [--core=stukniecia_core.js]
//
// Paths default to the build in build/; puppeteer-core comes from the
// browser tests (tests/web, installed by scripts/setup).
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const root = path.resolve(__dirname, '../..');
const options = Object.fromEntries(process.argv.slice(2).map((a) => a.replace(/^--/, '').split('=')));
const web = path.join(root, 'build/src/web/emscripten/src/web');
process.env.STUKNIECIA_PAGE = path.resolve(options.page || path.join(web, 'stukniecia.html'));
const corePath = path.resolve(options.core || path.join(web, 'stukniecia_core.js'));
const rounds = Number(options.rounds || 7);
const { launch } = require(path.join(root, 'tests/web/support/browser'));

// User and system CPU seconds of a process and all its descendants.
function treeCpuSeconds(pid) {
  const ticks = Number(require('node:child_process').execSync('getconf CLK_TCK'));
  const children = new Map();
  const own = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try { stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8'); } catch { continue; }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const parent = Number(fields[1]);
    own.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticks);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
  }
  let total = 0;
  const stack = [pid];
  while (stack.length) {
    const p = stack.pop();
    total += own.get(p) || 0;
    stack.push(...(children.get(p) || []));
  }
  return total;
}

function quantile(sorted, q) {
  const at = (sorted.length - 1) * q;
  const low = Math.floor(at);
  return sorted[low] + (sorted[Math.min(low + 1, sorted.length - 1)] - sorted[low]) * (at - low);
}

function summary(values) {
  const s = [...values].sort((a, b) => a - b);
  return { median: quantile(s, 0.5), q1: quantile(s, 0.25), q3: quantile(s, 0.75), min: s[0], max: s[s.length - 1] };
}

function show(name, ratios, ours, floor, unit) {
  const r = summary(ratios);
  const f = (x) => x.toFixed(3);
  console.log(`${name}: ratio ${f(r.median)} (quartiles ${f(r.q1)}–${f(r.q3)}, range ${f(r.min)}–${f(r.max)}); ` +
    `ours ${summary(ours).median.toFixed(1)} ${unit}, floor ${summary(floor).median.toFixed(1)} ${unit}`);
}

const guests = 100;
const clinks = (guests * (guests - 1)) / 2;

// Our page: the link seats 100 guests, the slider goes to 1 ms.
async function ourClinks() {
  const browser = await launch();
  const page = await browser.newPage();
  await page.setOfflineMode(true);
  await page.goto(pathToFileURL(process.env.STUKNIECIA_PAGE).href + `?seed=1`);
  await page.waitForFunction(() => !document.getElementById('start').disabled);
  await page.$eval('#guests', (f, n) => { f.value = String(n); }, guests);
  await page.$eval('#speed', (s) => { s.value = '999'; s.dispatchEvent(new Event('input')); });
  const cpuBefore = treeCpuSeconds(browser.process().pid);
  await page.evaluate(() => {
    window.endedAt = null;
    new MutationObserver(() => {
      if (document.getElementById('status').textContent.startsWith('Koniec')) window.endedAt ??= performance.now();
    }).observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true });
    window.startedAt = performance.now();
    document.getElementById('start').click();
  });
  await page.waitForFunction(() => window.endedAt !== null, { timeout: 120000, polling: 50 });
  const cpu = treeCpuSeconds(browser.process().pid) - cpuBefore;
  const { startedAt, endedAt, final } = await page.evaluate(() => ({
    startedAt: window.startedAt, endedAt: window.endedAt, final: document.getElementById('status').textContent,
  }));
  await browser.close();
  if (final !== `Koniec symulacji. Ilość stuknięć=${clinks}`) throw new Error(`the run ended on "${final}"`);
  return { perSecond: clinks / ((endedAt - startedAt) / 1000), cpuPerClink: (cpu / clinks) * 1e6 };
}

// The size of the picture of 100 guests, for the plain page.
async function pictureSize() {
  const browser = await launch();
  const page = await browser.newPage();
  await page.goto(pathToFileURL(process.env.STUKNIECIA_PAGE).href + `?guests=${guests}&seed=1`);
  await page.waitForFunction(() => document.getElementById('picture').width > 0);
  const size = await page.$eval('#picture', (c) => ({ width: c.width, height: c.height }));
  await browser.close();
  return size;
}

async function plainClinks(size) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.setOfflineMode(true);
  await page.goto(pathToFileURL(path.join(__dirname, 'plain.html')).href +
    `?guests=${guests}&width=${size.width}&height=${size.height}&interval=1`);
  const cpuBefore = treeCpuSeconds(browser.process().pid);
  await page.evaluate(() => window.go());
  await page.waitForFunction(() => window.endedAt !== undefined, { timeout: 120000, polling: 50 });
  const cpu = treeCpuSeconds(browser.process().pid) - cpuBefore;
  const { startedAt, endedAt, licznik } = await page.evaluate(() => ({
    startedAt: window.startedAt, endedAt: window.endedAt, licznik: window.licznik,
  }));
  await browser.close();
  if (licznik !== clinks) throw new Error(`the plain page drew ${licznik} clinks`);
  return { perSecond: clinks / ((endedAt - startedAt) / 1000), cpuPerClink: (cpu / clinks) * 1e6 };
}

// Milliseconds from the navigation's start to a start button that works.
async function ourStartup() {
  const browser = await launch();
  const page = await browser.newPage();
  await page.setOfflineMode(true);
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((_, observer) => {
      const start = document.getElementById('start');
      if (start && !start.disabled) {
        window.readyAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, childList: true, attributes: true });
  });
  await page.goto(pathToFileURL(process.env.STUKNIECIA_PAGE).href);
  await page.waitForFunction(() => window.readyAt !== undefined, { polling: 10 });
  const readyAt = await page.evaluate(() => window.readyAt);
  await browser.close();
  return readyAt;
}

async function bareStartup(barePage) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.setOfflineMode(true);
  await page.goto(pathToFileURL(barePage).href);
  await page.waitForFunction(() => window.readyAt !== undefined, { polling: 10 });
  const readyAt = await page.evaluate(() => window.readyAt);
  await browser.close();
  return readyAt;
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'stukniecia-bench-'));
  const barePage = path.join(scratch, 'bare.html');
  fs.writeFileSync(barePage, '<!DOCTYPE html><meta charset="utf-8"><title>bare</title><script>' +
    fs.readFileSync(corePath, 'utf8') +
    '</script><script>createStukniecia().then(() => { window.readyAt = performance.now(); });</script>');
  try {
    const pace = { ours: [], floor: [], ratio: [] };
    const cpu = { ours: [], floor: [], ratio: [] };
    const start = { ours: [], floor: [], ratio: [] };
    const size = await pictureSize();
    for (let round = 0; round < rounds; ++round) {
      // Who goes first alternates, so a drift in the machine's load falls on both.
      const first = round % 2 === 0;
      let ours, floor;
      if (first) { ours = await ourClinks(); floor = await plainClinks(size); }
      else { floor = await plainClinks(size); ours = await ourClinks(); }
      pace.ours.push(ours.perSecond); pace.floor.push(floor.perSecond); pace.ratio.push(ours.perSecond / floor.perSecond);
      cpu.ours.push(ours.cpuPerClink); cpu.floor.push(floor.cpuPerClink); cpu.ratio.push(ours.cpuPerClink / floor.cpuPerClink);
      let a, b;
      if (first) { a = await ourStartup(); b = await bareStartup(barePage); }
      else { b = await bareStartup(barePage); a = await ourStartup(); }
      start.ours.push(a); start.floor.push(b); start.ratio.push(a / b);
      console.error(`round ${round + 1}: ${ours.perSecond.toFixed(0)} clinks/s (plain ${floor.perSecond.toFixed(0)}), ` +
        `CPU ${ours.cpuPerClink.toFixed(1)} µs/clink (plain ${floor.cpuPerClink.toFixed(1)}), ` +
        `start ${a.toFixed(1)} ms (bare ${b.toFixed(1)})`);
    }
    show('clinks per second at 1 ms, 100 guests', pace.ratio, pace.ours, pace.floor, 'clinks/s');
    show('CPU per clink (all Chromium processes)', cpu.ratio, cpu.ours, cpu.floor, 'µs');
    show('opening to a working start button', start.ratio, start.ours, start.floor, 'ms');
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
