// The service worker: keeps the app and its assets on the first visit, and
// every recitation track once it has played, and serves them when the network
// is gone. The build writes the version and the app's files in front of
// this; a new version fills a cache of its own and then drops the old one.
// Tracks are kept across versions, in a cache of their own.
const appCache = 'rafilon-app-' + version;
const trackCache = 'rafilon-tracks';

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(appCache)
      .then((cache) => cache.addAll(appFiles))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys
        .filter((key) => key.startsWith('rafilon-app-') && key !== appCache)
        .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') {
    return;
  }
  const url = new URL(request.url);
  if (url.pathname.endsWith('.ogg')) {
    event.respondWith(track(event));
  } else if (url.origin === self.location.origin) {
    event.respondWith(appFile(request));
  }
});

// The kept copy first; the network for what was never kept (not stored).
async function appFile(request) {
  const cache = await caches.open(appCache);
  const kept = await cache.match(request, { ignoreSearch: true });
  return kept || fetch(request);
}

// A track is fetched whole (the audio element asks for ranges) and kept once
// it has come in full; a track that cannot be had fails as it would without
// the service worker, and the app's player treats it as missing.
async function track(event) {
  const request = event.request;
  const cache = await caches.open(trackCache);
  const kept = await cache.match(request.url);
  if (kept) {
    return kept;
  }
  const response = await fetch(request.url, {
    mode: request.mode === 'navigate' ? 'same-origin' : request.mode,
    credentials: request.credentials,
  });
  if (response.status === 200 || response.type === 'opaque') {
    event.waitUntil(cache.put(request.url, response.clone()).catch(() => {}));
  }
  return response;
}
