// The page's layer over the canvas, for screen readers and the browser's own
// back: one real element per control on screen (buttons, toggles with
// aria-pressed, the seek bar as a slider, headings, and the surah's lines as
// Arabic text), each placed over its control and named by its label (the
// sleep timer and the speed by what they show: the time left, the speed),
// patched when the app's list changes; a live region that says the screen's title when
// the title changes; and one history entry per step away from the list, so
// that the phone's back gesture does the app's own back and leaves the page
// only from the list.
Module['rafilonLayer'] = (function () {
  'use strict';
  var keyBack = 4;  // Key::back
  // Key::left and Key::right: what a slider's keys (and a screen reader's
  // increments, sent as arrow keys) ask for.
  var keySeek = { ArrowLeft: 5, ArrowDown: 5, ArrowRight: 6, ArrowUp: 6 };
  // Titles of the screens that show no heading of their own.
  var screenTitles = { about: 'حول التطبيق', tasbeeh: 'المسبحة' };

  var layer = null, announcer = null;
  var elements = [];  // in the layer's order
  var made = 0;  // elements made so far, for their ids
  var last = null;  // what the app last handed over
  var announced = null;  // the title the live region last said
  var historyDepth = 0;  // backs from the entry on show to the list's
  var ownPops = 0;  // history moves the page made itself, not the user's back

  function pressKey(key) {
    Module['_rafilon_press_key'](key);
  }

  function tapControl(label) {
    var bytes = lengthBytesUTF8(label) + 1;
    var at = stackSave();
    var text = stackAlloc(bytes);
    stringToUTF8(label, text, bytes);
    Module['_rafilon_tap_control'](text);
    stackRestore(at);
  }

  function clock(seconds) {
    var whole = Math.max(0, Math.round(seconds));
    var s = whole % 60;
    return Math.floor(whole / 60) + ':' + (s < 10 ? '0' : '') + s;
  }

  // The element a control is shown by: its tag and role follow its role.
  function make(control) {
    var element;
    if (control.role === 'heading') {
      element = document.createElement('h1');
    } else if (control.role === 'text') {
      element = document.createElement('p');
      element.lang = 'ar';
    } else if (control.role === 'slider') {
      element = document.createElement('div');
      element.setAttribute('role', 'slider');
      element.setAttribute('aria-valuemin', '0');
      element.addEventListener('keydown', function (event) {
        if (keySeek[event.key]) {
          event.preventDefault();
          pressKey(keySeek[event.key]);
        }
      });
    } else {
      element = document.createElement('button');
      element.type = 'button';
      element.addEventListener('click', function () {
        tapControl(element.dataset.label);
      });
    }
    element.tabIndex = -1;  // the keyboard stays on the canvas, whose focus ring the app draws
    element.className = 'rafilon-control';
    made += 1;
    element.id = 'rafilon-control-' + made;
    element.dataset.role = control.role;
    return element;
  }

  // Moved by a transform, not by its offsets: the list's glide is then no
  // shift of the page's layout.
  function place(element, control, scale, left, top) {
    var r = control.rect;
    element.style.transform = 'translate(' + (left + r[0] * scale) + 'px, ' + (top + r[1] * scale) + 'px)';
    element.style.width = ((r[2] - r[0]) * scale) + 'px';
    element.style.height = ((r[3] - r[1]) * scale) + 'px';
  }

  // What a control shows beside its label (the sleep timer's time left, the
  // speed), from the app's texts that begin with that label; else the label.
  function spokenText(control, shownTexts) {
    var prefix = control.label + ' ';
    var found = (shownTexts || []).filter(function (text) {
      return text.indexOf(prefix) === 0;
    });
    return found.length ? found[0] : control.label;
  }

  function describe(element, control, length, shownTexts) {
    if (element.dataset.label !== control.label) {
      element.dataset.label = control.label;
    }
    var spoken = spokenText(control, shownTexts);
    if (element.textContent !== spoken) {
      element.textContent = spoken;
    }
    if (control.role === 'toggle') {
      element.setAttribute('aria-pressed', control.checked ? 'true' : 'false');
    }
    if (control.role === 'slider') {
      var value = Math.round((control.value || 0) * length);
      element.setAttribute('aria-label', control.label);
      element.setAttribute('aria-valuemax', String(Math.round(length)));
      element.setAttribute('aria-valuenow', String(value));
      element.setAttribute('aria-valuetext', clock(value) + ' من ' + clock(length));
    }
    if (control.current) {
      element.setAttribute('aria-current', 'true');
    } else {
      element.removeAttribute('aria-current');
    }
  }

  // Headings first, then the rest in the app's order: the order a screen reader reads.
  function readingOrder(controls) {
    return controls.filter(function (c) { return c.role === 'heading'; })
      .concat(controls.filter(function (c) { return c.role !== 'heading'; }));
  }

  function patch(shown) {
    var controls = readingOrder(shown.controls);
    // Where the app shows its canvas: its top left in CSS pixels, and CSS pixels a unit.
    var scale = shown.view.scale, left = shown.view.left, top = shown.view.top;
    var focused = null;
    controls.forEach(function (control, i) {
      var element = elements[i];
      if (!element || element.dataset.role !== control.role ||
          element.dataset.label !== control.label) {
        var fresh = make(control);
        if (element) {
          layer.replaceChild(fresh, element);
        } else {
          layer.appendChild(fresh);
        }
        elements[i] = element = fresh;
      }
      describe(element, control, shown.length, shown.texts);
      place(element, control, scale, left, top);
      if (control.label === shown.focus && control.role !== 'text' && control.role !== 'heading') {
        focused = element;
      }
    });
    elements.splice(controls.length).forEach(function (element) {
      layer.removeChild(element);
    });
    var canvas = Module['canvas'];
    if (focused) {
      canvas.setAttribute('aria-activedescendant', focused.id);
    } else {
      canvas.removeAttribute('aria-activedescendant');
    }
  }

  function title(shown) {
    var heading = shown.controls.filter(function (c) { return c.role === 'heading'; })[0];
    return heading ? heading.label : (screenTitles[shown.screen] || '');
  }

  // One history entry per back that leads to the list.
  function followHistory(depth) {
    while (historyDepth < depth) {
      historyDepth += 1;
      history.pushState({ rafilonDepth: historyDepth }, '');
    }
    if (historyDepth > depth) {
      ownPops += 1;
      history.go(depth - historyDepth);
      historyDepth = depth;
    }
  }

  function start() {
    layer = document.getElementById('rafilon-layer');
    announcer = document.getElementById('rafilon-announcer');
    historyDepth = (history.state && history.state.rafilonDepth) || 0;
    if (historyDepth === 0) {
      history.replaceState({ rafilonDepth: 0 }, '');  // the list's entry
    }
    addEventListener('popstate', function (event) {
      historyDepth = (event.state && event.state.rafilonDepth) || 0;
      if (ownPops > 0) {
        ownPops -= 1;
        return;
      }
      // The user's back: the app does the back of its screen for each step.
      for (var depth = last ? last.depth : 0; depth > historyDepth; --depth) {
        pressKey(keyBack);
      }
    });
    addEventListener('resize', function () {
      if (last) {
        patch(last);
      }
    });
  }

  return {
    update: function (shown) {
      if (!layer) {
        start();
      }
      last = shown;
      patch(shown);
      // A new screen, or a new surah on the reading screen, is said by its title
      // (the page's first title is the page's own).
      var now = title(shown);
      if (now && now !== announced) {
        if (announced !== null) {
          announcer.textContent = now;
        }
        announced = now;
      }
      followHistory(shown.depth);
    },
  };
})();
