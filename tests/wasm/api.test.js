// The JavaScript interface of abacor-core.js (web/README.md) under node's test runner:
//   ABACOR_CORE_JS=build-wasm/abacor-core.js node --no-experimental-fetch --test tests/wasm/api.test.js
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const corePromise = require(path.resolve(process.env.ABACOR_CORE_JS || 'build-wasm/abacor-core.js'))();

// A store like localStorage, with a switch that makes every write fail as a full quota does.
function memoryStore(items = {}) {
  const map = new Map(Object.entries(items));
  return {
    map,
    full: false,
    getItem: (key) => (map.has(key) ? map.get(key) : null),
    setItem(key, text) {
      if (this.full) throw new Error('QuotaExceededError');
      map.set(key, String(text));
    },
    removeItem: (key) => map.delete(key),
  };
}

async function started(options = {}) {
  const core = await corePromise;
  const session = core.createSession(options);
  assert.equal(session.start(), true);
  return { core, session };
}

test('formulas evaluate to the digits the desktop shows', async () => {
  const { session } = await started();
  const rows = [
    ['2+3*4', '14', null],
    ['sqrt(2)', '1.41421356237', null],
    ['sin(30)', '0.5', null],
    ['1/0', ' ', null],
    ['2^100', '1.26765060023', '+30'],
  ];
  for (const [line, digits, exponent] of rows) {
    assert.equal(session.typeLine(line), null, line);
    const s = session.snapshot();
    assert.equal(s.digits, digits, line);
    assert.equal(s.exponent, exponent, line);
  }
  const s = session.snapshot();
  assert.equal(s.state, 'RESULT');
  assert.equal(s.history, '5/6');
  session.typeLine('1/0');
  assert.equal(session.snapshot().state, 'ERROR');
  assert.equal(session.snapshot().callout, 'Division by zero');
  assert.equal(session.snapshot().errorIndex, 1);
});

test('keys by action id edit the formula at the caret, and subscribers see each change', async () => {
  const { session } = await started();
  const seen = [];
  const unsubscribe = session.subscribe((s) => seen.push(s.formula));
  for (const id of ['digit7', 'opAdd', 'digit2']) assert.equal(session.press(id), true);
  assert.equal(session.press('noSuchKey'), false);
  let s = session.snapshot();
  assert.deepEqual(seen.slice(0, 3), ['7', '7+', '7+2']);
  assert.equal(s.caret, 3);
  assert.equal(s.caretShown, true);
  assert.deepEqual(s.cells.map((c) => c.text), ['7', '+', '2']);
  assert.equal(s.cells[1].style, 'abacor-formula-token-list-item-renderer-operator');
  session.moveCaret(1);
  assert.equal(session.snapshot().caret, 1);
  session.press('equals');
  s = session.snapshot();
  assert.equal(s.digits, '9');
  assert.equal(s.caretShown, false);
  unsubscribe();
  const count = seen.length;
  session.press('digit1');
  assert.equal(seen.length, count, 'no call after unsubscribing');
});

test('pasted text that cannot be read changes nothing and says where', async () => {
  const { session } = await started();
  session.paste('1+');
  assert.deepEqual(session.paste('sine(3'), { column: 1, error: 'Unknown name "sine" at column 1.' });
  assert.equal(session.snapshot().formula, '1+');
  assert.equal(session.paste('2'), null);
  session.press('equals');
  assert.equal(session.snapshot().digits, '3');
});

test('hardware keys through keyCodeOf, the format keys and the digits pop-up', async () => {
  const { core, session } = await started();
  assert.equal(core.keyCodeOf({ code: 'KeyS', ctrlKey: true }), 83 | 256);
  assert.equal(core.keyCodeOf({ code: 'Equal', shiftKey: true }), 187 | 1024);
  assert.equal(core.keyCodeOf({ code: 'F7' }), 118);
  assert.equal(core.keyCodeOf({ code: 'IntlRo' }), null);
  session.typeLine('1/3');
  assert.equal(session.keyDown(core.keyCodeOf({ code: 'F7' })), true);
  let s = session.snapshot();
  assert.equal(s.format, 'SCIENTIFIC');
  assert.equal(s.keys.rdfSci.selected, true);
  assert.deepEqual(session.longPress('rdfFix'), { actionId: 'rdfFix', maximum: 11, minimum: 0, value: 3 });
  assert.equal(session.setDigits(4), '4');
  s = session.snapshot();
  assert.equal(s.digits, '0.3333');
  assert.match(s.status, /Fix:4 $/);
  assert.equal(session.longPress('digit7'), null);
});

