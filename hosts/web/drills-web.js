// The page's side of the browser host (web_host.cpp is the other): the
// canvas and its layout, the key queue, the beep, full screen and the
// header's controls. The program's code reaches it through the global
// DrillsWeb.
//
// The canvas takes the picture's rectangle (picture.js) in the space below
// the header, counted in device pixels, so that a display of two device
// pixels per CSS pixel gets twice the detail. The layout follows the space
// as it changes; the scale mode, fit or whole-number, is the student's
// choice and is kept for the visit.
'use strict';

const DrillsWeb = (() => {
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const fullscreenButton = document.getElementById('fullscreen');
  const scaleButton = document.getElementById('scale');
  const capsBadge = document.getElementById('caps');
  const overlay = document.getElementById('paused');
  const readButton = document.getElementById('read');
  const reading = document.getElementById('reading');
  const readingRows = document.getElementById('reading-rows');
  const mirror = DrillsMirror.create(document.getElementById('mirror'));
  const field = document.getElementById('typing');
  const drawPicture = DrillsPicture.scaler();
  // The screen at its own size (640x350, or 640x344 on the 43-row screen).
  const source = document.createElement('canvas');
  source.width = 640;
  source.height = 350;
  const sourceContext = source.getContext('2d', { alpha: false });
  sourceContext.fillStyle = '#000';
  sourceContext.fillRect(0, 0, source.width, source.height);

  const keys = [];
  let wakeHost = null;
  let capsLock = null;  // unknown until an event shows it
  let running = false;
  let ended = false;
  let lastKey = null;  // the last key the program took
  let audio = null;
  let sounding = false;  // a beep's tone is queued or sounding

  function setStatus(text) {
    status.textContent = text;
  }

  // Fit or whole-number scaling, for the rest of the visit.
  let scaleMode = 'fit';
  try {
    if (sessionStorage.getItem('drills-scale') === 'integer') scaleMode = 'integer';
  } catch {
    // storage switched off: fit
  }
  // The stage's size in device pixels, when the browser tells it exactly.
  let stagePixels = null;

  function paint() {
    drawPicture(source, canvas);
  }

  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const width = stagePixels ? stagePixels.width : Math.round(stage.clientWidth * ratio);
    const height = stagePixels ? stagePixels.height : Math.round(stage.clientHeight * ratio);
    const picture = DrillsPicture.rect(width, height, scaleMode);
    const w = Math.max(1, picture.width);
    const h = Math.max(1, picture.height);
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    canvas.style.left = `${picture.x / ratio}px`;
    canvas.style.top = `${picture.y / ratio}px`;
    canvas.style.width = `${w / ratio}px`;
    canvas.style.height = `${h / ratio}px`;
    paint();
  }

  function setScaleMode(mode) {
    scaleMode = mode;
    scaleButton.setAttribute('aria-pressed', String(mode === 'integer'));
    try {
      sessionStorage.setItem('drills-scale', mode);
    } catch {
      // kept for this page only
    }
    layout();
  }

  // Rows top..bottom of the screen's frame, as R, G, B, A bytes in the
  // program's memory.
  function showRows(buffer, pointer, width, height, top, bottom) {
    if (source.width !== width || source.height !== height) {
      source.width = width;
      source.height = height;
    }
    const bytes = new Uint8ClampedArray(buffer, pointer, width * height * 4);
    sourceContext.putImageData(new ImageData(bytes, width, height), 0, 0, 0, top, width, bottom - top + 1);
    paint();
    if (!running && !ended) {
      running = true;
      document.body.dataset.state = 'running';
      setStatus('');
    }
  }

  // The PC speaker's beep: a quarter of a second of an 800 Hz square wave.
  // A beep while one sounds adds nothing, so a burst of them (a key held
  // down at a full line) queues no more than one tone. The audio context
  // runs only while a tone sounds: a running context wakes the page many
  // times a second, also in silence.
  function beep() {
    if (sounding) return;
    if (!audio) {
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) return;
      audio = new AudioContext();
    }
    sounding = true;
    if (audio.state !== 'running') audio.resume().catch(() => {});
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 800;
    volume.gain.value = 0.06;
    tone.connect(volume).connect(audio.destination);
    tone.addEventListener('ended', () => {
      tone.disconnect();
      volume.disconnect();
      sounding = false;
      audio.suspend().catch(() => {});
    });
    tone.start();
    tone.stop(audio.currentTime + 0.25);
  }

  function noteCapsLock(event) {
    if (event.getModifierState) capsLock = event.getModifierState('CapsLock');
  }

  // Keys that stay the browser's as well: reload, full screen, developer tools.
  const browserKeys = new Set(['F5', 'F11', 'F12']);
  const ignoredKeys = new Set(['Dead', 'Process', 'Unidentified', 'Compose']);

  // --- Focus. The drill's keys are all its own (Tab included, which the
  // line editor reads); F6, which no program reads, moves between the drill
  // and the page's controls, where the keys work as usual.
  const focusKey = 'F6';
  const readKey = 'F8';

  function drillFocused() {
    return document.activeElement === canvas || document.activeElement === field;
  }

  // The drill's focus is the canvas, or on a touch screen the text field
  // that brings up the device's keyboard.
  function focusDrill() {
    if (document.body.classList.contains('touch')) field.focus({ preventScroll: true });
    else canvas.focus({ preventScroll: true });
  }

  function focusControls() {
    const first = document.querySelector('header a, header button');
    if (first) first.focus();
  }

  // While the drill does not have the keyboard, the overlay says so.
  function showFocus() {
    overlay.hidden = ended || (document.hasFocus() && drillFocused());
  }

  function onKeyDown(event) {
    noteCapsLock(event);
    if (event.key === focusKey && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      if (drillFocused()) focusControls();
      else focusDrill();
      return;
    }
    if (event.key === readKey && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      readScreen();
      return;
    }
    const onControl = !drillFocused() && document.activeElement && document.activeElement !== document.body;
    if (onControl) return;
    // Nothing has the focus (a click beside the picture): the drill takes
    // it back, and this key.
    if (!drillFocused()) focusDrill();
    if (ended || event.isComposing || ignoredKeys.has(event.key)) return;
    if (event.metaKey && event.key !== 'Meta') return;  // the system's own shortcuts
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const ctrl = event.ctrlKey && !altGraph;
    const alt = event.altKey && !altGraph;
    // Ctrl and Alt with a character are left to the browser too (copy,
    // close the tab, its menus); the program sees them as well.
    if (!browserKeys.has(event.key) && !((ctrl || alt) && event.key.length === 1)) event.preventDefault();
    pushKey({ key: event.key, shift: event.shiftKey, ctrl, alt });
  }

  // A key for the program, from the keyboard or the page's own keys.
  function pushKey(key) {
    keys.push({ ctrl: false, alt: false, ...key, capsLock: capsLock === true });
    if (wakeHost) wakeHost();
  }

  function waitForEvent(ms) {
    if (keys.length) return Promise.resolve();
    return new Promise((resolve) => {
      let timer = null;
      wakeHost = () => {
        wakeHost = null;
        if (timer !== null) clearTimeout(timer);
        resolve();
      };
      if (ms >= 0) timer = setTimeout(wakeHost, Math.ceil(ms));
    });
  }

  // The program waits for a key: `capsLock` is the console's state, which
  // the badge shows (the keyboard's light may say otherwise); `text` the
  // screen's rows, for the mirror.
  function waiting(capsLock, text, cursorRow) {
    capsBadge.hidden = !capsLock;
    touch.showCapsLock(capsLock);
    mirror.waiting(text, cursorRow, lastKey !== null && lastKey.key !== 'Enter');
  }

  // "Read the screen": every row, in a region that takes the focus.
  function readScreen() {
    readingRows.replaceChildren(...mirror.screenRows().map((row) => {
      const p = document.createElement('p');
      p.textContent = row;
      return p;
    }));
    reading.hidden = false;
    reading.focus();
  }

  function closeReading() {
    reading.hidden = true;
    focusDrill();
  }

  function programEnded(onBreak) {
    ended = true;
    running = false;
    keys.length = 0;
    document.body.dataset.state = 'ended';
    showFocus();
    setStatus(onBreak ? 'Stopped with Ctrl+C.' : 'The program has ended.');
    const again = document.createElement('button');
    again.type = 'button';
    again.textContent = 'Start again';
    again.addEventListener('click', () => window.location.reload());
    status.append(' ', again);
  }

  function toggleFullscreen() {
    focusDrill();  // keys typed next go to the program, not the button
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().then(() => {
        // In full screen Esc can reach the program; holding it leaves.
        if (navigator.keyboard && navigator.keyboard.lock) {
          navigator.keyboard.lock(['Escape']).catch(() => {});
        }
      }, () => {});
    }
  }

  window.addEventListener('keydown', onKeyDown);
  for (const type of ['keyup', 'mousedown', 'mousemove']) window.addEventListener(type, noteCapsLock);
  fullscreenButton.addEventListener('click', toggleFullscreen);
  readButton.addEventListener('click', readScreen);
  document.getElementById('reading-close').addEventListener('click', closeReading);
  reading.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    event.stopPropagation();  // the drill, which gets the focus back, must not see it
    closeReading();
  });
  const touch = DrillsTouch.create({
    field,
    keyBar: document.getElementById('keybar'),
    stage,
    pushKey,
    onTouchMode: () => {
      if (drillFocused()) focusDrill();
    },
  });
  // A click or tap on the picture, the overlay or beside them gives the
  // drill the keyboard (a tap brings up the device's own).
  stage.addEventListener('mousedown', (event) => event.preventDefault());
  stage.addEventListener('click', focusDrill);
  for (const type of ['focusin', 'focusout']) document.addEventListener(type, showFocus);
  window.addEventListener('focus', showFocus);
  window.addEventListener('blur', showFocus);
  scaleButton.addEventListener('click', () => setScaleMode(scaleMode === 'integer' ? 'fit' : 'integer'));
  scaleButton.setAttribute('aria-pressed', String(scaleMode === 'integer'));
  document.addEventListener('fullscreenchange', () => {
    fullscreenButton.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
  });
  // The device-pixel box is exact where CSS pixels times the ratio would
  // round; an emulated ratio it may not know of, so only a box that agrees
  // with the ratio is taken.
  const resizes = new ResizeObserver((entries) => {
    const entry = entries[entries.length - 1];
    const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    const ratio = window.devicePixelRatio || 1;
    const agrees = box && Math.abs(box.inlineSize - entry.contentRect.width * ratio) <= 1 &&
      Math.abs(box.blockSize - entry.contentRect.height * ratio) <= 1;
    stagePixels = agrees ? { width: box.inlineSize, height: box.blockSize } : null;
    layout();
  });
  try {
    resizes.observe(stage, { box: 'device-pixel-content-box' });
  } catch {
    resizes.observe(stage);
  }
  layout();
  focusDrill();
  showFocus();
  // A served page opened from a disk cannot load its program (the browser
  // forbids it); the single-file pages can.
  const fromDisk = window.location.protocol === 'file:' && typeof drillsWasm === 'undefined';
  if (fromDisk) {
    ended = true;
    document.body.dataset.state = 'failed';
    const page = window.location.pathname.split('/').pop();
    setStatus('');
    status.append('Opened from a disk, this page cannot run its drill. Open ');
    const link = document.createElement('a');
    link.href = `single/${page}`;
    link.textContent = `single/${page}`;
    status.append(link, ' instead: it runs from a disk. Or serve this folder with a web server.');
    document.getElementById('paused').hidden = true;
  } else {
    setStatus('Loading…');
  }

  window.Module = {
    // A single-file page carries its program's wasm as base64.
    wasmBinary: typeof drillsWasm === 'undefined' ? undefined
      : Uint8Array.from(atob(drillsWasm), (c) => c.charCodeAt(0)),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: () => {
      if (fromDisk) return;  // said already
      ended = true;
      document.body.dataset.state = 'failed';
      setStatus('The program stopped with an error. Reload the page to start again.');
    },
  };

  return {
    takeKey: () => {
      const key = keys.shift();
      if (key) lastKey = key;
      return key;
    },
    showRows,
    waitForEvent,
    capsLock: () => capsLock,  // true, false or null
    beep,
    // 'running' only while a beep sounds; null before the first beep.
    audioState: () => (audio ? audio.state : null),
    waiting,
    programEnded,
    // True while the program waits with every key taken (or has ended).
    settled: () => keys.length === 0 && (wakeHost !== null || ended),
  };
})();
