// Boots the page: fonts, the wasm module, the saved data from IndexedDB, then the game, drawn
// once an animation frame when its picture changed. Touch and mouse reach the game as its one
// pointer; a hidden tab stops drawing and tells the game it paused. `?scenario` instead waits
// for a script through window.zembra.runScenario (the browser tests use it).
import { DrawListRenderer } from './renderer.js';
import { loadFonts } from './text.js';
import { WebAudio } from './audio.js';
import { PersistentFolder } from './storage.js';
import { BackGesture } from './back.js';

const DataFolder = '/persistent';
const params = new URLSearchParams(location.search);
const scenarioMode = params.has('scenario');
const canvas = document.getElementById('game');
const loading = document.getElementById('loading');

const api = {};
window.zembra = { ready: null, metrics: { firstFrameMs: null, frames: 0, frameMs: [] } };

function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const rect = canvas.getBoundingClientRect();
  const width = Math.max(1, Math.round(rect.width * ratio));
  const height = Math.max(1, Math.round(rect.height * ratio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  // The insets are the page's; only the part inside the canvas matters.
  const style = getComputedStyle(document.getElementById('safe-area-probe'));
  const inset = (side) => parseFloat(style[`padding${side}`]) || 0;
  const left = Math.max(0, inset('Left') - rect.left), right = Math.max(0, inset('Right') - (innerWidth - rect.right));
  const top = inset('Top'), bottom = inset('Bottom');
  api.setScreen(width, height, left * ratio, top * ratio, width - (left + right) * ratio,
                height - (top + bottom) * ratio);
}

async function boot() {
  const fontsLoaded = loadFonts('fonts/');
  const module = await createZembra({ canvas, print: (t) => console.log(t), printErr: (t) => console.warn(t) });
  await fontsLoaded;
  const cwrap = module.cwrap;
  Object.assign(api, {
    start: cwrap('zembra_start', null, ['string', 'number']),
    setScreen: cwrap('zembra_set_screen', null, ['number', 'number', 'number', 'number', 'number', 'number']),
    frame: cwrap('zembra_frame', 'number', ['number', 'number']),
    encodeCurrent: cwrap('zembra_encode_current', null, []),
    floats: cwrap('zembra_frame_floats', 'number', []),
    floatCount: cwrap('zembra_frame_float_count', 'number', []),
    string: cwrap('zembra_frame_string', 'string', ['number']),
    spritePath: cwrap('zembra_sprite_path', 'string', ['number']),
    clearColor: cwrap('zembra_clear_color', 'number', []),
    pointer: cwrap('zembra_pointer', null, ['number', 'number', 'number']),
    back: cwrap('zembra_back', 'number', []),
    pause: cwrap('zembra_pause', null, ['number']),
    focus: cwrap('zembra_focus', null, ['number']),
    quit: cwrap('zembra_quit', null, []),
    running: cwrap('zembra_running', 'number', []),
    state: cwrap('zembra_state', 'string', []),
    controlPoint: cwrap('zembra_control_point', 'number', ['string', 'number']),
    controlError: cwrap('zembra_control_error', 'string', []),
    scenarioLoad: cwrap('zembra_scenario_load', 'number', ['string']),
    scenarioRun: cwrap('zembra_scenario_run', 'number', ['number']),
    scenarioOutput: cwrap('zembra_scenario_output', 'string', []),
    screenshotRequest: cwrap('zembra_screenshot_request', 'string', []),
    lastError: cwrap('zembra_last_error', 'string', []),
  });

  const renderer = new DrawListRenderer(canvas, module.FS);
  const audio = new WebAudio(module.FS);
  const storage = new PersistentFolder(module, DataFolder);
  module.zembraAudio = audio;
  module.zembraText = renderer.texts;
  module.zembraStorage = storage;

  const spritePaths = new Map();
  const spritePathAt = (id) => {
    let path = spritePaths.get(id);
    if (path === undefined) { path = api.spritePath(id); spritePaths.set(id, path); }
    return path;
  };
  // Draws what the module encoded last; false while some sprite still decodes.
  const drawEncoded = () => {
    const floats = module.HEAPF32.subarray(api.floats() >> 2, (api.floats() >> 2) + api.floatCount());
    return renderer.draw(floats, api.string, spritePathAt, api.clearColor());
  };

  let redraw = true;
  renderer.sprites.onImageReady = () => { redraw = true; };
  const unlockAudio = () => audio.unlock();

  // Touch, pen and mouse as one pointer: the first one down owns it until it lifts.
  let activePointer = null;
  const toPixels = (event) => {
    const rect = canvas.getBoundingClientRect();
    return [(event.clientX - rect.left) * (canvas.width / rect.width),
            (event.clientY - rect.top) * (canvas.height / rect.height)];
  };
  canvas.addEventListener('pointerdown', (event) => {
    unlockAudio();
    if (activePointer !== null) return;
    activePointer = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    api.pointer(0, ...toPixels(event));
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', (event) => {
    if (activePointer === event.pointerId || (activePointer === null && event.pointerType === 'mouse'))
      api.pointer(1, ...toPixels(event));
  });
  const lift = (event) => {
    if (activePointer !== event.pointerId) return;
    activePointer = null;
    api.pointer(2, ...toPixels(event));
  };
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('resize', () => { fitCanvas(); redraw = true; });

  if (scenarioMode) {
    let runs = 0;
    window.zembra.runScenario = async (text, { keepRunning = false } = {}) => {
      api.start(`/scenario-data-${++runs}`, 1);
      fitCanvas();
      const count = api.scenarioLoad(text);
      if (count < 0) return { ok: false, error: api.lastError(), output: '', screenshots: {} };
      const screenshots = {};
      let output = '';
      for (let i = 0; i < count; ++i) {
        const ok = api.scenarioRun(i);
        output += api.scenarioOutput();
        if (!ok) return { ok: false, error: api.lastError(), output, screenshots };
        const path = api.screenshotRequest();
        if (path) {
          api.encodeCurrent();
          while (!drawEncoded()) await Promise.all(renderer.sprites.pending());
          screenshots[path] = canvas.toDataURL('image/png');
        }
      }
      // As in the other hosts, the run ends with the player quitting (the game saves).
      if (api.running() && !keepRunning) api.quit();
      output += api.scenarioOutput();
      return { ok: true, error: '', output, screenshots };
    };
    // For the benchmark: n frames of 1/60 s, each stepped, drawn and finished by the GPU.
    window.zembra.measureFrames = async (n) => {
      const times = [];
      for (let i = 0; i < n; ++i) {
        const t0 = performance.now();
        api.frame(1 / 60, 1);
        while (!drawEncoded()) await Promise.all(renderer.sprites.pending());
        renderer.gl.finish();
        times.push(performance.now() - t0);
      }
      return { times, wasmBytes: module.HEAP8.buffer.byteLength,
               jsHeapBytes: performance.memory ? performance.memory.usedJSHeapSize : null };
    };
    loading.classList.add('hidden');
    return;
  }

  await storage.mount();
  api.start(DataFolder, 0);
  const backGesture = new BackGesture(() => api.back() !== 0);
  // A touch counts as the player's own gesture only once the finger lifts.
  canvas.addEventListener('pointerup', () => backGesture.arm());
  fitCanvas();
  loading.classList.add('hidden');

  let last = performance.now();
  let frameRequest = null;
  const loop = (now) => {
    frameRequest = null;
    const dt = Math.min((now - last) / 1000, 0.1);
    last = now;
    const t0 = performance.now();
    if (api.frame(dt, redraw ? 1 : 0)) {
      redraw = !drawEncoded();
      const metrics = window.zembra.metrics;
      // From the start of the navigation, as a player waits.
      if (metrics.firstFrameMs === null && !redraw) metrics.firstFrameMs = performance.now();
      ++metrics.frames;
      metrics.frameMs.push(performance.now() - t0);
      if (metrics.frameMs.length > 600) metrics.frameMs.shift();
    }
    if (!document.hidden) frameRequest = requestAnimationFrame(loop);
  };
  frameRequest = requestAnimationFrame(loop);

  // A hidden tab draws nothing and the game hears it paused (it saves); back, it resumes.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      if (frameRequest !== null) cancelAnimationFrame(frameRequest);
      frameRequest = null;
      api.pause(1);
      storage.requestFlush();
    } else {
      api.pause(0);
      last = performance.now();
      redraw = true;
      if (frameRequest === null) frameRequest = requestAnimationFrame(loop);
    }
  });
  window.addEventListener('blur', () => api.focus(0));
  window.addEventListener('focus', () => api.focus(1));
  window.addEventListener('pagehide', () => { api.pause(1); storage.requestFlush(); });

  Object.assign(window.zembra, {
    state: () => JSON.parse(api.state()),
    controlPoint: (name) => {
      const out = module._malloc(8);
      try {
        if (!api.controlPoint(name, out)) throw new Error(api.controlError());
        const ratio = canvas.width / canvas.getBoundingClientRect().width;
        const rect = canvas.getBoundingClientRect();
        // In CSS pixels of the page, where a finger touches.
        return { x: rect.left + module.HEAPF32[out >> 2] / ratio, y: rect.top + module.HEAPF32[(out >> 2) + 1] / ratio };
      } finally {
        module._free(out);
      }
    },
    whenFlushed: () => storage.whenFlushed(),
    flushes: () => storage.flushes,
    flushFailures: () => storage.failures,
    audioState: () => (audio.context ? audio.context.state : 'none'),
    wasmBytes: () => module.HEAP8.buffer.byteLength,
  });
}

window.zembra.ready = boot().catch((error) => {
  loading.textContent = `The game could not start: ${error.message}`;
  loading.classList.remove('hidden');
  throw error;
});
