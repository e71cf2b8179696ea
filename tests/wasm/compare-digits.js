// Compares the display of the same formulas in the native build and in WebAssembly:
//   node compare-digits.js NATIVE_TABLE WASM_TABLE_JS COUNT
// Both abacor_digits_table runs print "formula TAB display TAB value" per formula. Any
// difference in the display fails; differences of the full-precision value (the targets'
// math libraries may differ in the last bits) are counted and listed.
'use strict';
const { execFileSync } = require('node:child_process');

const [nativeTable, wasmTable, count] = process.argv.slice(2);
const run = (file, args) => execFileSync(file, args, { encoding: 'utf8', maxBuffer: 1 << 28 }).split('\n').filter(Boolean);
const native = run(nativeTable, [count]);
const wasm = run(process.execPath, ['--no-experimental-fetch', wasmTable, count]);

let displayDifferences = 0;
const valueDifferences = [];
if (native.length !== wasm.length) {
  console.log(`line counts differ: native ${native.length}, wasm ${wasm.length}`);
  displayDifferences++;
}
for (let i = 0; i < Math.min(native.length, wasm.length); i++) {
  const [formula, nativeDisplay, nativeValue] = native[i].split('\t');
  const [wasmFormula, wasmDisplay, wasmValue] = wasm[i].split('\t');
  if (formula !== wasmFormula || nativeDisplay !== wasmDisplay) {
    displayDifferences++;
    console.log(`display differs: ${formula}\n  native ${nativeDisplay}\n  wasm   ${wasmDisplay}`);
  } else if (nativeValue !== wasmValue) {
    valueDifferences.push(`${formula}: native ${nativeValue}, wasm ${wasmValue}`);
  }
}
for (const line of valueDifferences) console.log(`full precision differs: ${line}`);
console.log(`${native.length} formulas: ${displayDifferences} display differences, ` +
            `${valueDifferences.length} full-precision differences`);
const passed = native.length - displayDifferences;
console.log(`${passed} passed, ${displayDifferences} failed`);
process.exit(displayDifferences === 0 ? 0 : 1);
