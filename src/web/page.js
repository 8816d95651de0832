'use strict';
// The page's controls over the core (createStukniecia, the WebAssembly): the
// window's start button, spin field, slider and check box, and its picture
// menu. The core draws; the page keeps the pace, a tick per interval, and
// at each display frame draws every tick that is due, in order, then shows
// the picture once.
(function () {
  const $ = (id) => document.getElementById(id);
  const ui = {
    start: $('start'), guests: $('guests'), guestsUp: $('guestsUp'), guestsDown: $('guestsDown'),
    speed: $('speed'), save: $('save'), saveNote: $('saveNote'), pause: $('pause'), step: $('step'),
    savePicture: $('savePicture'), copyLink: $('copyLink'), note: $('note'), message: $('message'),
    status: $('status'), picture: $('picture'),
  };
  const context = ui.picture.getContext('2d', { alpha: false });
  const maxSeed = (1n << 64n) - 1n;
  // A frame later than this (a hidden tab, a slow machine) drops the ticks
  // it missed, as the window's timer does, rather than drawing them at once.
  const maxCatchUpMs = 250;
  const announceEveryMs = 1000;

  let core = null;
  let interval = 1000; // the timer's, until a start takes the slider's
  let timerOn = false; // a run going, ticking or paused
  let paused = false;  // by the picture menu's pause
  let nextDue = 0;     // performance.now() of the next tick
  let folder = null;   // where frames go while the box is ticked
  let writing = false; // ticks wait while a frame is written
  let frameFailureShown = false;
  let announced = -Infinity;
  let image = null;    // ImageData over the core's picture

  // The spin field's text as a whole number: leading blanks, one optional
  // sign, decimal digits or hexadecimal ones after "$", "x" or "0x", within
  // 32 bits; anything else, a trailing blank included, is 0.
  function spinValue(text) {
    let rest = text.replace(/^[ \t]*/, '');
    const negative = rest.startsWith('-');
    if (negative || rest.startsWith('+')) rest = rest.slice(1);
    let base = 10;
    if (/^0[xX]/.test(rest)) { base = 16; rest = rest.slice(2); } else if (/^[$xX]/.test(rest)) { base = 16; rest = rest.slice(1); }
    if (rest === '') return 0;
    const limit = 2147483647 + (negative ? 1 : 0);
    let magnitude = 0;
    for (const c of rest) {
      const digit = /^[0-9a-fA-F]$/.test(c) ? parseInt(c, 16) : base;
      if (digit >= base) return 0;
      magnitude = magnitude * base + digit;
      if (magnitude > limit) return 0;
    }
    return negative ? -magnitude : magnitude;
  }

  // A seed as --seed takes it: decimal digits, 0 to 2^64 − 1.
  function seedValue(text) {
    if (!/^[0-9]+$/.test(text)) return null;
    const seed = BigInt(text);
    return seed <= maxSeed ? seed : null;
  }

  function randomSeed() {
    const halves = crypto.getRandomValues(new Uint32Array(2));
    return (BigInt(halves[0]) << 32n) | BigInt(halves[1]);
  }

  function say(element, text) { element.textContent = text; }
  function showCoreError() { say(ui.message, core.UTF8ToString(core._stuk_error())); }

  function announce(force) {
    const now = performance.now();
    if (!force && now - announced < announceEveryMs) return;
    announced = now;
    say(ui.status, core.UTF8ToString(core._stuk_caption()));
  }

  function fit() {
    const canvas = ui.picture;
    if (canvas.width === 0) return;
    const ratio = window.devicePixelRatio || 1;
    const room = document.documentElement.clientWidth;
    const roomHeight = Math.max(200, window.innerHeight - ui.picture.parentElement.offsetTop);
    const scale = Math.min(1 / ratio, room / canvas.width, roomHeight / canvas.height);
    canvas.style.width = canvas.width * scale + 'px';
    canvas.style.height = canvas.height * scale + 'px';
  }

  // Puts what changed on the canvas, band by band.
  function present() {
    const width = core._stuk_width();
    const height = core._stuk_height();
    if (ui.picture.width !== width || ui.picture.height !== height) {
      ui.picture.width = width;
      ui.picture.height = height;
      fit();
    }
    const boxes = core._stuk_take_changed() >> 2;
    const heap = core.HEAP32;
    const count = heap[boxes];
    if (count === 0) return;
    const bytes = core._stuk_rgba();
    if (!image || image.data.buffer !== core.HEAPU8.buffer || image.data.byteOffset !== bytes ||
        image.width !== width || image.height !== height) {
      image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, bytes, width * height * 4), width, height);
    }
    for (let i = 0, at = boxes + 1; i < count; ++i, at += 4) {
      const left = heap[at], top = heap[at + 1];
      context.putImageData(image, 0, 0, left, top, heap[at + 2] - left, heap[at + 3] - top);
    }
  }

  function showState() {
    ui.pause.disabled = !timerOn;
    say(ui.pause, paused ? 'Wznów' : 'Wstrzymaj');
    ui.pause.setAttribute('aria-pressed', String(paused));
    ui.step.disabled = !(timerOn && (paused || interval === 0));
    ui.savePicture.disabled = ui.picture.width === 0;
    ui.copyLink.disabled = !core._stuk_has_run();
    const pace = sliderPace();
    ui.speed.setAttribute('aria-valuetext', pace === 0 ? 'wstrzymane' : `${pace} ms między stuknięciami`);
  }

  // The interval the slider asks for, as the window's: its maximum, 1000,
  // less its position.
  function sliderPace() { return Number(ui.speed.max) - Number(ui.speed.value); }

  // The timer's interval becomes the slider's pace; a new value starts the
  // countdown again, the same value leaves it running.
  function speedChange() {
    const next = sliderPace();
    if (next !== interval) {
      interval = next;
      nextDue = performance.now() + interval;
    }
  }

  function startClick() {
    if (!core._stuk_start(spinValue(ui.guests.value))) {
      showCoreError();
      timerOn = core._stuk_going() === 1;
      present();
      return;
    }
    say(ui.message, '');
    speedChange();
    if (!timerOn) nextDue = performance.now() + interval;
    timerOn = true;
    paused = false;
    frameFailureShown = false;
    present();
    say(ui.status, '');
  }

  function tick() {
    if (!core._stuk_tick()) showCoreError();
    if (core._stuk_going() !== 1) {
      timerOn = false;
      paused = false;
    }
  }

  async function saveFrame() {
    const target = folder;
    if (!target) return;
    // Encoding the first frame may grow the memory, which replaces HEAPU8.
    const size = core._stuk_frame_size();
    const at = core._stuk_frame();
    const bytes = core.HEAPU8.slice(at, at + size);
    const name = `${spinValue(ui.guests.value)}/${core._stuk_licznik()}.bmp`;
    try {
      const countFolder = await target.getDirectoryHandle(name.split('/')[0], { create: true });
      const file = await countFolder.getFileHandle(name.split('/')[1], { create: true });
      // The browser writes to a file beside it and moves it in place on
      // close: a frame appears whole or not at all.
      const writable = await file.createWritable();
      await writable.write(bytes);
      await writable.close();
    } catch (error) {
      // Once per run, however many frames are lost.
      if (!frameFailureShown) {
        frameFailureShown = true;
        say(ui.message, `Nie zapisano klatki ${name}: ${error.message || error.name}.`);
      }
    }
  }

  // With saving on, each tick's frame is written before the next tick.
  async function drawSaving(due) {
    writing = true;
    try {
      for (let i = 0; i < due && timerOn; ++i) {
        tick();
        present();
        await saveFrame();
        announce(!timerOn);
      }
    } finally {
      writing = false;
      showState();
    }
  }

  function onFrame(now) {
    requestAnimationFrame(onFrame);
    if (!timerOn || paused || interval === 0 || writing) return;
    const clock = Math.max(now, performance.now());
    if (clock < nextDue) return;
    if (clock - nextDue > maxCatchUpMs) nextDue = clock - maxCatchUpMs;
    const due = Math.floor((clock - nextDue) / interval) + 1;
    nextDue += due * interval;
    if (folder) {
      drawSaving(due);
      return;
    }
    for (let i = 0; i < due && timerOn; ++i) tick();
    present();
    announce(!timerOn);
    if (!timerOn) showState();
  }

  function pauseClick() {
    paused = !paused;
    if (!paused) nextDue = performance.now() + interval;
  }

  function stepClick() {
    if (writing) return;
    if (folder) {
      drawSaving(1);
      return;
    }
    tick();
    present();
    announce(true);
  }

  function savePictureClick() {
    present();
    const name = `stukniecia-${core._stuk_run_guests()}-${core._stuk_licznik()}.png`;
    ui.picture.toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }, 'image/png');
  }

  function runLink() {
    const seed = (BigInt(core._stuk_run_seed_high() >>> 0) << 32n) | BigInt(core._stuk_run_seed_low() >>> 0);
    const link = new URL(location.href);
    link.hash = '';
    link.search = `?guests=${core._stuk_run_guests()}&seed=${seed}`;
    return link.href;
  }

  async function copyLinkClick() {
    const link = runLink();
    try {
      await navigator.clipboard.writeText(link);
      say(ui.note, `Skopiowano link: ${link}`);
    } catch (error) {
      say(ui.note, `Link do tego przebiegu (schowek niedostępny): ${link}`);
    }
  }

  async function saveChange() {
    if (!ui.save.checked) {
      folder = null;
      say(ui.saveNote, '');
      return;
    }
    try {
      folder = await window.showDirectoryPicker({ id: 'stukniecia', mode: 'readwrite' });
      say(ui.saveNote, `do folderu ${folder.name}`);
    } catch (error) {
      folder = null;
      ui.save.checked = false;
      if (error.name !== 'AbortError') say(ui.message, `Nie można zapisywać w tym folderze: ${error.message}.`);
    }
  }

  function stepGuests(by) {
    const next = Math.min(2147483647, Math.max(-2147483648, spinValue(ui.guests.value) + by));
    ui.guests.value = String(next);
  }

  // Typing takes what the window's spin field takes: signs, digits and a
  // decimal separator; pasted text is not filtered.
  function guestsBeforeInput(event) {
    if (event.inputType === 'insertText' && event.data && !/^[-+0-9.,]+$/.test(event.data)) event.preventDefault();
  }

  function guestsKey(event) {
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      stepGuests(event.key === 'ArrowUp' ? 1 : -1);
    }
  }

  // Each handler leaves the controls showing the run's state.
  function handler(f) {
    return (event) => {
      const result = f(event);
      if (result && result.then) result.finally(showState); else showState();
    };
  }

  function connect() {
    ui.start.addEventListener('click', handler(startClick));
    ui.speed.addEventListener('input', handler(speedChange));
    ui.pause.addEventListener('click', handler(pauseClick));
    ui.step.addEventListener('click', handler(stepClick));
    ui.savePicture.addEventListener('click', handler(savePictureClick));
    ui.copyLink.addEventListener('click', handler(copyLinkClick));
    ui.save.addEventListener('change', handler(saveChange));
    ui.guestsUp.addEventListener('click', () => stepGuests(1));
    ui.guestsDown.addEventListener('click', () => stepGuests(-1));
    ui.guests.addEventListener('beforeinput', guestsBeforeInput);
    ui.guests.addEventListener('keydown', guestsKey);
    window.addEventListener('resize', fit);
  }

  // A link that makes a run again sets the count, seeds the source and starts.
  function openLink() {
    const params = new URLSearchParams(location.search);
    if (params.has('guests')) ui.guests.value = params.get('guests');
    let seed = randomSeed();
    if (params.has('seed')) {
      const asked = seedValue(params.get('seed'));
      if (asked === null) {
        say(ui.message, `Link: „${params.get('seed')}” nie jest ziarnem (liczba całkowita od 0 do ${maxSeed}).`);
      } else {
        seed = asked;
      }
    }
    core._stuk_seed(Number(seed >> 32n), Number(seed & 0xFFFFFFFFn));
    if (params.has('guests') && params.has('seed') && ui.message.textContent === '') startClick();
  }

  if (!('showDirectoryPicker' in window)) {
    ui.save.disabled = true;
    say(ui.saveNote, '(ta przeglądarka nie pozwala stronie zapisywać plików w wybranym folderze)');
  }

  createStukniecia().then((module) => {
    core = module;
    connect();
    openLink();
    showState();
    ui.start.disabled = false;
    ui.start.focus();
    requestAnimationFrame(onFrame);
  }, (error) => {
    say(ui.message, `Nie udało się uruchomić symulacji: ${error.message || error}.`);
  });
})();
