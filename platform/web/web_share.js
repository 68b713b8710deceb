// The share in the page: the system's share sheet through the Web Share API
// where the browser has it, otherwise the clipboard. A share sheet that the
// browser refuses to open (not a cancel by the user) falls back to the
// clipboard too; the app learns of it through copiedLate().
Module['rafilonShare'] = Module['rafilonGuard']('share', (function () {
  'use strict';
  var lateCopy = false;

  function copy(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      console.warn('Rafilon: this browser has no clipboard to share through.');
      return;
    }
    navigator.clipboard.writeText(text).catch(function (error) {
      console.warn('Rafilon: the text could not be copied: ' + error.message);
    });
  }

  return {
    // 1 when the share sheet takes the text, 0 when it went to the clipboard.
    share: function (heading, text) {
      var data = { title: heading, text: text };
      if (!navigator.share || (navigator.canShare && !navigator.canShare(data))) {
        copy(text);
        return 0;
      }
      navigator.share(data).catch(function (error) {
        if (error.name !== 'AbortError') {
          copy(text);
          lateCopy = true;
        }
      });
      return 1;
    },
    copiedLate: function () {
      var late = lateCopy;
      lateCopy = false;
      return late ? 1 : 0;
    },
  };
})());
