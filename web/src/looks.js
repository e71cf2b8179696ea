// The theme's looks for the page: the scheme's colours and the atlas's skins as CSS custom
// properties, and the scale from design pixels to CSS pixels. Everything comes from the theme
// files the core embeds (resources/themes/corvane/), as on the desktop.
'use strict';

const THEME = 'themes/corvane/';
const cssColor = (value) => '#' + String(value).replace(/^0x/, '').padStart(6, '0');

// The skins the page draws and what the desktop's theme draws them with: a texture of the
// atlas, tinted with a scheme colour where one is named. Function keys take the atlas's own
// tones in the two solarized schemes (their selected textures carry the radio outline), the
// tinted white button in any other.
const FUN_TONES = {
  'solarized-dark': { up: '_button-base02', down: '_button-base01' },
  'solarized-light': { up: '_button-base2', down: '_button-base1' },
};
const SLIDER_TRACKS = { 'solarized-dark': '_button-base02-selected', 'solarized-light': '_button-base2-selected' };
// The skins of earlier starts, kept with the atlas they were made from.
const MEMO_KEY = 'abacor/skins';
const SKIN_URL = /^url\(data:image\/png;base64,[A-Za-z0-9+/=]+\)$/;

// FNV-1a of the bytes, as a text: which atlas the kept skins were made from.
function fingerprint(bytes) {
  let h = 0x811c9dc5;
  for (let i = 0; i < bytes.length; ++i) h = Math.imul(h ^ bytes[i], 0x01000193);
  return (h >>> 0).toString(16) + ':' + bytes.length;
}

