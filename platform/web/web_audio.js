// The player of the background audio extension in the page: one <audio>
// element plays the play list by itself. The page applies the end-of-track
// mode on the element's "ended" event, so the list goes on in a hidden tab or
// on a locked phone, where the app's frame loop does not run. It behaves as the
// desktop's player: a track that cannot be played has length 0, plays nothing
// and stays the current one; after the last track in mode 2 it stops. The lock
// screen's controls (Media Session) pause, resume and seek; a pause from there
// holds the track, which the app still polls as playing, so that the reading
// screen waits for the user instead of ending. While the element waits for
// the network the app waits too, and the page says the recitation is loading;
// it gives up on an error, or after waiting 30 s, and tells the app why (the
// reading screen says it). The audio address of the page is checked once:
// with a bad one, nothing plays.
// A browser that plays no Ogg Vorbis (as Safari before 18.4) fetches each
// track's MP3 file of the same name instead (KEY/067.mp3 for KEY/067.ogg); one
// that plays it falls back to the MP3 file where the Ogg file is not there.
Module['rafilonAudio'] = Module['rafilonGuard']('audio', (function () {
  'use strict';
  var element = null;
  var tracks = [];  // {url, title, artist}; url '' for a path that names no track
  var index = 0;
  var mode = 2;
  var failed = false;  // the current track cannot be played
  var fault = 0;  // why the player gave up on it: 0 not, 1 offline, 2 no answer, 3 unplayable
  var active = false;  // a track is playing, paused or held
  var held = false;  // paused from the lock screen's controls
  var rate = 1;  // the recitation's speed
  var volume = 1;
  var waitLimitMs = 30000;
  var waitingSince = null;  // when the element began to wait for the network
  var starts = 0;  // counts the starts and stops, to tell whether another came meanwhile
  var retried = '';  // the track fetched again after its copy failed to decode
  var loadingText = 'جارٍ تحميل التلاوة…';
  var base = checkedBase();
  var oggPlays = document.createElement('audio').canPlayType('audio/ogg; codecs="vorbis"') !== '';

  // The page's audio address as a URL, or null (said on the page and in the
  // console) when it is not an http(s) address.
  function checkedBase() {
    var meta = document.querySelector('meta[name="rafilon-audio-base"]');
    var text = meta && meta.content ? meta.content : 'audio/';
    var url = null;
    try {
      url = new URL(text.replace(/\/*$/, '/'), document.baseURI);
    } catch (ignored) {
      // Reported below.
    }
    if (url && (url.protocol === 'http:' || url.protocol === 'https:')) {
      return url;
    }
    console.error('Rafilon: the page\'s audio address "' + text +
                  '" (meta rafilon-audio-base) is not a web address; the recitations cannot play.');
    Module['rafilonNotice'].show('audio-base', 'عنوان التلاوات في هذه الصفحة غير صالح: لن تُسمع التلاوة.');
    return null;
  }

  // The address of PATH under the audio address, or '' when there is none; an
  // Ogg file's is its MP3 file's where Ogg Vorbis does not play.
  function trackAddress(path) {
    if (!path || !base) {
      return '';
    }
    var url = new URL(path, base).href;
    return oggPlays ? url : mp3Twin(url) || url;
  }

  // The address of the MP3 file beside the Ogg file at URL; '' for another file.
  function mp3Twin(url) {
    var address = new URL(url);
    if (!/\.ogg$/.test(address.pathname)) {
      return '';
    }
    address.pathname = address.pathname.replace(/\.ogg$/, '.mp3');
    return address.href;
  }

  function audio() {
    if (element) {
      return element;
    }
    element = document.createElement('audio');
    element.preload = 'auto';
    // Tracks of another site are fetched with CORS (which that site allows), so
    // that the service worker may keep them: it never keeps an opaque answer.
    if (base && base.origin !== location.origin) {
      element.crossOrigin = 'anonymous';
    }
    applySpeed();
    element.volume = volume;
    element.addEventListener('ended', trackEnded);
    element.addEventListener('error', trackFailed);
    element.addEventListener('loadedmetadata', showPosition);
    element.addEventListener('seeked', showPosition);
    document.body.appendChild(element);
    listenToLockScreen();
    setInterval(watchLoading, 250);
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
    starts += 1;
    index = i;
    failed = false;
    fault = 0;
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

  // The element is to play but has not enough of the track for it.
  function waiting() {
    var el = element;
    return !!el && active && !failed && !held && !el.paused && el.readyState < 3;
  }

  // Says that the recitation is loading after a moment of waiting, and gives
  // up after the limit.
  function watchLoading() {
    if (!waiting()) {
      waitingSince = null;
      Module['rafilonNotice'].hide('loading');
      return;
    }
    var now = performance.now();
    if (waitingSince === null) {
      waitingSince = now;
    } else if (now - waitingSince > waitLimitMs) {
      giveUp(2, 'the network did not bring the track in time');
    } else if (now - waitingSince > 400) {
      Module['rafilonNotice'].show('loading', loadingText);
    }
  }

  // REASON is a fault code; without a network, none is kept and the cause is that.
  function giveUp(reason, detail) {
    console.warn('Rafilon: ' + (tracks[index] ? tracks[index].url : '') + ': ' + detail);
    failed = true;
    fault = navigator.onLine === false ? 1 : reason;
    active = false;
    waitingSince = null;
    Module['rafilonNotice'].hide('loading');
    element.pause();
    element.removeAttribute('src');
    element.load();
  }

  // A track that cannot be played. An Ogg file that is not there (a 404, which
  // the element reports as a file it cannot play) may have an MP3 file in its
  // place: that one plays instead.
  function trackFailed() {
    var url = element.getAttribute('src');
    if (!url) {
      return;
    }
    var code = element.error ? element.error.code : 0;
    var twin = code === 4 ? mp3Twin(url) : '';
    if (!twin) {
      cannotPlay(url, code);
      return;
    }
    var at = index;
    var startsThen = starts;
    fetch(url, { method: 'HEAD' }).then(function (response) {
      return response.status === 404;
    }, function () {
      return false;
    }).then(function (missing) {
      if (starts !== startsThen) {
        return;
      }
      if (missing) {
        tracks[at].url = twin;
        start(at);
      } else {
        cannotPlay(url, code);
      }
    });
  }

  // A kept copy that does not decode is dropped, and the track fetched once
  // more from the network; else the player gives up on the track.
  function cannotPlay(url, code) {
    var undecodable = code === 3 || code === 4;  // MEDIA_ERR_DECODE, MEDIA_ERR_SRC_NOT_SUPPORTED
    if (undecodable && typeof caches !== 'undefined') {
      var cacheDropped = caches.open('rafilon-tracks').then(function (cache) {
        return cache.delete(url);
      });
      if (retried !== url && navigator.onLine) {
        retried = url;
        var at = index;
        var startsBefore = starts;
        cacheDropped.then(function (dropped) {
          if (dropped && starts === startsBefore) {
            start(at);
          }
        });
      }
    }
    giveUp(code === 2 ? 2 : 3, 'the track cannot be played (media error ' + code + ')');
    // The element tells a server that cannot be reached from one that answers
    // an error: a request the service worker leaves to the network does.
    var startsThen = starts;
    fetch(url, { method: 'HEAD', cache: 'no-store' }).catch(function () {
      if (failed && starts === startsThen) {
        fault = 1;
      }
    });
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
      tracks.push({ url: trackAddress(path), title: title, artist: artist });
    },
    // The address of PATH under the page's audio address ('' without one).
    address: trackAddress,
    // The address of the MP3 file that stands in for a missing Ogg file at URL ('' for another).
    mp3Twin: mp3Twin,
    // True while the track is to play and the element waits for its data.
    waiting: function () {
      return waiting() ? 1 : 0;
    },
    // Why the player gave up on the current track: 0 it has not, 1 offline and
    // not kept, 2 the network did not answer, 3 the track cannot be played.
    fault: function () {
      return fault;
    },
    // How long the player waits for the network before it gives up.
    setWaitLimit: function (ms) {
      waitLimitMs = ms;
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
    starts += 1;
    active = false;
    fault = 0;
    held = false;
    if (element) {
      element.pause();
      element.removeAttribute('src');
      element.load();
    }
  }
})());
