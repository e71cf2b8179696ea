// The page of the web app: it lays out and draws what the core's snapshots say and forwards
// taps, long presses, hardware keys and paste to the core (web/README.md is the interface).
// A snapshot is drawn by comparing it with the one before: only what changed is touched.
'use strict';

const LONG_PRESS_MS = 300;
const SETTINGS_KEY = 'abacor/settings.slot';
const TRIG_KEYS = ['funSin', 'funCos', 'funTan'];
const SIZE_STYLES = {
  'abacor-keypad-smaller-font-button': 'sub1',
  'abacor-keypad-smallest-font-button': 'sub2',
};
const $ = (id) => document.getElementById(id);

// localStorage, unless the browser refuses it (private mode): then the core keeps everything
// in memory and the calculator runs all the same.
function deviceStorage() {
  try {
    const probe = 'abacor/probe';
    window.localStorage.setItem(probe, '1');
    window.localStorage.removeItem(probe);
    return window.localStorage;
  } catch (e) {
    return undefined;
  }
}

// The key's kind of skin from its style names: main, del or fun; radio keys are fun keys too.
function skinKind(action) {
  const names = action.styleNames;
  if (names.includes('abacor-keypad-main-button')) return 'main';
  if (names.includes('abacor-keypad-del-button')) return 'del';
  return 'fun';
}

const setText = (element, text) => { if (element.textContent !== text) element.textContent = text; };

class App {
  constructor(core) {
    this.core = core;
    const storage = deviceStorage();
    // The atlas decodes while the core builds its key table and session.
    this.looks = new window.AbacorLooks(core, storage);
    this.table = core.keyTable();
    this.session = core.createSession({ storage });
    this.formula = new window.AbacorFormulaRow(core, this.session, { view: $('formula'), cells: $('cells'), caret: $('caret') });
    this.buttons = new Map();
    this.keys = {};
    this.snapshot = null;
    this.popup = null;
    this.trigSize = null;
    this.unsaved = false;
  }

  // The core's start runs while the atlas decodes and the fonts arrive (the atlas is waited for
  // only when the first frame's skins were not kept by an earlier start); nothing forces a
  // layout before the first frame: the viewport's size is read before the keys change the page
  // (read after, it would lay out the page twice).
  async start(fonts) {
    this.session.start();
    const first = this.session.snapshot();
    const atlas = this.looks.canDraw(first.colorScheme, !!first.releaseNotes) ? null : this.looks.decoded;
    await Promise.all([atlas, fonts]);
    performance.mark('abacor-looks');
    const viewport = [window.innerWidth, window.innerHeight];
    this.buildGrid($('fun-grid'), this.table.funLayout);
    this.buildGrid($('main-grid'), this.table.mainLayout);
    this.wireKeys($('keypad'));
    this.layout(...viewport);
    this.render(first);
    this.session.subscribe((snapshot) => {
      this.unsaved = true;
      // The next key or tap closes a paste's callout.
      if (this.flashed) this.closeFlashed();
      this.render(snapshot);
    });
    this.wireInput();
    $('app').removeAttribute('aria-busy');
    document.body.dataset.ready = '1';
    performance.mark('abacor-ready');
  }

  buildGrid(grid, layout) {
    grid.style.gridTemplateColumns = `repeat(${layout[0].length}, 1fr)`;
    grid.style.gridTemplateRows = `repeat(${layout.length}, 1fr)`;
    const byId = new Map(this.table.actions.map((a) => [a.id, a]));
    const fragment = document.createDocumentFragment();
    for (const row of layout) {
      for (const id of row) {
        const action = byId.get(id);
        const button = document.createElement('button');
        button.className = 'key ' + skinKind(action);
        if (action.kind !== 'PUSH') button.setAttribute('aria-pressed', 'false');
        button.dataset.action = id;
        button.setAttribute('aria-label', action.name);
        button.title = action.tooltip;
        const label = document.createElement('span');
        label.textContent = action.label;
        button.append(label);
        this.buttons.set(id, { button, label, action });
        fragment.append(button);
      }
    }
    grid.append(fragment);
  }