class Looks {
  // storage: where the skins are kept between starts (localStorage), or nothing.
  constructor(core, storage) {
    this.core = core;
    this.storage = storage;
    this.base = JSON.parse(core.resourceText(THEME + 'base.json'));
    const meta = JSON.parse(core.resourceText(THEME + 'corvane-metadata.json'));
    const xml = core.resourceText(THEME + 'atlas.xml');
    this.rects = new Map();
    for (const m of xml.matchAll(/<SubTexture name="([^"]+)" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"/g)) {
      this.rects.set(m[1], m.slice(2).map(Number));
    }
    // A texture's nine-slice grid is its own or, by name, another texture's.
    this.grids = new Map();
    for (const name of this.rects.keys()) {
      let entry = meta[name];
      if (typeof entry === 'string') entry = meta[entry];
      if (entry && entry.scale9Grid) this.grids.set(name, entry.scale9Grid);
    }
    this.atlas = core.resource(THEME + 'atlas.png');
    this.urls = new Map();
    this.schemes = new Map();
    this.schemeName = null;
    this.memo = this.readMemo();
    this.decoded = this.decode();
  }

  // The skins kept by an earlier start from the same atlas: a start that finds its first frame's
  // skins there draws it without waiting for the atlas to decode and without encoding a PNG.
  // Anything unreadable or foreign is no memo; it is written over with the skins made now.
  readMemo() {
    const memo = new Map();
    try {
      const kept = JSON.parse(this.storage.getItem(MEMO_KEY));
      if (kept && kept.atlas === fingerprint(this.atlas) && kept.urls && typeof kept.urls === 'object') {
        for (const [key, url] of Object.entries(kept.urls)) if (typeof url === 'string' && SKIN_URL.test(url)) memo.set(key, url);
      }
    } catch (e) {
      // No storage or nothing readable in it: every skin is made.
    }
    return memo;
  }

  saveMemo() {
    if (!this.storage || [...this.urls.keys()].every((key) => this.memo.has(key))) return;
    for (const [key, url] of this.urls) this.memo.set(key, url);
    try {
      this.storage.setItem(MEMO_KEY, JSON.stringify({ atlas: fingerprint(this.atlas), urls: Object.fromEntries(this.memo) }));
    } catch (e) {
      // A full store keeps no skins; the next start makes them again.
    }
  }

  // The atlas decodes from a data: URL, in the page: createImageBitmap of a Blob first sends the
  // bytes to the browser's blob store and back, which takes longer than the decoding.
  async decode() {
    let text = '';
    for (let i = 0; i < this.atlas.length; i += 8192) text += String.fromCharCode.apply(null, this.atlas.subarray(i, i + 8192));
    const image = new Image();
    image.src = 'data:image/png;base64,' + btoa(text);
    await image.decode();
    this.image = image;
  }

  // The texture (tinted with a colour: the white texture multiplied, its own alpha kept) as a
  // CSS url() of a PNG; each is made once.
  url(name, color) {
    const key = name + ' ' + (color || '');
    if (this.urls.has(key)) return this.urls.get(key);
    if (this.memo.has(key)) {
      this.urls.set(key, this.memo.get(key));
      return this.memo.get(key);
    }
    const [x, y, w, h] = this.rects.get(name);
    const canvas = document.createElement('canvas');
    canvas.width = w; canvas.height = h;
    const g = canvas.getContext('2d');
    g.drawImage(this.image, x, y, w, h, 0, 0, w, h);
    if (color) {
      g.globalCompositeOperation = 'multiply';
      g.fillStyle = color;
      g.fillRect(0, 0, w, h);
      g.globalCompositeOperation = 'destination-in';
      g.drawImage(this.image, x, y, w, h, 0, 0, w, h);
    }
    const url = 'url(' + canvas.toDataURL() + ')';
    this.urls.set(key, url);
    return url;
  }

  // border-image-slice of a texture: its nine-slice grid's four edges, in texture pixels.
  slice(name) {
    const [, , w, h] = this.rects.get(name);
    const [gx, gy, gw, gh] = this.grids.get(name) || [0, 0, w, h];
    return [gy, w - gx - gw, h - gy - gh, gx];
  }

  // A font size of the style table in design pixels.
  fontSize(key) { return Number(this.base[key]); }
  get funMainRatio() { return Number(this.base['keypad-fun-main-height-ratio']); }

  // The scheme's colours, and the skins a first frame shows; the skins of pressed, disabled
  // and pop-up looks follow a moment later (finishScheme), so that a start encodes no image
  // it does not draw yet.
  // The alert's skin joins them while the alert shows (the release notes at a start).
  applyScheme(name, alert) {
    if (name === this.schemeName) {
      if (alert && !this.alertDrawn) {
        if (this.canDraw(name, true)) this.setVars(this.alertSkins());
        else this.decoded.then(() => this.setVars(this.alertSkins()));
      }
      return false;
    }
    if (!this.canDraw(name, alert)) {
      // Only a change of scheme before the atlas has decoded gets here: it follows at once after.
      this.decoded.then(() => this.applyScheme(name, alert));
      return false;
    }
    this.schemeName = name;
    this.alertDrawn = alert;
    const scheme = this.schemeOf(name);
    this.scheme = scheme;
    const vars = {};
    for (const [key, value] of Object.entries(scheme)) {
      if (typeof value === 'string') vars['--' + key] = cssColor(value);
    }
    for (const [property, texture, color] of this.firstSkins(name, alert)) vars[property] = this.url(texture, color);
    this.setVars(vars);
    const root = document.documentElement;
    root.dataset.scheme = name;
    document.querySelector('meta[name=theme-color]').content = cssColor(scheme['stage-background']);
    clearTimeout(this.finishing);
    this.finishing = setTimeout(() => this.finishScheme(), 0);
    return true;
  }

  schemeOf(name) {
    if (!this.schemes.has(name)) this.schemes.set(name, JSON.parse(this.core.resourceText(THEME + 'colorSchemes/' + name + '.json')));
    return this.schemes.get(name);
  }

  // The skins of a first frame in the scheme: [custom property, texture, tint or undefined].
  firstSkins(name, alert) {
    const scheme = this.schemeOf(name);
    const tint = (states) => ['button-white', cssColor(scheme[states].up)];
    const tones = FUN_TONES[name];
    const fun = tones ? [tones.up] : tint('keypad-fun-button-states');
    const skins = [
      ['--skin-main-up', ...tint('keypad-main-button-states')],
      ['--skin-del-up', ...tint('keypad-del-button-states')],
      ['--skin-fun-up', ...fun],
      ['--skin-fun-selected-up', ...(tones ? [tones.up + '-selected'] : fun)],
    ];
    if (alert) skins.push(['--skin-alert-button', ...tint('alert-button-states')]);
    return skins;
  }

  // Whether the scheme's first frame can be drawn now: the atlas has decoded or an earlier
  // start kept every skin it needs.
  canDraw(name, alert) {
    return !!this.image || this.firstSkins(name, alert).every(([, texture, color]) => this.memo.has(texture + ' ' + (color || '')));
  }

  async finishScheme() {
    await this.decoded;
    const scheme = this.scheme;
    const tones = FUN_TONES[this.schemeName];
    const vars = {};
    for (const [kind, states] of [['main', 'keypad-main-button-states'], ['del', 'keypad-del-button-states']]) {
      for (const state of ['down', 'disabled']) vars[`--skin-${kind}-${state}`] = this.tinted(states, state);
    }
    vars['--skin-fun-down'] = tones ? this.url(tones.down) : this.tinted('keypad-fun-button-states', 'down');
    vars['--skin-fun-selected-down'] = tones ? this.url(tones.down + '-selected') : vars['--skin-fun-down'];
    vars['--skin-popup'] = this.url('button-white', cssColor(scheme['popup-background']));
    vars['--skin-callout-arrow'] = this.url('callout-arrow-top', cssColor(scheme['callout-arrow']));
    const track = SLIDER_TRACKS[this.schemeName];
    vars['--skin-track'] = track ? this.url(track) : this.url('button-white');
    vars['--skin-thumb-up'] = this.tinted('simple-button-states', 'up');
    vars['--skin-thumb-down'] = this.tinted('simple-button-states', 'down');
    Object.assign(vars, this.alertSkins());
    this.setVars(vars);
    this.saveMemo();
  }

  alertSkins() {
    this.alertDrawn = true;
    return { '--skin-alert-button': this.tinted('alert-button-states', 'up') };
  }

  tinted(states, state) { return this.url('button-white', cssColor(this.scheme[states][state])); }

  setVars(vars) {
    const root = document.documentElement.style;
    for (const [key, value] of Object.entries(vars)) root.setProperty(key, String(value));
  }

  // Design pixels → CSS pixels for the viewport (the core's phone/tablet rule), and the
  // sizes of the style table and the desktop's dimensions as CSS custom properties.
  applyScale(width, height) {
    const screen = this.core.geometry.screenScale(width, height);
    const root = document.documentElement;
    const slice = this.slice('button-white');
    const vars = {
      '--s': screen.scale,
      '--font-tiny': this.fontSize('font-size-tiny'),
      '--font-small': this.fontSize('font-size-small'),
      '--font-regular': this.fontSize('font-size-regular'),
      '--font-large': this.fontSize('font-size-large'),
      '--font-extra-large': this.fontSize('font-size-extra-large'),
      '--font-sub1': this.fontSize('keypad-fun-button-font-size-sub1'),
      '--font-sub2': this.fontSize('keypad-fun-button-font-size-sub2'),
      '--fun-main-ratio': this.funMainRatio,
      '--slice': slice.join(' '),
      '--slice-top': slice[0], '--slice-right': slice[1], '--slice-bottom': slice[2], '--slice-left': slice[3],
    };
    this.setVars(vars);
    root.dataset.device = screen.tablet ? 'tablet' : 'phone';
    return screen;
  }
}

window.AbacorLooks = Looks;
