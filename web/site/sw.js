// Keeps every file of the page for offline use: a school room with poor network goes on
// working once the page has been opened. The build replaces the version with a digest of
// the files, so a new build replaces the old files.
const VERSION = '@ORVANTA_SITE_VERSION@';
const FILES = ['./', 'index.html', 'style.css', 'main.js', 'address.js', 'slider.js', 'graph.js',
               'sound.js', 'orvanta.js', 'orvanta.wasm', 'icon.png', 'icon-256.png', 'icon-512.png',
               'emblem.png', 'manifest.webmanifest'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(VERSION).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== VERSION).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') {
    return;
  }
  e.respondWith(caches.match(e.request, { ignoreSearch: true })
    .then((hit) => hit ?? fetch(e.request)));
});
