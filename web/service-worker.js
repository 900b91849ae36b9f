// The page's service worker (the build writes it from web/service-worker.js): keeps the files of
// one build in a cache named after the hash of their content, so a returning player downloads
// nothing again. Each file of the build comes from the cache once it has been fetched (a package
// fetched only on demand is cached when it is). The browser looks for a new worker on each
// visit: a new build (a new hash) takes over and replaces the cache, and the next visit plays it.
'use strict';

const kCache = 'glimmora-@GLIMMORA_BUILD@';
const kFiles = new Set([@GLIMMORA_FILES@]);

// The page and its scripts were fetched before the worker was there: kept at once.
self.addEventListener('install', event => {
  event.waitUntil(caches.open(kCache).then(cache => cache.addAll(['index.html', 'tab-owner.js', 'glimmora-page.js'])));
  self.skipWaiting();
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith('glimmora-') && name !== kCache)
      .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function fromNetwork(request, cache) {
  return fetch(request).then(response => {
    if (response.ok) cache.put(request, response.clone());
    return response;
  });
}

self.addEventListener('fetch', event => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  const name = url.pathname.slice(url.pathname.lastIndexOf('/') + 1) || 'index.html';
  if (!kFiles.has(name)) return;
  // The page with its address's options is the same file.
  const key = new Request(new URL(name, location.href).href);
  event.respondWith(caches.open(kCache).then(cache => cache.match(key).then(hit => hit || fromNetwork(key, cache))));
});
