// The page of the web app: it lays out and draws what the core's snapshots say and forwards
// taps, long presses, hardware keys and paste to the core (web/README.md is the interface).
'use strict';

const LONG_PRESS_MS = 300;
const THEME = 'themes/corvane/';
const TOKEN_STYLE_PREFIX = 'abacor-formula-token-list-item-renderer-';
// The formula cells' looks as the desktop theme sets them: the style's scheme colour and face.
const TOKEN_LOOKS = {
  number: ['formula-token-renderer-number', ''],
  variable: ['formula-token-renderer-variable', ''],
  constant: ['formula-token-renderer-constant', 'italic'],
  operator: ['formula-token-renderer-operator', ''],
  'operator-assign': ['formula-token-renderer-operator-assign', ''],
  function: ['formula-token-renderer-function', ''],
  'matching-bracket': ['formula-token-renderer-bracket-matching', ''],
  'mismatched-bracket': ['formula-token-renderer-bracket-mismatched', 'bold'],
  special: ['formula-token-renderer-special', ''],
  blank: ['formula-token-renderer-blank', ''],
  error: ['formula-token-renderer-error', ''],
};

const $ = (id) => document.getElementById(id);
const cssColor = (value) => '#' + String(value).replace(/^0x/, '').padStart(6, '0');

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

// The atlas's white button, tinted with a colour, as an image for a CSS nine-slice border.
class Tinter {
  constructor(core) {
    const xml = new DOMParser().parseFromString(core.resourceText(THEME + 'atlas.xml'), 'application/xml');
    const meta = JSON.parse(core.resourceText(THEME + 'corvane-metadata.json'));
    const sub = xml.querySelector('SubTexture[name="button-white"]');
    this.rect = ['x', 'y', 'width', 'height'].map((k) => Number(sub.getAttribute(k)));
    this.slice = meta['button-white'].scale9Grid[0];
    this.blob = new Blob([core.resource(THEME + 'atlas.png')], { type: 'image/png' });
    this.cache = new Map();
  }
  async load() { this.image = await createImageBitmap(this.blob); }
  url(color) {
    if (this.cache.has(color)) return this.cache.get(color);
    const [x, y, w, h] = this.rect;
    const canvas = document.createElement('canvas');
    canvas.width = w; canvas.height = h;
    const g = canvas.getContext('2d');
    g.drawImage(this.image, x, y, w, h, 0, 0, w, h);
    g.globalCompositeOperation = 'multiply';
    g.fillStyle = color;
    g.fillRect(0, 0, w, h);
    g.globalCompositeOperation = 'destination-in';
    g.drawImage(this.image, x, y, w, h, 0, 0, w, h);
    const url = 'url(' + canvas.toDataURL() + ')';
    this.cache.set(color, url);
    return url;
  }
}

class App {
  constructor(core) {
    this.core = core;
    this.table = core.keyTable();
    this.session = core.createSession({ storage: deviceStorage() });
    this.tinter = new Tinter(core);
    this.buttons = new Map();
    this.schemeName = null;
    this.popup = null;
  }

  async start() {
    await this.tinter.load();
    this.buildGrid($('fun-grid'), this.table.funLayout, 'fun');
    this.buildGrid($('main-grid'), this.table.mainLayout, 'main');
    this.session.subscribe((snapshot) => this.render(snapshot));
    this.session.start();
    this.render(this.session.snapshot());
    this.wireInput();
    $('app').removeAttribute('aria-busy');
    document.body.dataset.ready = '1';
  }

  buildGrid(grid, layout, size) {
    grid.style.gridTemplateColumns = `repeat(${layout[0].length}, 1fr)`;
    grid.style.gridTemplateRows = `repeat(${layout.length}, 1fr)`;
    const byId = new Map(this.table.actions.map((a) => [a.id, a]));
    for (const row of layout) {
      for (const id of row) {
        const action = byId.get(id);
        const button = document.createElement('button');
        button.className = 'key ' + size;
        button.dataset.action = id;
        button.setAttribute('aria-label', action.name);
        button.title = action.tooltip;
        button.append(document.createElement('span'));
        button.firstChild.textContent = action.label;
        this.wireKey(button, action);
        this.buttons.set(id, { button, action });
        grid.append(button);
      }
    }
  }

