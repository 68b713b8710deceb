// Starts Rafilon on the page: checks for WebAssembly, hands the canvas to the
// app, loads the app, and registers the service worker that keeps the app and
// its recitations for use offline.
(function () {
  'use strict';
  var root = document.documentElement;

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    root.dataset.rafilon = 'unsupported';
    return;
  }
  root.dataset.rafilon = 'loading';

  var canvas = document.getElementById('canvas');
  // A lost WebGL context cannot be restored by the app: reload instead.
  canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();
    location.reload();
  });
  // The page never scrolls or refreshes under one finger: that is the app's
  // drag. Two fingers still zoom.
  document.addEventListener('touchmove', function (event) {
    if (event.touches.length === 1) {
      event.preventDefault();
    }
  }, { passive: false });

  window.Module = {
    canvas: canvas,
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.warn(text);
    },
    onAbort: function (what) {
      showFailure('Rafilon stopped: ' + what + '. Reload the page to start again.');
    },
  };
  // The app reports a start it could not make (no WebGL, say) through this.
  window.Module['rafilonShowFailure'] = showFailure;

  function showFailure(text) {
    root.dataset.rafilon = 'failed';
    document.getElementById('message').textContent = text;
  }

  var app = document.createElement('script');
  app.src = 'rafilon.js';
  document.body.appendChild(app);

  // Calls THEN once the app runs (at once if it does).
  function whenRunning(then) {
    if (root.dataset.rafilon === 'running') {
      then();
      return;
    }
    new MutationObserver(function (changes, observer) {
      if (root.dataset.rafilon === 'running') {
        observer.disconnect();
        then();
      }
    }).observe(root, { attributes: true, attributeFilter: ['data-rafilon'] });
  }

  if ('serviceWorker' in navigator && window.isSecureContext) {
    // A worker that takes over from another brings a new version of the app's
    // files: this page runs on as it is, the next launch has them.
    var controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (controlled) {
        whenRunning(function () {
          window.Module['rafilonNotice'].show('update',
            'نسخة جديدة من التطبيق جاهزة: تظهر عند فتحه من جديد.', 10000);
        });
      }
    });
    // Registered once the app runs: by then the page has every file the
    // worker keeps, and its install takes them from the browser's cache.
    whenRunning(function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('Rafilon: no offline copy on this browser: ' + error.message);
      });
    });
  }
})();
