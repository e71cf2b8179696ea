// Start-up of the WebAssembly core in node: the time from loading abacor-core.js to a started
// session (the module instantiated, settings and state loaded, input enabled), in ms.
//   node --no-experimental-fetch bench/wasm/startup.js build-wasm/abacor-core.js
'use strict';
const { performance } = require('node:perf_hooks');
const path = require('node:path');

const begin = performance.now();
require(path.resolve(process.argv[2]))().then((core) => {
  const instantiated = performance.now();
  const session = core.createSession();
  if (!session.start()) throw new Error('the calculator did not start');
  const started = performance.now();
  console.log(JSON.stringify({ instantiateMs: instantiated - begin, sessionStartMs: started - instantiated,
                               totalMs: started - begin }));
});
