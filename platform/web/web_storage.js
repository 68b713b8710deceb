// The per-user data folder, SDL's /libsdl/rafilon/, kept in IndexedDB: read
// before main() runs, and written back after every settings write and when the
// page is hidden or closed, so that a toggle just before the tab closes is
// kept. A browser that refuses the storage (private mode, a full quota) or has
// no IndexedDB leaves the settings at their defaults; that is said once in the
// console and on the page. A stored file that cannot be read is left out (the
// app takes its defaults) and replaced by the next write.
// Other tabs of the app are told of each write (BroadcastChannel) and read
// the folder again, as does a tab that comes back to the front: each tab's
// saves then go onto the folder as the others left it (the ini store writes
// only the keys it changed), and its settings follow theirs.
Module['rafilonStorage'] = (function () {
  'use strict';
  var folder = '/libsdl/rafilon';
  var loadLimitMs = 5000;
  var usable = true;
  var warned = false;
  var writing = false;
  var writeAgain = false;
  var reading = false;
  var readAgain = false;
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('rafilon-storage') : null;

  function refused(what, error) {
    usable = false;
    if (!warned) {
      warned = true;
      console.warn('Rafilon: the browser refused to ' + what + ' (' + error +
                   '); the settings stay at their defaults and are not kept.');
      Module['rafilonNotice'].show('storage', 'لن تُحفظ الإعدادات في هذا المتصفح.', 6000);
    }
  }

  // One copy to IndexedDB at a time; writes made meanwhile go in the next one.
  function flush() {
    if (!usable) {
      return;
    }
    if (writing || reading) {
      writeAgain = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        refused('keep the settings', error);
        return;
      }
      if (channel) {
        channel.postMessage('written');
      }
      settle();
    });
  }

  // Reads the folder again from IndexedDB (another tab wrote it), then has the
  // app take the settings in it.
  function reload() {
    if (!usable) {
      return;
    }
    if (writing || reading) {
      readAgain = true;
      return;
    }
    reading = true;
    FS.syncfs(true, function (error) {
      reading = false;
      if (error) {
        console.warn('Rafilon: the settings of another tab could not be read (' + error + ').');
      } else if (Module['_rafilon_settings_changed']) {
        Module['_rafilon_settings_changed']();
      }
      settle();
    });
  }

  // What waited for a copy in either direction.
  function settle() {
    if (writeAgain) {
      writeAgain = false;
      flush();
    } else if (readAgain) {
      readAgain = false;
      reload();
    }
  }

  // A load that failed: the browser refuses IndexedDB, or a stored file is
  // damaged; then the rest is loaded and the next write replaces it.
  function loadFailed(error, done) {
    IDBFS.getDB(folder, function (refusal) {
      if (refusal) {
        refused('read the settings', error);
      } else {
        console.warn('Rafilon: a stored file could not be read (' + error +
                     '); it is replaced when the settings are next saved.');
      }
      done();
    });
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/libsdl');
    FS.mkdir(folder);
    if (!self.indexedDB) {
      // The folder stays in memory only.
      refused('keep the settings', 'no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, folder);
    addRunDependency('rafilon-storage');
    var answered = false;
    function loaded(error) {
      if (answered) {
        return;
      }
      answered = true;
      var started = function () {
        removeRunDependency('rafilon-storage');
      };
      if (!error) {
        started();
      } else if (error === 'no answer') {
        refused('read the settings', error);
        started();
      } else {
        loadFailed(error, started);
      }
    }
    // A storage that never answers must not keep the app from starting.
    setTimeout(function () {
      loaded('no answer');
    }, loadLimitMs);
    try {
      FS.syncfs(true, loaded);
    } catch (error) {
      loaded(error);
    }
  });

  addEventListener('pagehide', flush);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      flush();
    } else {
      reload();
    }
  });
  if (channel) {
    channel.onmessage = reload;
  }

  return { flush: flush };
})();