test('slots are kept as base64 slot files in the store; a second session reads them', async () => {
  const store = memoryStore();
  const { session } = await started({ storage: store });
  session.keyDown(123);  // F12: the other colour scheme, saved at once
  session.save();
  assert.deepEqual([...store.map.keys()].sort(), ['abacor/settings.slot', 'abacor/state.slot']);
  for (const text of store.map.values()) assert.equal(Buffer.from(text, 'base64').subarray(0, 8).toString(), 'ABACSLT1');
  const { session: again } = await started({ storage: store });
  assert.equal(again.snapshot().colorScheme, 'solarized-light');
  // A session running beside another reads the settings the other saved when told to.
  again.typeLine('1+2');
  session.keyDown(123);
  assert.equal(again.snapshot().colorScheme, 'solarized-light');
  again.reloadSettings();
  assert.equal(again.snapshot().colorScheme, 'solarized-dark');
  assert.equal(again.snapshot().formula, '1+2', 'the formula stays');
});

test('a damaged item is left as it is until a save keeps it aside; a failed save keeps the old record', async () => {
  const store = memoryStore({ 'abacor/settings.slot': 'not a slot' });
  const { session } = await started({ storage: store });
  assert.equal(session.typeLine('2+2'), null);
  assert.equal(session.snapshot().digits, '4');
  assert.equal(session.snapshot().colorScheme, 'solarized-dark', 'the defaults');
  session.save();
  assert.equal(store.map.get('abacor/settings.slot'), 'not a slot', 'a save of the state leaves it');
  session.keyDown(123);
  assert.equal(store.map.get('abacor/settings.slot.damaged'), 'not a slot', 'the first change keeps it aside');
  const saved = store.map.get('abacor/settings.slot');
  assert.notEqual(saved, 'not a slot');

  store.full = true;
  session.keyDown(123);
  assert.doesNotThrow(() => session.save());
  assert.equal(store.map.get('abacor/settings.slot'), saved);
  assert.equal(session.snapshot().colorScheme, 'solarized-dark', 'the session goes on');
});

test('release notes show after an update until they are closed', async () => {
  const store = memoryStore();
  const { session } = await started({ storage: store });
  const notes = session.snapshot().releaseNotes;
  assert.equal(notes.title, 'Release notes');
  assert.equal(notes.button, 'OK');
  assert.match(notes.text, /^0\.3\.9\.94 - /);
  session.closeReleaseNotes();
  assert.equal(session.snapshot().releaseNotes, null);
  const { session: again } = await started({ storage: store });
  assert.equal(again.snapshot().releaseNotes, null);
});

test('the random source and the clock come from the options', async () => {
  const lines = [];
  const { session } = await started({ random: () => 0.25, now: () => 0, log: (l) => lines.push(l) });
  session.typeLine('rand(10)');
  assert.equal(session.snapshot().value, '0.25');
  assert.ok(lines.length > 0, 'the log reaches the page');
});

test('the key table, the geometry and the embedded files', async () => {
  const core = await corePromise;
  const table = core.keyTable();
  assert.equal(table.actions.length, 86);
  const ids = new Set(table.actions.map((a) => a.id));
  for (const row of [...table.funLayout, ...table.mainLayout]) for (const id of row) if (id) assert.ok(ids.has(id), id);
  const seven = table.actions.find((a) => a.id === 'digit7');
  assert.deepEqual([seven.grid, seven.row, seven.column, seven.kind], ['M', 1, 1, 'PUSH']);
  assert.deepEqual(seven.shortcuts, ['7', 'Num 7']);
  assert.equal(table.actions.find((a) => a.id === 'rdfSci').kind, 'FORMAT');

  assert.deepEqual(core.geometry.columnPaddings(117, 11), { left: 3, right: 4 });
  assert.equal(core.geometry.tapCaretIndex(4, false, 22, 11, 20), 5);
  assert.equal(core.geometry.tapCaretIndex(4, false, 22, 11, 17), 4);
  assert.equal(core.geometry.scrollTarget(0, 11, 33, 110, 11, 200), 0);
  assert.equal(core.geometry.scrollTarget(44, 11, 33, 110, 11, 200), null);
  assert.equal(core.geometry.snapToColumn(27, 11, 200), 22);

  assert.equal(core.shapeError('Mismatched right parenthesis.'), 'Mismatched parenthesis');
  assert.deepEqual(core.splitResult('1.25e+05'), { digits: '1.25', exponent: '+05' });
  assert.equal(core.version, '0.3.9.94');
  assert.ok(core.resourceNames().includes('themes/corvane/colorSchemes/solarized-dark.json'));
  assert.equal(typeof JSON.parse(core.resourceText('themes/corvane/base.json')), 'object');
  assert.deepEqual([...core.resource('themes/corvane/atlas.png').subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  assert.equal(core.resource('no/such/file'), null);
});
