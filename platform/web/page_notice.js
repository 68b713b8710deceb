// Short notices in Arabic over the app's canvas, for what the page's devices
// have to say (the recitation is loading, cannot be had, the settings are not
// kept). Each notice has a key: showing it again replaces its text; a notice
// given a time goes by itself, one without stays until it is hidden. They are
// also read out by screen readers.
Module['rafilonNotice'] = (function () {
  'use strict';
  var box = null;
  var shown = {};  // key: {element, timer}

  function container() {
    if (!box) {
      box = document.createElement('div');
      box.id = 'rafilon-notices';
      box.setAttribute('role', 'status');
      box.setAttribute('aria-live', 'polite');
      box.style.cssText = 'position:fixed;left:0;right:0;bottom:12%;display:flex;' +
        'flex-direction:column;align-items:center;gap:8px;pointer-events:none;';
      document.body.appendChild(box);
    }
    return box;
  }

  function hide(key) {
    var notice = shown[key];
    if (notice) {
      clearTimeout(notice.timer);
      notice.element.remove();
      delete shown[key];
    }
  }

  return {
    show: function (key, text, forMs) {
      var notice = shown[key];
      if (!notice) {
        notice = shown[key] = { element: document.createElement('p'), timer: 0 };
        notice.element.dataset.notice = key;
        notice.element.setAttribute('dir', 'rtl');
        notice.element.setAttribute('lang', 'ar');
        notice.element.style.cssText = 'margin:0;padding:10px 18px;border-radius:12px;' +
          'background:rgba(12,16,32,0.88);color:#f4ecd8;font:18px/1.4 sans-serif;max-width:85%;' +
          'text-align:center;';
        container().appendChild(notice.element);
      }
      if (notice.element.textContent !== text) {
        notice.element.textContent = text;
      }
      clearTimeout(notice.timer);
      notice.timer = forMs ? setTimeout(function () {
        hide(key);
      }, forMs) : 0;
    },
    hide: hide,
  };
})();