  // A tap presses on release; a long press of a key that has one replaces the tap.
  wireKey(button, action) {
    let timer = null;
    let longDone = false;
    const cancel = () => { clearTimeout(timer); timer = null; button.classList.remove('down'); this.paintKey(action.id); };
    button.addEventListener('contextmenu', (e) => e.preventDefault());
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      button.setPointerCapture(e.pointerId);
      longDone = false;
      button.classList.add('down');
      this.paintKey(action.id);
      if (action.longPress) {
        timer = setTimeout(() => { longDone = true; this.longPress(action.id); }, LONG_PRESS_MS);
      }
    });
    button.addEventListener('pointerup', (e) => {
      const inside = document.elementFromPoint(e.clientX, e.clientY);
      cancel();
      if (!longDone && inside && button.contains(inside)) this.session.press(action.id);
    });
    button.addEventListener('pointercancel', cancel);
    button.addEventListener('click', (e) => {
      // Keyboard activation of the focused button (Enter/Space) arrives as a click with detail 0.
      if (e.detail === 0) this.session.press(action.id);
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
    $('cells').addEventListener('pointerup', (e) => this.tapCell(e));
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
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') this.session.save(); });
    window.addEventListener('pagehide', () => this.session.save());
    document.addEventListener('dblclick', (e) => e.preventDefault());
  }

  tapCell(e) {
    const cell = e.target.closest('.cell');
    if (!cell) return;
    const index = Number(cell.dataset.index);
    const rect = cell.getBoundingClientRect();
    const c = this.columnWidth();
    const cellData = this.snapshot.cells[index];
    const caret = this.core.geometry.tapCaretIndex(index, cellData.funJuxtaParen, Math.round(rect.width), c, Math.round(e.clientX - rect.left));
    this.session.moveCaret(caret);
  }

  columnWidth() {
    const probe = $('cells').querySelector('.cell');
    if (!probe) return 1;
    return Math.max(1, Math.round(probe.getBoundingClientRect().width / Math.max(1, [...probe.textContent].length)));
  }

  flashCallout(text) {
    const callout = $('callout');
    callout.textContent = text;
    callout.hidden = false;
    setTimeout(() => this.render(this.session.snapshot()), 2000);
  }

  applyScheme(name) {
    if (name === this.schemeName) return;
    this.schemeName = name;
    this.scheme = JSON.parse(this.core.resourceText(THEME + 'colorSchemes/' + name + '.json'));
    const root = document.documentElement.style;
    for (const [key, value] of Object.entries(this.scheme)) {
      if (typeof value === 'string') root.setProperty('--' + key, cssColor(value));
    }
    root.setProperty('--button-up', cssColor(this.scheme['button-states'].up));
    document.querySelector('meta[name=theme-color]').content = cssColor(this.scheme['stage-background']);
    document.documentElement.dataset.scheme = name;
    for (const id of this.buttons.keys()) this.paintKey(id);
  }

  paintKey(id) {
    if (!this.scheme) return;
    const { button, action } = this.buttons.get(id);
    const style = (action.styleNames[0] || '').replace(/^abacor-/, '');
    const states = this.scheme[style + '-states'] || this.scheme['button-states'];
    const state = button.disabled ? 'disabled' : button.classList.contains('down') ? 'down' : 'up';
    button.style.borderImageSource = this.tinter.url(cssColor(states[state]));
  }

  render(snapshot) {
    this.snapshot = snapshot;
    this.applyScheme(snapshot.colorScheme);
    this.renderCells(snapshot);
    $('digits').textContent = snapshot.digits;
    $('times10').hidden = snapshot.exponent === null;
    $('exponent').textContent = snapshot.exponent === null ? '' : snapshot.exponent;
    $('status-left').textContent = snapshot.status;
    $('status-right').textContent = snapshot.history;
    for (const [id, { button }] of this.buttons) {
      const key = snapshot.keys[id];
      if (!key) continue;
      if (button.firstChild.textContent !== key.label) button.firstChild.textContent = key.label;
      button.disabled = !key.enabled;
      button.classList.toggle('selected', !!key.selected);
      if (button.getAttribute('aria-pressed') !== null || key.selected) button.setAttribute('aria-pressed', String(!!key.selected));
      this.paintKey(id);
    }
    this.renderCallout(snapshot);
    this.renderNotes(snapshot);
  }

  renderCells(snapshot) {
    const cells = $('cells');
    cells.replaceChildren();
    cells.classList.toggle('insert-off', !snapshot.insertMode);
    snapshot.cells.forEach((cell, index) => {
      const span = document.createElement('span');
      span.className = 'cell';
      span.dataset.index = index;
      span.textContent = cell.text;
      const look = cell.style ? TOKEN_LOOKS[cell.style.slice(TOKEN_STYLE_PREFIX.length)] : null;
      span.style.color = cssColor(this.scheme[look ? look[0] : 'text-dim']);
      if (look && look[1] === 'italic') span.style.fontStyle = 'italic';
      if (look && look[1] === 'bold') span.style.fontWeight = 'bold';
      if (snapshot.caretShown && index === snapshot.caret) span.classList.add('caret-before');
      cells.append(span);
    });
    const end = document.createElement('span');
    end.className = 'cell-end';
    end.textContent = '\u00a0';
    end.style.position = 'relative';
    if (snapshot.caretShown && snapshot.caret >= snapshot.cells.length) end.classList.add('caret-end');
    cells.append(end);
    const focus = snapshot.callout ? snapshot.errorIndex : snapshot.caret;
    const target = cells.children[Math.min(focus, cells.children.length - 1)];
    const formula = $('formula');
    if (target) {
      const c = this.columnWidth();
      const max = Math.max(0, cells.scrollWidth - formula.clientWidth);
      const to = this.core.geometry.scrollTarget(target.offsetLeft, target.offsetWidth, formula.scrollLeft, formula.clientWidth, c, max);
      if (to !== null) formula.scrollLeft = to;
    }
  }

  renderCallout(snapshot) {
    const callout = $('callout');
    if (!snapshot.callout) { callout.hidden = true; return; }
    callout.textContent = snapshot.callout;
    callout.hidden = false;
    const cell = $('cells').children[snapshot.errorIndex];
    const x = cell ? cell.getBoundingClientRect().left - $('display').getBoundingClientRect().left : 0;
    callout.style.left = Math.max(8, Math.min(x, $('display').clientWidth - callout.offsetWidth - 8)) + 'px';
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

createAbacorCore().then((core) => {
  window.abacor = new App(core);
  return window.abacor.start();
});

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js');
}
