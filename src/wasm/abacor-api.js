// The stable JavaScript interface of abacor-core.js (web/README.md), appended to the module
// that emscripten writes: it runs inside the module's factory, where `Module` is the module.
(function (core) {
  'use strict';

  // KeyboardEvent.code of a US layout → the key codes of the core's shortcut table.
  const NAMED_KEYS = {
    Backspace: 8, Enter: 13, Escape: 27, Space: 32, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38,
    ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46, NumpadMultiply: 106, NumpadAdd: 107,
    NumpadEnter: 108, NumpadSubtract: 109, NumpadDecimal: 110, NumpadDivide: 111, Semicolon: 186,
    Equal: 187, Comma: 188, Minus: 189, Period: 190, Slash: 191, Backquote: 192, BracketLeft: 219,
    Backslash: 220, BracketRight: 221, Quote: 222,
  };
  const CTRL_KEY = 256;
  const ALT_KEY = 512;
  const SHIFT_KEY = 1024;

  function keyOfCode(code) {
    if (typeof code !== 'string') return null;
    if (Object.prototype.hasOwnProperty.call(NAMED_KEYS, code)) return NAMED_KEYS[code];
    let m = /^Digit([0-9])$/.exec(code);
    if (m) return 48 + Number(m[1]);
    m = /^Key([A-Z])$/.exec(code);
    if (m) return 65 + (m[1].charCodeAt(0) - 65);
    m = /^Numpad([0-9])$/.exec(code);
    if (m) return 96 + Number(m[1]);
    m = /^F([1-9]|1[0-2])$/.exec(code);
    if (m) return 111 + Number(m[1]);
    return null;
  }

  core.keyCodeOf = function (event) {
    const key = keyOfCode(event && event.code);
    if (key === null) return null;
    return key | (event.ctrlKey ? CTRL_KEY : 0) | (event.altKey ? ALT_KEY : 0) | (event.shiftKey ? SHIFT_KEY : 0);
  };

  core.keyTable = () => JSON.parse(core.coreKeyTable());
  core.resourceNames = () => JSON.parse(core.coreResourceNames());
  core.resource = (name) => core.coreResource(String(name));
  core.resourceText = function (name) {
    const bytes = core.resource(name);
    return bytes === null ? null : new TextDecoder('utf-8').decode(bytes);
  };
  core.shapeError = (message) => core.coreShapeError(String(message));
  core.splitResult = (text) => JSON.parse(core.coreSplitResult(String(text)));
  core.geometry = {
    columnPaddings: (width, c) => JSON.parse(core.coreColumnPaddings(width, c)),
    tapCaretIndex: (index, functionWithParen, cellWidth, c, x) =>
      core.coreTapCaretIndex(index, !!functionWithParen, cellWidth, c, x),
    scrollTarget: (x, w, scroll, width, c, maxScroll) => core.coreScrollTarget(x, w, scroll, width, c, maxScroll),
    snapToColumn: (position, c, maxScroll) => core.coreSnapToColumn(position, c, maxScroll),
    screenScale: (width, height) => JSON.parse(core.coreScreenScale(Number(width), Number(height))),
    // The module's functions exist once it has started, after this layer ran.
    get scrolling() { return JSON.parse(core.coreScrolling()); },
  };
  Object.defineProperty(core, 'version', { get: () => core.coreVersion(), enumerable: true });

  // A store in memory, for pages that keep nothing.
  function memoryStorage() {
    const items = new Map();
    return {
      getItem: (key) => (items.has(key) ? items.get(key) : null),
      setItem: (key, text) => { items.set(key, String(text)); },
      removeItem: (key) => { items.delete(key); },
    };
  }

  // What the C++ side calls: every storage call answers {value} or {error}, so that an
  // exception of the page's store (a full quota) becomes a failed save, never a crash.
  function hostOf(options) {
    const storage = options.storage || memoryStorage();
    const now = options.now || Date.now;
    const random = options.random || Math.random;
    const log = options.log || null;
    const guarded = (f) => {
      try {
        return { value: f() };
      } catch (e) {
        return { error: String((e && e.message) || e) };
      }
    };
    return {
      getItem: (key) => guarded(() => storage.getItem(key)),
      setItem: (key, text) => guarded(() => { storage.setItem(key, text); return null; }),
      removeItem: (key) => guarded(() => { storage.removeItem(key); return null; }),
      now: () => Number(now()),
      random: () => Number(random()),
      log: (line) => { if (log) log(line); },
    };
  }

  core.createSession = function (options) {
    const native = new core.CoreSession(hostOf(options || {}));
    const listeners = new Set();
    const parse = (text) => JSON.parse(text);
    const snapshot = () => parse(native.snapshot());
    // Every call that may change what the screen shows tells the subscribers.
    const changing = (f) => (...args) => {
      const answer = f(...args);
      if (listeners.size > 0) {
        const s = snapshot();
        for (const listener of Array.from(listeners)) listener(s);
      }
      return answer;
    };
    return {
      start: changing(() => native.start()),
      press: changing((id) => native.press(String(id))),
      longPress: changing((id) => parse(native.longPress(String(id)))),
      setDigits: changing((n) => native.setDigits(n | 0)),
      keyDown: changing((code) => native.keyDown(code | 0)),
      paste: changing((text) => parse(native.paste(String(text)))),
      typeLine: changing((line) => parse(native.typeLine(String(line)))),
      moveCaret: changing((index) => native.moveCaret(index | 0)),
      closeReleaseNotes: changing(() => native.closeReleaseNotes()),
      reloadSettings: changing(() => native.reloadSettings()),
      save: () => native.save(),
      snapshot,
      subscribe(listener) {
        listeners.add(listener);
        return () => listeners.delete(listener);
      },
      delete() {
        listeners.clear();
        native.delete();
      },
    };
  };
})(Module);
