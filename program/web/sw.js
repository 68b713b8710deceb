// The service worker: keeps the app and its assets on the first visit, and
// every recitation track whose bytes have all streamed to the audio element,
// and serves them when the network is gone. The build writes the version and the app's files in front of
// this; a new version fills a cache of its own and then drops the old one.
// Tracks are kept across versions, in a cache of their own.
const appCache = 'rafilon-app-' + version;
const trackCache = 'rafilon-tracks';

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(appCache)
      .then((cache) => Promise.all(appFiles.map((file) => keepAppFile(cache, file))))
      .then(() => self.skipWaiting()));
});

// Keeps FILE as this version has it: the copy in the browser's HTTP cache when
// its bytes are this version's (on a first visit the page has just fetched
// it, and an unchanged file need not come again), else the server's.
async function keepAppFile(cache, file) {
  let response = await fetch(file, { cache: 'force-cache' });
  if (!response.ok || await sha256(response.clone()) !== appHashes[file]) {
    response = await fetch(file, { cache: 'no-cache' });
  }
  if (!response.ok) {
    throw new Error(file + ': ' + response.status);
  }
  await cache.put(file, response);
}

async function sha256(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.arrayBuffer());
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys
        .filter((key) => key.startsWith('rafilon-app-') && key !== appCache)
        .map((key) => caches.delete(key))))
      .then(dropBadTracks)
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') {
    return;
  }
  const url = new URL(request.url);
  if (url.pathname.endsWith('.ogg') || url.pathname.endsWith('.mp3')) {
    event.respondWith(track(event));
  } else if (url.origin === self.location.origin) {
    event.respondWith(appFile(request));
  }
});

// The kept copy first; the network for what was never kept (not stored).
async function appFile(request) {
  const cache = await caches.open(appCache);
  const page = new URL(request.url).pathname.endsWith('/index.html');
  const kept = await cache.match(page ? './' : request, { ignoreSearch: true });
  return kept || fetch(request);
}

// Drops the kept tracks that are not whole audio answers (kept by an older
// version of this worker: an opaque answer, an error page).
async function dropBadTracks() {
  const cache = await caches.open(trackCache);
  for (const request of await cache.keys()) {
    const kept = await cache.match(request);
    const type = (kept && kept.headers.get('Content-Type')) || '';
    if (!kept || kept.status !== 200 || !type.startsWith('audio/')) {
      await cache.delete(request);
    }
  }
}

// Tracks go to the network first, with the audio element's byte range passed
// through, so that playback starts as soon as the first bytes are in and a
// track replaced on the server reaches a returning visitor. The bytes the
// element reads are gathered as they stream by (the network is read no faster
// than the element reads, and nothing is fetched for the copy alone); once
// they cover the whole track it is kept. Only successful same-site or CORS
// answers whose type is audio are gathered. Without the network the kept copy
// answers, with the range asked for.
async function track(event) {
  const request = event.request;
  let response;
  try {
    response = await fetch(request);
  } catch (error) {
    const kept = await keptTrack(request);
    if (kept) {
      return kept;
    }
    throw error;
  }
  const part = partOfTrack(response);
  if (!part || !response.body) {
    return response;
  }
  // Every answer to the element comes from here alike: the element takes the
  // pieces of one track only from answers of one kind.
  return new Response(gathered(request.url, part, response.body), {
    status: response.status,
    statusText: response.statusText,
    headers: response.headers,
  });
}

// Where the bytes of RESPONSE stand in the track ({start, total, type}), for
// an answer worth keeping; else null.
function partOfTrack(response) {
  const type = response.headers.get('Content-Type') || '';
  if ((response.type !== 'basic' && response.type !== 'cors') || !type.startsWith('audio/')) {
    return null;
  }
  if (response.status === 200) {
    const length = Number(response.headers.get('Content-Length'));
    return length > 0 ? { start: 0, total: length, type } : null;
  }
  const range = /^bytes (\d+)-(\d+)\/(\d+)$/.exec(response.headers.get('Content-Range') || '');
  return response.status === 206 && range ? { start: Number(range[1]), total: Number(range[3]), type }
    : null;
}

// The tracks being gathered, by address: {total, type, pieces: [{start, bytes}]}.
const gathering = new Map();

// BODY as the element reads it, each piece noted at its place in the track.
function gathered(url, part, body) {
  const reader = body.getReader();
  let at = part.start;
  return new ReadableStream({
    async pull(controller) {
      let next;
      try {
        next = await reader.read();
      } catch (error) {
        controller.error(error);
        return;
      }
      if (next.done) {
        controller.close();
        keepIfWhole(url);
        return;
      }
      note(url, part, at, next.value);
      at += next.value.length;
      controller.enqueue(next.value);
    },
    cancel(reason) {
      keepIfWhole(url);
      return reader.cancel(reason);
    },
  });
}

function note(url, part, start, bytes) {
  let track = gathering.get(url);
  if (!track || track.total !== part.total || track.type !== part.type) {
    track = { total: part.total, type: part.type, pieces: [] };
    gathering.set(url, track);
  }
  track.pieces.push({ start, bytes });
}

// Keeps the track at URL once its pieces cover it from end to end.
function keepIfWhole(url) {
  const track = gathering.get(url);
  if (!track) {
    return;
  }
  const pieces = track.pieces.slice().sort((a, b) => a.start - b.start);
  const parts = [];
  let covered = 0;
  for (const piece of pieces) {
    const end = piece.start + piece.bytes.length;
    if (piece.start > covered) {
      return;  // a gap: more is to come, or the element never wanted it
    }
    if (end > covered) {
      parts.push(piece.bytes.subarray(covered - piece.start));
      covered = end;
    }
  }
  if (covered !== track.total) {
    return;
  }
  gathering.delete(url);
  const whole = new Blob(parts, { type: track.type });
  caches.open(trackCache)
    .then((cache) => cache.put(url, new Response(whole, {
      status: 200,
      headers: { 'Content-Type': track.type, 'Content-Length': String(whole.size) },
    })))
    .catch(() => {});
}

// The kept copy of the track, as the byte range REQUEST asks for (a 206), or
// whole; null when none is kept.
async function keptTrack(request) {
  const cache = await caches.open(trackCache);
  const kept = await cache.match(request.url);
  if (!kept) {
    return null;
  }
  const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.get('Range') || '');
  if (!range || (!range[1] && !range[2])) {
    return kept;
  }
  const whole = await kept.blob();
  const size = whole.size;
  const first = range[1] ? Number(range[1]) : Math.max(0, size - Number(range[2]));
  const last = range[1] && range[2] ? Math.min(Number(range[2]), size - 1) : size - 1;
  if (first > last) {
    return new Response(null, { status: 416, headers: { 'Content-Range': 'bytes */' + size } });
  }
  return new Response(whole.slice(first, last + 1), {
    status: 206,
    headers: {
      'Content-Type': kept.headers.get('Content-Type') || 'audio/ogg',
      'Content-Length': String(last - first + 1),
      'Content-Range': 'bytes ' + first + '-' + last + '/' + size,
      'Accept-Ranges': 'bytes',
    },
  });
}
