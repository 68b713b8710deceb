// The player of the background audio extension in the page: one <audio>
// element plays the play list by itself. The page applies the end-of-track
// mode on the element's "ended" event, so the list goes on in a hidden tab or
// on a locked phone, where the app's frame loop does not run. It behaves as the
// desktop's player: a track that cannot be played has length 0, plays nothing
// and stays the current one; after the last track in mode 2 it stops. The lock
// screen's controls (Media Session) pause, resume and seek; a pause from there
// holds the track, which the app still polls as playing, so that the reading
// screen waits for the user instead of ending.
Module['rafilonAudio'] = (function () {
  'use strict';
  var element = null;
  var tracks = [];  // {url, title, artist}; url '' for a path that names no track
  var index = 0;
  var mode = 2;
  var failed = false;  // the current track cannot be played
  var active = false;  // a track is playing, paused or held
  var held = false;  // paused from the lock screen's controls
  var rate = 1;  // the recitation's speed
  var volume = 1;

  function baseAddress() {
    var meta = document.querySelector('meta[name="rafilon-audio-base"]');
    var base = meta && meta.content ? meta.content : 'audio/';
    return new URL(base.replace(/\/*$/, '/'), document.baseURI);
  }

  function audio() {
    if (element) {
      return element;
    }
    element = document.createElement('audio');
    element.preload = 'auto';
    applySpeed();
    element.volume = volume;
    element.addEventListener('ended', trackEnded);
    element.addEventListener('error', function () {
      if (element.getAttribute('src')) {
        failed = true;
        active = false;
      }
    });
    element.addEventListener('loadedmetadata', showPosition);
    element.addEventListener('seeked', showPosition);
    document.body.appendChild(element);
    listenToLockScreen();
    return element;
  }

  // Each load of a track sets playbackRate back to defaultPlaybackRate: both
  // hold the speed, with the pitch kept.
  function applySpeed() {
    element.defaultPlaybackRate = rate;
    element.playbackRate = rate;
    element.preservesPitch = true;
    element.mozPreservesPitch = true;
    element.webkitPreservesPitch = true;
  }

  function play() {
    var started = audio().play();
    if (started) {
      started.catch(function (error) {
        // A pause or a new track before the start is no fault.
        if (error.name !== 'AbortError') {
          console.warn('Rafilon: the recitation cannot start: ' + error.message);
        }
      });
    }
  }

  function start(i) {
    var el = audio();
    index = i;
    failed = false;
    held = false;
    active = true;
    if (!tracks[i].url) {
      failed = true;
      active = false;
      el.removeAttribute('src');
      el.load();
      return;
    }
    el.src = tracks[i].url;
    play();
    describe(tracks[i]);
  }

  // The end-of-track mode, by the rule the desktop players share (play_list.cpp).
  function trackEnded() {
    var next = Module['_rafilon_track_after_end'](index, tracks.length, mode);
    if (next >= 0) {
      start(next);
    } else {
      active = false;
    }
  }

  function describe(track) {
    if (!('mediaSession' in navigator) || typeof MediaMetadata === 'undefined') {
      return;
    }
    navigator.mediaSession.metadata = new MediaMetadata({
      title: track.title,
      artist: track.artist,
      album: 'Rafilon',
      artwork: [{ src: 'icons/icon-512.png', sizes: '512x512', type: 'image/png' }],
    });
  }

  function showPosition() {
    if (!('mediaSession' in navigator) || !navigator.mediaSession.setPositionState) {
      return;
    }
    var el = audio();
    if (isFinite(el.duration) && el.duration > 0) {
      try {
        navigator.mediaSession.setPositionState({
          duration: el.duration,
          playbackRate: el.playbackRate,
          position: Math.min(el.currentTime, el.duration),
        });
      } catch (ignored) {
        // A position the browser does not take changes nothing that plays.
      }
    }
  }

  function seekTo(seconds) {
    var el = audio();
    if (active && isFinite(el.duration)) {
      // A seek to or beyond the end lands just before it, so that the element
      // plays into its end (a paused one once it resumes) and the end-of-track
      // mode applies, as on the desktop: play() on an element already at its
      // end would start the track over instead.
      el.currentTime = Math.max(0, Math.min(seconds, el.duration - 0.05));
    }
  }

  function listenToLockScreen() {
    if (!('mediaSession' in navigator)) {
      return;
    }
    var handlers = {
      play: function () {
        if (active) {
          held = false;
          play();
        }
      },
      pause: function () {
        if (active) {
          held = true;
          audio().pause();
        }
      },
      seekto: function (details) {
        seekTo(details.seekTime);
      },
      seekbackward: function (details) {
        seekTo(audio().currentTime - (details.seekOffset || 10));
      },
      seekforward: function (details) {
        seekTo(audio().currentTime + (details.seekOffset || 10));
      },
    };
    Object.keys(handlers).forEach(function (action) {
      try {
        navigator.mediaSession.setActionHandler(action, handlers[action]);
      } catch (ignored) {
        // An action this browser does not know.
      }
    });
  }

  return {
    // Starts a new list: add each track, then play.
    clear: function () {
      tracks = [];
    },
    add: function (path, title, artist) {
      tracks.push({ url: path ? new URL(path, baseAddress()).href : '', title: title, artist: artist });
    },
    // The address of PATH under the page's audio address.
    address: function (path) {
      return new URL(path, baseAddress()).href;
    },
    // START is the index of the first track, or -1 when the start track is not in the list.
    play: function (startIndex, endMode) {
      mode = endMode;
      stopPlaying();
      index = Math.max(startIndex, 0);
      if (startIndex >= 0) {
        start(startIndex);
      }
    },
    setMode: function (endMode) {
      mode = endMode;
    },
    setSpeed: function (speed) {
      rate = speed;
      if (element) {
        applySpeed();
        showPosition();
      }
    },
    setVolume: function (level) {
      volume = Math.max(0, Math.min(level, 1));
      if (element) {
        element.volume = volume;
      }
    },
    pause: function () {
      if (active) {
        held = false;
        audio().pause();
      }
    },
    resume: function () {
      if (active) {
        held = false;
        play();
      }
    },
    stop: stopPlaying,
    seek: seekTo,
    length: function () {
      var el = element;
      // After the last track the length stays, as the position stands at the end.
      return el && !failed && el.getAttribute('src') && isFinite(el.duration) ? el.duration : 0;
    },
    position: function () {
      var el = element;
      if (!el || failed) {
        return 0;
      }
      return isFinite(el.duration) ? Math.min(el.currentTime, el.duration) : el.currentTime;
    },
    playing: function () {
      var el = element;
      return el && active && !failed && (held || !el.paused) ? 1 : 0;
    },
    index: function () {
      return index;
    },
    loaded: function () {
      var el = element;
      return el && active && !failed && el.readyState >= 1 ? 1 : 0;
    },
  };

  function stopPlaying() {
    active = false;
    held = false;
    if (element) {
      element.pause();
      element.removeAttribute('src');
      element.load();
    }
  }
})();
