// The live panel: the server sends the scene once and then each frame's element states; the page draws
// them the way the host's renderer composes a gauge, and sends the mouse, keys and the strip back.
'use strict';

const kPanelColour = '#2e3034';
const kCursors = { 1: 'n-resize', 2: 's-resize', 5: 'pointer' };
const panel = { scene: null, last: null, received: 0, drawn: 0, drawMs: 0, gauges: [], windows: new Map() };
window.panel = panel;

const ws = new WebSocket(`ws://${location.host}/live`);
const send = (text) => { if (ws.readyState === WebSocket.OPEN) ws.send(text); };
const images = new Map();
let dirty = true;

// A picture, fetched once: a module's bitmap (`m` the module, `id` its resource) or a window background.
function picture(path) {
  let img = images.get(path);
  if (!img) {
    img = new Image();
    img.onload = () => { dirty = true; };
    img.src = path;
    images.set(path, img);
  }
  return img.complete && img.naturalWidth > 0 ? img : null;
}
// True once every picture asked for so far has arrived (or failed): the canvas shows the whole frame.
panel.loaded = () => [...images.values()].every((img) => img.complete);
const image = (m, id, transparent) => picture(`/bitmap/${m}/${id}${transparent ? 't' : ''}.png`);

function build(scene) {
  panel.scene = scene;
  const root = document.getElementById('windows');
  root.textContent = '';
  for (const w of scene.windows) {
    const box = document.createElement('section');
    box.className = 'window';
    box.hidden = w.id !== 0;
    box.dataset.id = w.id;
    const title = document.createElement('h2');
    title.textContent = w.title;
    const canvas = document.createElement('canvas');
    canvas.width = w.w;
    canvas.height = w.h;
    canvas.id = `window${w.id}`;
    box.append(title, canvas);
    root.append(box);
    panel.windows.set(w.id, { w, box, canvas, ctx: canvas.getContext('2d') });
    for (const g of w.gauges) {
      g.window = w.id;
      panel.gauges.push(g);
      for (const e of g.e) if (e.k === 0 || e.k === 3 || e.k === 5 || e.k === 6 || e.k === 2) image(g.m, e.b, e.t);
    }
    if (w.bg) picture(`/background/${w.id}.png`);
    mouse(canvas, w.id);
  }
  document.getElementById('fly').disabled = !scene.flight;
  document.getElementById('land').disabled = !scene.flight;
}

function drawText(ctx, e, text) {
  if (e.bg) {
    ctx.fillStyle = e.bg;
    ctx.fillRect(e.x, e.y, e.w, e.h);
  }
  if (!text) return;
  const family = e.seg ? '"DSEG7 Classic"' : '"Liberation Sans"';
  let size = e.h * (e.seg ? 0.62 : 0.78);
  let m;
  for (;;) {
    ctx.font = `${e.bold ? 'bold ' : ''}${size}px ${family}`;
    m = ctx.measureText(text);
    if (m.width <= e.w - 2 || size <= 6) break;
    size *= 0.9;
  }
  ctx.save();
  ctx.beginPath();
  ctx.rect(e.x, e.y, e.w, e.h);
  ctx.clip();
  ctx.fillStyle = e.fg;
  const height = m.actualBoundingBoxAscent + m.actualBoundingBoxDescent;
  const x = (e.fmt & 1) ? e.x + (e.w - m.width) / 2 : e.x + 1;
  const y = (e.fmt & 4) ? e.y + (e.h - height) / 2 + m.actualBoundingBoxAscent : e.y + m.actualBoundingBoxAscent;
  ctx.fillText(text, x, y);
  ctx.restore();
}

function drawElement(ctx, m, e, s) {
  const rad = Math.PI / 180;
  switch (e.k) {
    case 2: { // string
      drawText(ctx, e, s[0]);
      return;
    }
    case 0: case 4: { // picture, icon
      const img = image(m, s[0], e.t);
      if (img) ctx.drawImage(img, e.x, e.y);
      return;
    }
    case 1: { // needle: turned about its pivot, placed on the element position
      const img = image(m, e.b, e.t);
      if (!img || s[0] === null) return;
      ctx.save();
      ctx.translate(e.x + 0.5, e.y + 0.5);
      ctx.rotate(s[0] * rad);
      ctx.drawImage(img, -e.px - 0.5, -e.py - 0.5);
      ctx.restore();
      return;
    }
    case 3: { // slider
      const img = image(m, e.b, e.t);
      if (img) ctx.drawImage(img, e.x + s[0], e.y + s[1]);
      return;
    }
    case 5: { // moving image: a window on a longer strip
      const img = image(m, e.b, e.t);
      if (!img) return;
      ctx.save();
      ctx.beginPath();
      ctx.rect(e.x, e.y, e.ww, e.wh);
      ctx.clip();
      ctx.drawImage(img, e.x - s[0], e.y - s[1]);
      ctx.restore();
      return;
    }
    case 6: { // sprite: corner at the position, turning about the pivot
      const img = image(m, e.b, e.t);
      if (!img) return;
      const cx = e.px + 0.5, cy = e.py + 0.5;
      ctx.save();
      ctx.translate(cx + s[0], cy + s[1]);
      ctx.rotate(s[2] * rad);
      ctx.drawImage(img, e.x - cx, e.y - cy);
      ctx.restore();
    }
  }
}

