// Keeps a reciter's tracks for listening without a network: each is fetched
// whole and put in the service worker's track cache under the very address
// the audio element asks for (sw.js answers the element's byte ranges from
// there when the network is gone), one after another, as whole successful
// audio answers only. Before a keeping starts, what it adds is worked out from
// the sizes the server gives (HEAD requests, which the worker leaves to the
// network) and what is free from navigator.storage.estimate(); a keeping asks
// for persistent storage, so that the browser does not clear the tracks under
// storage pressure. The app polls a list by its text, its paths
// comma-separated.
Module['rafilonKeeper'] = Module['rafilonGuard']('keeper', (function () {
  'use strict';
  var cacheName = 'rafilon-tracks';
  var resurveyMs = 3000;  // how old what is known of a list may grow while it is polled
  var lists = {};  // by the list's text

  function usable() {
    return typeof caches !== 'undefined' && typeof fetch === 'function' &&
      'serviceWorker' in navigator;
  }

  function list(text) {
    if (!lists[text]) {
      lists[text] = {
        addresses: text.split(',').filter(Boolean).map(function (path) {
          return Module['rafilonAudio'].address(path);
        }).filter(Boolean),
        kept: {},  // address: true once kept whole
        sizes: {},  // address: bytes, as the server gives them
        running: false,
        failed: 0,
        toKeep: -1,
        free: -1,
        surveying: false,
        surveyed: -Infinity,
        changes: 0,  // keepings and removals begun, to tell a survey it is out of date
      };
    }
    return lists[text];
  }

  function keptCount(entry) {
    return entry.addresses.filter(function (address) {
      return entry.kept[address];
    }).length;
  }

  // The size of the track at ADDRESS as the server gives it; 0 when it does not.
  function serverSize(address) {
    return fetch(address, { method: 'HEAD' }).then(function (response) {
      return response.ok ? Number(response.headers.get('Content-Length')) || 0 : 0;
    }, function () {
      return 0;
    });
  }

  // What is kept of the list, what keeping the rest adds, and what is free;
  // dropped when a keeping or a removal began meanwhile.
  async function survey(entry) {
    entry.surveying = true;
    var changesThen = entry.changes;
    try {
      var cache = await caches.open(cacheName);
      var kept = {};
      var toKeep = 0, sized = 0, unsized = 0;
      for (var i = 0; i < entry.addresses.length; i++) {
        var address = entry.addresses[i];
        kept[address] = !!(await cache.match(address));
        if (!kept[address]) {
          if (!entry.sizes[address]) {
            entry.sizes[address] = await serverSize(address);
          }
          toKeep += entry.sizes[address];
          sized += entry.sizes[address] > 0 ? 1 : 0;
          unsized += entry.sizes[address] > 0 ? 0 : 1;
        }
      }
      var free = entry.free;
      if (navigator.storage && navigator.storage.estimate) {
        var estimate = await navigator.storage.estimate();
        free = Math.max(0, (estimate.quota || 0) - (estimate.usage || 0));
      }
      if (entry.changes === changesThen) {
        entry.kept = kept;
        // A track whose size the server does not give counts as the others do
        // on average; with none given, what keeping adds is not known.
        entry.toKeep = unsized === 0 ? toKeep : sized > 0 ? toKeep * (sized + unsized) / sized : -1;
        entry.free = free;
      }
    } finally {
      entry.surveying = false;
      entry.surveyed = performance.now();
    }
  }

  // The whole track at ADDRESS, kept; throws when the answer is no whole audio.
  async function keepTrack(cache, address) {
    var response = await fetch(address, { cache: 'no-store' });
    var type = response.headers.get('Content-Type') || '';
    if (response.status !== 200 || !type.startsWith('audio/')) {
      throw new Error('the server answered ' + response.status + ' (' + type + ')');
    }
    var whole = await response.blob();
    await cache.put(address, new Response(whole, {
      status: 200,
      headers: { 'Content-Type': type, 'Content-Length': String(whole.size) },
    }));
  }

  async function keepAll(entry) {
    entry.changes += 1;
    entry.running = true;
    entry.failed = 0;
    try {
      if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().catch(function () {});
      }
      var cache = await caches.open(cacheName);
      for (var i = 0; i < entry.addresses.length; i++) {
        var address = entry.addresses[i];
        if (entry.kept[address]) {
          continue;
        }
        try {
          await keepTrack(cache, address);
          entry.kept[address] = true;
        } catch (error) {
          entry.failed += 1;
          console.warn('Rafilon: ' + address + ' cannot be kept: ' + (error && error.message));
        }
      }
    } finally {
      entry.running = false;
      entry.surveyed = -Infinity;
    }
  }

  // Drops every kept copy first and only then says so, so that the control
  // offers keeping again once none is left.
  async function removeAll(entry) {
    entry.changes += 1;
    var cache = await caches.open(cacheName);
    await Promise.all(entry.addresses.map(function (address) {
      return cache.delete(address);
    }));
    entry.kept = {};
    entry.failed = 0;
    entry.surveyed = -Infinity;
  }

  function reported(work) {
    work.catch(function (error) {
      console.warn('Rafilon: the tracks cannot be kept: ' + (error && error.message));
    });
  }

  return {
    usable: function () {
      return usable() ? 1 : 0;
    },
    // [kept, total, running, failed, bytes to keep, bytes free]; the last two
    // -1 while unknown.
    poll: function (text) {
      var entry = list(text);
      if (!entry.running && !entry.surveying && performance.now() - entry.surveyed > resurveyMs) {
        reported(survey(entry));
      }
      return [keptCount(entry), entry.addresses.length, entry.running ? 1 : 0, entry.failed,
        entry.toKeep, entry.free];
    },
    keep: function (text) {
      var entry = list(text);
      if (!entry.running) {
        reported(keepAll(entry));
      }
    },
    remove: function (text) {
      var entry = list(text);
      if (!entry.running) {
        reported(removeAll(entry));
      }
    },
  };
})());
