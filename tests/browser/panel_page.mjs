// The served panel in a real browser: `panelhost serve` started as the README says, its page in headless
// Chromium. It draws the main panel (and agrees with `render` of the same frame), tunes the KX155 com,
// drags the throttle, opens the radio stack through its click spot, shows a tooltip, and the host stops in
// order and writes its settings file.
//
//   node panel_page.mjs PANELHOST MODULE HOSTDIR [--bench SECONDS] [--screenshot FILE]
import { spawn } from 'node:child_process';
import { statSync } from 'node:fs';
import { chromium } from 'playwright-core';

const [panelhost, module, hostDir, ...rest] = process.argv.slice(2);
const option = (name) => { const i = rest.indexOf(name); return i >= 0 ? rest[i + 1] : null; };
const failures = [];
const check = (ok, what) => { console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`); if (!ok) failures.push(what); };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const server = spawn(panelhost, ['serve', '--port', '0', '--module', module, '--host-dir', hostDir]);
let output = '';
// Whatever stops this script early, the server does not outlive it.
process.on('exit', () => { if (server.exitCode === null && server.signalCode === null) server.kill('SIGKILL'); });
server.stdout.on('data', (d) => { output += d; });
server.stderr.on('data', (d) => { output += d; });
const address = await new Promise((resolve, reject) => {
  const t = setTimeout(() => reject(new Error(`no address from panelhost serve:\n${output}`)), 20000);
  server.stdout.on('data', () => {
    const m = output.match(/http:\/\/127\.0\.0\.1:\d+\//);
    if (m) { clearTimeout(t); resolve(m[0]); }
  });
});
const started = Date.now();

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  timeout: 60000,
});
try {
  const page = await browser.newPage({ viewport: { width: 1500, height: 1400 } });
  page.setDefaultTimeout(15000);
  await page.goto(address);
  await page.waitForFunction(() => window.panel && window.panel.drawn > 3);

  // Where a gauge lies on its window's canvas, and a point of it in page coordinates.
  const gauge = (label) => page.evaluate((l) => {
    const g = window.panel.gauges.find((x) => x.label === l);
    return g && { x: g.x, y: g.y, w: g.w, h: g.h, ow: g.ow, oh: g.oh, window: g.window, e: g.e };
  }, label);
  const pointOf = async (label, ox, oy) => {  // ox, oy in the gauge's own pixels
    const g = await gauge(label);
    const gx = ox * g.w / g.ow, gy = oy * g.h / g.oh;
    const canvas = page.locator(`#window${g.window}`);
    await page.evaluate(([id, x, y]) => {  // the point must be on screen to be clicked
      const r = document.getElementById(`window${id}`).getBoundingClientRect();
      window.scrollBy(0, r.top + y - window.innerHeight / 2);
    }, [g.window, g.x + gx, g.y + gy]);
    const box = await canvas.boundingBox();
    return [box.x + g.x + gx, box.y + g.y + gy];
  };
  const texts = (label) => page.evaluate((l) => {
    const i = window.panel.gauges.findIndex((x) => x.label === l);
    return JSON.stringify(window.panel.last.g[i]);
  }, label);
  const waitFrames = (n) => page.evaluate((k) => new Promise((r) => {
    const until = window.panel.received + k;
    const poll = () => (window.panel.received >= until && window.panel.drawnFrame === window.panel.last.n
      ? r() : setTimeout(poll, 20));
    poll();
  }), n);

  // The main panel is drawn: most of its canvas is not the bare panel colour.
  const shown = () => {
    const c = document.getElementById('window0');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let other = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] !== 0x2e || d[i + 1] !== 0x30 || d[i + 2] !== 0x34) ++other;
    return other / (d.length / 4);
  };
  await page.waitForFunction(`(${shown})() > 0.3`).catch(() => {});
  const drawn = await page.evaluate(`(${shown})()`);
  check(drawn > 0.3, `main panel drawn (${(drawn * 100).toFixed(0)}% of the canvas shows gauges)`);

  // The page's picture and the renderer's of the same frame agree pixel by pixel.
  await page.check('#pause');
  await page.waitForFunction(() => window.panel.loaded());
  await sleep(300);  // a picture that arrived last is drawn by the next refresh
  await waitFrames(0);
  const compare = await page.evaluate(async () => {
    const c = document.getElementById('window0');
    const mine = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const img = new Image();
    img.src = `/render/0.png?${Date.now()}`;
    await img.decode();
    if (img.width !== c.width || img.height !== c.height) return { size: `${img.width}x${img.height}` };
    const o = new OffscreenCanvas(img.width, img.height).getContext('2d');
    o.drawImage(img, 0, 0);
    const theirs = o.getImageData(0, 0, img.width, img.height).data;
    let off = 0, sum = 0;
    const where = {};  // the gauges the differing pixels lie on, to say where to look
    const gauges = window.panel.gauges.filter((g) => g.window === 0);
    for (let i = 0; i < mine.length; i += 4) {
      const d = Math.max(Math.abs(mine[i] - theirs[i]), Math.abs(mine[i + 1] - theirs[i + 1]),
        Math.abs(mine[i + 2] - theirs[i + 2]));
      sum += d;
      if (d > 64) {
        ++off;
        const x = (i / 4) % c.width, y = Math.floor(i / 4 / c.width);
        const g = gauges.findLast((k) => x >= k.x && y >= k.y && x < k.x + k.w && y < k.y + k.h);
        const label = g ? g.label : 'background';
        where[label] = (where[label] || 0) + 1;
      }
    }
    const n = mine.length / 4;
    const most = Object.entries(where).sort((a, b) => b[1] - a[1]).slice(0, 4).map(([k, v]) => `${k} ${v}`);
    return { off: off / n, mean: sum / n, most: most.join(', ') };
  });
  check(compare.off !== undefined && compare.off < 0.01 && compare.mean < 2,
    `page matches render of the same frame (${JSON.stringify(compare)}; under 1% of pixels off by more than 64, mean under 2)`);
  await page.uncheck('#pause');

  // A tooltip: the Hobbs meter's area names itself.
  const [hx, hy] = await pointOf('HOBBS', 20, 20);
  await page.mouse.move(hx, hy);
  await page.waitForFunction(() => !document.getElementById('tip').hidden);
  const tip = await page.textContent('#tip');
  check(tip === 'Hobbsmeter', `tooltip over the Hobbs meter reads "${tip}"`);

  // The radio stack opens through its click spot on the main panel.
  const [rx, ry] = await pointOf('CLICK_RADIOS', 50, 20);
  await page.mouse.click(rx, ry);
  await page.waitForFunction(() => !document.querySelector('.window[data-id="33"]').hidden).catch(() => {});
  check(await page.isVisible('.window[data-id="33"]'), 'radio stack window opened by its click spot');

  // Power for the radios from the strip, then the KX155 com whole-megahertz knob tunes.
  await page.check('input[data-set="bus"]');
  await waitFrames(3);
  const before = await texts('KING_KX155_NAVCOM_1');
  const [kx, ky] = await pointOf('KING_KX155_NAVCOM_1', 162 + 13, 84 + 30);
  await page.mouse.click(kx, ky, { button: 'right' });
  await waitFrames(3);
  const after = await texts('KING_KX155_NAVCOM_1');
  const freq = (s) => (s.match(/"1[0-3]\d\.\d+"/g) || []).join(' ');
  check(before !== after && freq(before) !== freq(after),
    `KX155 com whole-MHz knob tunes: ${freq(before)} -> ${freq(after)}`);

  // The throttle follows a drag.
  const throttle = await gauge('THROT');
  const lever = throttle.e.findIndex((e) => e.k === 3 && e.x === 2);  // the throttle's own slider
  const at = (s) => JSON.parse(s)[lever];
  const t0 = await texts('THROT');
  const [tx, ty] = await pointOf('THROT', 25, 40);
  await page.mouse.move(tx, ty);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i) await page.mouse.move(tx, ty + 3 * i);
  await page.mouse.up();
  await waitFrames(3);
  const t1 = await texts('THROT');
  check(JSON.stringify(at(t0)) !== JSON.stringify(at(t1)), `throttle dragged: ${JSON.stringify(at(t0))} -> ${JSON.stringify(at(t1))}`);

  // Fly replays the demo's flight table: the clock jumps to the flight's time, the gyro turns.
  const clock0 = await texts('CLOCK'), dg0 = await texts('DG');
  await page.click('#fly');
  await waitFrames(40);
  const clock1 = await texts('CLOCK'), dg1 = await texts('DG');
  check(clock0 !== clock1 && dg0 !== dg1, `fly replays the demo flight (clock ${clock0} -> ${clock1}, DG ${dg0} -> ${dg1})`);
  await page.click('#land');

  if (option('--screenshot')) await page.screenshot({ path: option('--screenshot') });

  const seconds = Number(option('--bench') || 0);
  if (seconds > 0) {
    // Frames the page receives and draws, and how long a click takes to come back as a picture.
    const r0 = await page.evaluate(() => [window.panel.received, window.panel.drawn, window.panel.drawMs]);
    await sleep(seconds * 1000);
    const r1 = await page.evaluate(() => [window.panel.received, window.panel.drawn, window.panel.drawMs]);
    console.log(`bench: ${((r1[0] - r0[0]) / seconds).toFixed(1)} frames/s received, ${((r1[1] - r0[1]) / seconds).toFixed(1)} drawn, ${((r1[2] - r0[2]) / Math.max(1, r1[1] - r0[1])).toFixed(2)} ms per draw`);
    // From the press (its event's time in the page) to the display refresh after the changed frame is drawn.
    const lat = [];
    const [ax, ay] = await pointOf('HOBBS', 20, 20);
    for (let i = 0; i < 20; ++i) {
      await page.evaluate(() => {
        const k = window.panel.gauges.findIndex((x) => x.label === 'HOBBS');
        window.panel.watch = { label: 'HOBBS', before: JSON.stringify(window.panel.last.g[k]) };
      });
      await page.mouse.click(ax, ay);
      await page.waitForFunction(() => typeof window.panel.watch.latency === 'number');
      lat.push(await page.evaluate(() => window.panel.watch.latency));
      await sleep(100);
    }
    lat.sort((a, b) => a - b);
    console.log(`bench: click to picture median ${lat[10].toFixed(1)} ms, worst ${lat[19].toFixed(1)} ms`);
  }
} catch (e) {
  check(false, `page test stopped: ${e.message}`);
} finally {
  await browser.close();
}

// Ctrl+C: the gauges are killed in order and the settings file is written.
server.kill('SIGINT');
const code = await new Promise((r) => server.on('exit', r));
check(code === 0 && /stopped: \d+ gauges killed in order/.test(output), `host stopped in order (exit ${code})`);
let written = 0;
try { written = statSync(`${hostDir}/Gauges/SL240.ini`).mtimeMs; } catch (e) { /* missing */ }
check(written >= started - 1000, 'settings file written at the stop');
if (failures.length) {
  console.log(`panel page: ${failures.length} failed\n${output}`);
  process.exit(1);
}
console.log('panel page: all held');