  // A tap presses on release; a long press of a key that has one replaces the tap. The keypad
  // listens for all its keys.
  wireKeys(keypad) {
    let press = null;
    const end = () => {
      if (!press) return null;
      clearTimeout(press.timer);
      press.button.classList.remove('down');
      const ended = press;
      press = null;
      return ended;
    };
    keypad.addEventListener('contextmenu', (e) => e.preventDefault());
    keypad.addEventListener('pointerdown', (e) => {
      const button = e.target.closest('.key');
      if (!button || button.disabled || press) return;
      e.preventDefault();
      button.setPointerCapture(e.pointerId);
      const { action } = this.buttons.get(button.dataset.action);
      press = { button, action, pointerId: e.pointerId, timer: null, longDone: false };
      button.classList.add('down');
      if (action.longPress) {
        const current = press;
        current.timer = setTimeout(() => { current.longDone = true; this.longPress(action.id); }, LONG_PRESS_MS);
      }
    });
    keypad.addEventListener('pointerup', (e) => {
      if (!press || press.pointerId !== e.pointerId) return;
      const r = press.button.getBoundingClientRect();
      const inside = e.clientX >= r.left && e.clientX <= r.right && e.clientY >= r.top && e.clientY <= r.bottom;
      const ended = end();
      if (!ended.longDone && inside) this.session.press(ended.action.id);
    });
    keypad.addEventListener('pointercancel', (e) => { if (press && press.pointerId === e.pointerId) end(); });
    keypad.addEventListener('click', (e) => {
      // Keyboard activation of the focused button (Enter/Space) arrives as a click with detail 0.
      const button = e.target.closest('.key');
      if (button && e.detail === 0) this.session.press(button.dataset.action);
    });
  }

  longPress(id) {
    const popup = this.session.longPress(id);
    if (!popup) return;
    this.popup = popup;
    const slider = $('popup-slider');
    slider.min = popup.minimum; slider.max = popup.maximum; slider.value = popup.value;
    $('popup-label').textContent = this.session.setDigits(popup.value);
    $('popup').hidden = false;
  }

  closePopup() { $('popup').hidden = true; this.popup = null; }

  wireInput() {
    const slider = $('popup-slider');
    slider.addEventListener('input', () => { $('popup-label').textContent = this.session.setDigits(Number(slider.value)); });
    document.addEventListener('pointerdown', (e) => { if (this.popup && !$('popup').contains(e.target)) this.closePopup(); }, true);
    $('notes-ok').addEventListener('click', () => this.session.closeReleaseNotes());
    document.addEventListener('keydown', (e) => {
      if (this.popup && e.key === 'Escape') { this.closePopup(); e.preventDefault(); return; }
      if ((e.ctrlKey || e.metaKey) && e.code === 'KeyV') return;  // the paste event brings the text
      const code = this.core.keyCodeOf(e);
      if (code !== null && this.session.keyDown(code)) e.preventDefault();
    });
    document.addEventListener('paste', (e) => {
      const text = (e.clipboardData || window.clipboardData).getData('text');
      e.preventDefault();
      const failed = this.session.paste(text);
      if (failed) this.flashCallout(failed.error);
    });
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') this.save(); });
    window.addEventListener('pagehide', () => this.save());
    document.addEventListener('dblclick', (e) => e.preventDefault());
    window.addEventListener('resize', () => {
      this.layout();
      this.render(this.session.snapshot(), true);
      // A paste's callout is not in the snapshot: it stays, under its token again.
      if (this.flashed) this.showCallout(this.flashed.text, this.flashed.index);
    });
    // Another tab saved the settings: read them as a start would (the scheme follows).
    window.addEventListener('storage', (e) => { if (e.key === SETTINGS_KEY) this.session.reloadSettings(); });
  }

  // Leaving the page saves what changed since the last save, once: a reload waits for it.
  save() {
    if (!this.unsaved) return;
    this.unsaved = false;
    this.session.save();
  }

  // The scale of the viewport (the core's phone/tablet rule), then the formula's column width:
  // the formula's font is sized so that a column is a whole number of pixels. The font's
  // advance is measured on a canvas and the line's width by a ResizeObserver, so that no
  // layout is forced before the first frame.
  layout(width = window.innerWidth, height = window.innerHeight) {
    const screen = this.looks.applyScale(width, height);
    const size = this.looks.fontSize('font-size-large') * screen.scale;
    const g = document.createElement('canvas').getContext('2d');
    g.font = '100px AbacorMono';
    const advance = g.measureText('0000000000').width / 1000;
    const c = Math.max(1, Math.round(advance * size));
    document.documentElement.style.setProperty('--formula-font', (c / advance).toFixed(3) + 'px');
    this.formula.setMetrics(c, this.formula.viewWidth);
    if (!this.resizes) {
      this.resizes = new ResizeObserver((entries) => {
        const width = entries[entries.length - 1].contentRect.width;
        if (width === this.formula.viewWidth) return;
        this.formula.setMetrics(this.formula.c, width);
        if (this.snapshot) this.formula.render(this.snapshot);
      });
      this.resizes.observe($('formula'));
    }
    if (this.snapshot) this.formula.render(this.snapshot);
  }

