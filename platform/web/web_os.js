// Operating-system services in the page: the keep-screen setting through the
// Screen Wake Lock API, web addresses in a new tab, the network question.
Module['rafilonOs'] = Module['rafilonGuard']('os', (function () {
  'use strict';
  var wanted = false;  // the app keeps the screen awake
  var lock = null;
  var asking = false;

  // The browser drops the lock whenever the page is hidden: take it again
  // when the page is shown.
  function takeLock() {
    if (!wanted || lock || asking || !navigator.wakeLock ||
        document.visibilityState !== 'visible') {
      return;
    }
    asking = true;
    navigator.wakeLock.request('screen').then(function (sentinel) {
      asking = false;
      if (!wanted) {
        sentinel.release();
        return;
      }
      lock = sentinel;
      sentinel.addEventListener('release', function () {
        if (lock === sentinel) {
          lock = null;
        }
      });
    }, function () {
      // Refused (a battery saver, say): the screen may dim, nothing else changes.
      asking = false;
    });
  }
  document.addEventListener('visibilitychange', takeLock);

  return {
    keepScreenOn: function (on) {
      wanted = on;
      if (on) {
        takeLock();
      } else if (lock) {
        var held = lock;
        lock = null;
        held.release();
      }
    },
    openUrl: function (url) {
      window.open(url, '_blank', 'noopener');
    },
    online: function () {
      return navigator.onLine ? 1 : 0;
    },
  };
})());