function draw() {
  const f = panel.last;
  if (!f || !panel.scene) return;
  const t0 = performance.now();
  const open = new Set(f.open);
  for (const [id, v] of panel.windows) {
    v.box.hidden = !open.has(id);
    if (v.box.hidden) continue;
    const ctx = v.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = kPanelColour;
    ctx.fillRect(0, 0, v.w.w, v.w.h);
    // The background fills the window whatever its own size, as the renderer stretches it.
    const bg = v.w.bg && picture(`/background/${id}.png`);
    if (bg) ctx.drawImage(bg, 0, 0, v.w.w, v.w.h);
  }
  panel.gauges.forEach((g, i) => {
    const v = panel.windows.get(g.window);
    if (v.box.hidden) return;
    const ctx = v.ctx;
    const states = f.g[i] || [];
    ctx.save();
    // Scaled from its own size to the rectangle the panel file gives it.
    ctx.translate(g.x, g.y);
    ctx.scale(g.w / g.ow, g.h / g.oh);
    ctx.beginPath();
    ctx.rect(0, 0, g.ow, g.oh);
    ctx.clip();
    g.e.forEach((e, k) => { if (states[k]) drawElement(ctx, g.m, e, states[k]); });
    ctx.restore();
  });
  panel.drawn++;
  panel.drawnFrame = f.n;
  panel.drawMs += performance.now() - t0;
}

// What a gauge's element shows now: the text of a readout, for tests and tools.
panel.text = (label, index) => {
  const i = panel.gauges.findIndex((g) => g.label === label);
  const s = i < 0 || !panel.last ? null : panel.last.g[i][index];
  return s ? s[0] : null;
};

// Each frame is drawn as it arrives (the browser shows the canvas at its next refresh); a picture that
// loads later redraws the last one.
function frame(f) {
  panel.received++;
  panel.last = f;
  dirty = false;
  draw();
  watch();
  sounds(f.s || []);
}

function loop() {
  if (dirty) {
    dirty = false;
    draw();
  }
  requestAnimationFrame(loop);
}
requestAnimationFrame(loop);

// For the benchmark: `panel.watch = { label, before }` before a press; the first frame drawn in which that
// gauge's state differs gives the time from the press to the refresh that shows it.
function watch() {
  const w = panel.watch;
  if (!w || w.latency !== undefined || panel.pressedAt === undefined) return;
  const i = panel.gauges.findIndex((g) => g.label === w.label);
  if (i < 0 || JSON.stringify(panel.last.g[i]) === w.before) return;
  const pressed = panel.pressedAt;
  w.latency = null;
  requestAnimationFrame(() => { w.latency = performance.now() - pressed; });
}

// ---- the mouse: presses, drags, the cursor and tooltip of the area under the pointer ----

const tip = document.getElementById('tip');
let hoverAt = null, hoverTimer = 0, held = false;

function at(canvas, ev) {
  const r = canvas.getBoundingClientRect();
  return [Math.floor((ev.clientX - r.left) * canvas.width / r.width),
          Math.floor((ev.clientY - r.top) * canvas.height / r.height)];
}

function mouse(canvas, id) {
  canvas.addEventListener('contextmenu', (ev) => ev.preventDefault());
  canvas.addEventListener('mousedown', (ev) => {
    if (ev.button !== 0 && ev.button !== 2) return;
    audio();
    const [x, y] = at(canvas, ev);
    panel.pressedAt = ev.timeStamp;
    held = true;
    send(`down ${id} ${x} ${y} ${ev.button === 2 ? 'right' : 'left'}`);
    const move = (mv) => { const [mx, my] = at(canvas, mv); send(`drag ${id} ${mx} ${my}`); };
    const up = () => {
      held = false;
      send('up');
      window.removeEventListener('mousemove', move);
      window.removeEventListener('mouseup', up);
    };
    window.addEventListener('mousemove', move);
    window.addEventListener('mouseup', up);
    ev.preventDefault();
  });
  canvas.addEventListener('mousemove', (ev) => {
    if (held) return;
    const [x, y] = at(canvas, ev);
    hoverAt = { canvas, x: ev.clientX, y: ev.clientY };
    clearTimeout(hoverTimer);
    hoverTimer = setTimeout(() => send(`hover ${id} ${x} ${y}`), 60);
  });
  canvas.addEventListener('mouseleave', () => { clearTimeout(hoverTimer); hoverAt = null; tip.hidden = true; });
}

