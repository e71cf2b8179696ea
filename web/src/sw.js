// Caches the app shell, the core's .wasm and the fonts on first load and serves them offline.
// scripts/web writes the build's hash below: a new build installs beside the old one and takes
// over on the next start, when the old cache is dropped.
'use strict';
const CACHE = 'abacor-@BUILD@';
const FILES = @FILES@;

// The files come from the network, never from the browser's HTTP cache: a server that lets
// them be cached would otherwise fill the new build's cache with the old build's files.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((n) => n.startsWith('abacor-') && n !== CACHE).map((n) => caches.delete(n))))
    // The first install serves the page that installed it at once, so it works offline now.
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true, cacheName: CACHE })
    .then((hit) => hit || fetch(event.request)));
});