  // A paste's callout is the page's own (the snapshot has none): it stands at the caret until
  // the next key or tap, as on the desktop.
  flashCallout(text) {
    this.flashed = { text, index: this.snapshot.caret };
    this.showCallout(text, this.flashed.index);
  }

  closeFlashed() {
    this.flashed = null;
    this.renderCallout(this.session.snapshot());
  }

  render(snapshot, redraw) {
    const before = redraw ? null : this.snapshot;
    this.snapshot = snapshot;
    this.looks.applyScheme(snapshot.colorScheme, !!snapshot.releaseNotes);
    this.formula.render(snapshot);
    setText($('status-left'), snapshot.status);
    setText($('status-right'), snapshot.history);
    setText($('digits'), snapshot.digits);
    $('times10').hidden = snapshot.exponent === null;
    setText($('exponent'), snapshot.exponent === null ? '' : snapshot.exponent);
    this.renderKeys(snapshot, before);
    if (!before || before.callout !== snapshot.callout || before.errorIndex !== snapshot.errorIndex) this.renderCallout(snapshot);
    if (!before || JSON.stringify(before.releaseNotes) !== JSON.stringify(snapshot.releaseNotes)) this.renderNotes(snapshot);
  }

  renderKeys(snapshot, before) {
    for (const [id, { button, label }] of this.buttons) {
      const key = snapshot.keys[id];
      const old = before && before.keys[id];
      if (!key || (old && old.label === key.label && old.enabled === key.enabled && old.selected === key.selected)) continue;
      setText(label, key.label);
      button.disabled = !key.enabled;
      button.classList.toggle('selected', !!key.selected);
      if (button.hasAttribute('aria-pressed')) button.setAttribute('aria-pressed', String(!!key.selected));
    }
    const size = SIZE_STYLES[snapshot.trigSizeStyle] || null;
    if (size !== this.trigSize) {
      for (const id of TRIG_KEYS) {
        const { button } = this.buttons.get(id);
        if (this.trigSize) button.classList.remove(this.trigSize);
        if (size) button.classList.add(size);
      }
      this.trigSize = size;
    }
  }

  renderCallout(snapshot) {
    if (!snapshot.callout) { $('callout').hidden = true; return; }
    this.showCallout(snapshot.callout, snapshot.errorIndex);
  }

  // The callout under the cell of index, its arrow pointing at the cell.
  showCallout(text, index) {
    const callout = $('callout');
    $('callout-text').textContent = text;
    callout.hidden = false;
    const display = $('display');
    const formula = $('formula');
    const origin = formula.offsetLeft + formula.clientLeft;
    const cell = Math.max(0, index);
    const x = origin + this.formula.cellLeft(cell);
    const middle = x + (this.formula.x(cell + 1) - this.formula.x(cell)) / 2;
    const arrow = $('callout-arrow');
    const left = Math.max(4, Math.min(middle - arrow.offsetWidth, display.clientWidth - callout.offsetWidth - 4));
    callout.style.left = left + 'px';
    callout.style.top = formula.offsetTop + formula.offsetHeight + 'px';
    arrow.style.left = Math.max(0, middle - left - arrow.offsetWidth / 2) + 'px';
  }

  renderNotes(snapshot) {
    const notes = snapshot.releaseNotes;
    $('notes').hidden = !notes;
    if (!notes) return;
    $('notes-title').textContent = notes.title;
    $('notes-text').textContent = notes.text;
    $('notes-ok').textContent = notes.button;
  }
}

// The .wasm is fetched and compiled from the page's head on (index.html) while the scripts
// load; the core's factory takes the compiled module.
function instantiateWasm(imports, receive) {
  window.abacorWasm
    .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
    .catch((e) => console.error('abacor: the core did not load', e));
  return {};
}

const fonts = document.fonts ? Promise.all([document.fonts.load('1em AbacorMono'), document.fonts.load('bold 1em AbacorMono')]).catch(() => null) : null;
// The service worker is registered once the keypad works: its install fetches every file of
// the build, which would otherwise compete with the start.
function registerServiceWorker() {
  if ('serviceWorker' in navigator && location.protocol !== 'file:') navigator.serviceWorker.register('sw.js');
}

createAbacorCore(window.abacorWasm ? { instantiateWasm } : {}).then((core) => {
  performance.mark('abacor-core');
  window.abacor = new App(core);
  return window.abacor.start(fonts);
}).finally(() => setTimeout(registerServiceWorker, 0));