function hover(m) {
  if (!hoverAt) return;
  hoverAt.canvas.style.cursor = kCursors[m.cursor] || 'default';
  tip.hidden = !m.tip;
  if (m.tip) {
    tip.textContent = m.tip;
    tip.style.left = `${hoverAt.x + 14}px`;
    tip.style.top = `${hoverAt.y + 18}px`;
  }
}

// ---- keys: what is typed reaches the custom-key gauge ----

for (const kind of ['keydown', 'keyup']) {
  document.addEventListener(kind, (ev) => {
    if (ev.target instanceof HTMLInputElement || ev.repeat) return;
    if (ev.keyCode >= 1 && ev.keyCode <= 255) send(`key ${ev.keyCode} ${kind === 'keydown' ? 'down' : 'up'}`);
  });
}

// ---- the aircraft strip ----

for (const input of document.querySelectorAll('[data-set]')) {
  const name = input.dataset.set;
  const out = document.querySelector(`output[data-for="${name}"]`);
  const update = () => {
    const value = input.type === 'checkbox' ? (input.checked ? 1 : 0) : Number(input.value);
    if (out) out.textContent = value;
    send(`set ${name} ${value}`);
  };
  input.addEventListener('input', update);
  if (out) out.textContent = input.value;
}
document.getElementById('clock').addEventListener('change', (ev) => {
  const [h, m, s] = ev.target.value.split(':').map(Number);
  send(`set hour ${h || 0}`);
  send(`set minute ${m || 0}`);
  send(`set second ${s || 0}`);
});
document.getElementById('fly').addEventListener('click', () => send('fly'));
document.getElementById('land').addEventListener('click', () => send('land'));
document.getElementById('pause').addEventListener('change', (ev) => send(ev.target.checked ? 'pause' : 'resume'));

// ---- sound: each buffer the module plays, fetched once, started and stopped as the module does ----

let context = null;
const voices = new Map();
const soundOn = () => document.getElementById('sound').checked;

function audio() {
  if (!context && soundOn() && window.AudioContext) context = new AudioContext();
  if (context && context.state === 'suspended') context.resume();
}

document.getElementById('sound').addEventListener('change', () => {
  if (!soundOn()) for (const v of voices.values()) stopVoice(v);
  audio();
});

function stopVoice(v) {
  if (v.node) { try { v.node.stop(); } catch (e) { /* already ended */ } v.node = null; }
}

function sounds(states) {
  const seen = new Set();
  for (const [serial, playing, looping, calls, volume] of states) {
    seen.add(serial);
    let v = voices.get(serial);
    if (!v) { v = { calls, playing: false, buffer: null, loading: false }; voices.set(serial, v); }
    if (!context || !soundOn()) { v.playing = playing; v.calls = calls; continue; }
    if (playing && !v.buffer && !v.loading) {
      v.loading = true;
      fetch(`/sound/${serial}.wav`).then((r) => r.arrayBuffer()).then((b) => context.decodeAudioData(b))
        .then((buffer) => { v.buffer = buffer; v.playing = false; }).catch(() => {});
    }
    const gain = Math.pow(10, volume / 2000);
    if (playing && v.buffer && (!v.playing || calls !== v.calls)) {
      stopVoice(v);
      const node = context.createBufferSource();
      node.buffer = v.buffer;
      node.loop = !!looping;
      v.gain = context.createGain();
      node.connect(v.gain).connect(context.destination);
      node.start();
      v.node = node;
    }
    if (v.gain) v.gain.gain.value = gain;
    if (!playing && v.playing) stopVoice(v);
    if (v.buffer || !playing) { v.playing = playing; v.calls = calls; }
  }
  for (const [serial, v] of voices) if (!seen.has(serial)) { stopVoice(v); voices.delete(serial); }
}

// ---- the connection ----

ws.onmessage = (ev) => {
  const m = JSON.parse(ev.data);
  if (m.t === 'scene') build(m);
  else if (m.t === 'f') frame(m);
  else if (m.t === 'hover') hover(m);
};
ws.onopen = () => { document.getElementById('status').textContent = 'live'; };
ws.onclose = () => { document.getElementById('status').textContent = 'the host has stopped'; };
setInterval(() => {
  document.getElementById('rate').textContent = `${panel.received} frames received, ${panel.drawn} drawn`;
}, 1000);
