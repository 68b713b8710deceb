// The per-user data folder, SDL's /libsdl/rafilon/, kept in IndexedDB: read
// before main() runs, and written back after every settings write and when the
// page is hidden or closed, so that a toggle just before the tab closes is
// kept. A browser that refuses the storage (private mode, a full quota) or has
// no IndexedDB leaves the settings at their defaults; that is said once in the
// console and on the page.
Module['rafilonStorage'] = (function () {
  'use strict';
  var folder = '/libsdl/rafilon';
  var loadLimitMs = 5000;
  var usable = true;
  var warned = false;
  var writing = false;
  var writeAgain = false;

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
    if (writing) {
      writeAgain = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        refused('keep the settings', error);
      } else if (writeAgain) {
        writeAgain = false;
        flush();
      }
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
      if (error) {
        refused('read the settings', error);
      }
      removeRunDependency('rafilon-storage');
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
    }
  });

  return { flush: flush };
})();
