// Keeps a fault in one of the page's devices from stopping the app: each call
// the app makes into a device runs guarded, and an exception is reported in
// the console (once for each call) and answers the call's fallback (0, or
// what FALLBACKS names), so that the frame loop goes on.
Module['rafilonGuard'] = function (name, device, fallbacks) {
  'use strict';
  var guarded = {};
  var reported = {};
  Object.keys(device).forEach(function (call) {
    var real = device[call];
    if (typeof real !== 'function') {
      guarded[call] = real;
      return;
    }
    guarded[call] = function () {
      try {
        return real.apply(device, arguments);
      } catch (error) {
        if (!reported[call]) {
          reported[call] = true;
          console.error('Rafilon: ' + name + '.' + call + ' failed: ' +
                        (error && error.message ? error.message : error));
        }
        return fallbacks && call in fallbacks ? fallbacks[call] : 0;
      }
    };
  });
  return guarded;
};
