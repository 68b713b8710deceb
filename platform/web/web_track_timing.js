// The recitation tracks the app times itself: a track is fetched under the
// page's audio address (the service worker may answer it from its cache), its
// version read from the answer's headers, then, when the app has no times kept
// for that version, decoded by the browser's Web Audio (off the page's thread)
// at a low sample rate and handed to the app as mono samples, one slice a frame,
// so that no task of the page's thread runs long.
Module['rafilonTrackTiming'] = (function () {
  'use strict';
  // The loudness of speech needs no more, and a long track stays small.
  var sampleRate = 16000;
  var fetching = 0, stamped = 1, decoding = 2, decoded = 3, failed = 4;
  var jobs = {};  // by track: {state, size, version, response, controller, audio, at}

  // A number that changes with the answer's ETag and Last-Modified; 0 without them.
  function versionOf(response) {
    var text = (response.headers.get('ETag') || '') + '|' + (response.headers.get('Last-Modified') || '');
    if (text === '|') {
      return 0;
    }
    var hash = 2166136261;  // FNV-1a
    for (var i = 0; i < text.length; ++i) {
      hash = Math.imul(hash ^ text.charCodeAt(i), 16777619) >>> 0;
    }
    return hash || 1;
  }

  function fail(job, error) {
    if (job.state !== failed) {
      job.state = failed;
      console.warn('Rafilon: a track cannot be timed (' + error + ')');
    }
  }

  function start(track) {
    var job = { state: fetching, size: 0, version: 0, response: null, audio: null, at: 0 };
    job.controller = typeof AbortController === 'function' ? new AbortController() : null;
    var options = job.controller ? { signal: job.controller.signal } : {};
    var address = Module['rafilonAudio'].address(track);
    fetch(address, options).then(function (response) {
      // A folder may hold the MP3 file in place of the Ogg one.
      var twin = response.status === 404 ? Module['rafilonAudio'].mp3Twin(address) : '';
      return twin ? fetch(twin, options) : response;
    }).then(function (response) {
      if (!response.ok) {
        throw new Error('HTTP ' + response.status);
      }
      job.size = Number(response.headers.get('Content-Length')) || 0;
      job.version = versionOf(response);
      job.response = response;
      job.state = stamped;
    }).catch(function (error) {
      fail(job, error);
    });
    return job;
  }

  return {
    // Where the timing of TRACK stands: 0 fetching, 1 its version known (the app
    // says decode or end), 2 decoding, 3 samples to take, 4 failed. The first
    // call fetches it.
    state: function (track) {
      if (!jobs[track]) {
        jobs[track] = start(track);
      }
      return jobs[track].state;
    },
    // The track's size in bytes and its version, each 0 when the server said nothing.
    size: function (track) {
      return jobs[track] ? jobs[track].size : 0;
    },
    version: function (track) {
      return jobs[track] ? jobs[track].version : 0;
    },
    decode: function (track) {
      var job = jobs[track];
      if (!job || job.state !== stamped) {
        return;
      }
      job.state = decoding;
      job.response.arrayBuffer().then(function (bytes) {
        job.response = null;
        var Context = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        return new Context(1, 1, sampleRate).decodeAudioData(bytes);
      }).then(function (audio) {
        job.audio = audio;
        job.state = decoded;
      }).catch(function (error) {
        fail(job, error);
      });
    },
    sampleRate: function (track) {
      var job = jobs[track];
      return job && job.audio ? job.audio.sampleRate : sampleRate;
    },
    // Writes the next COUNT mono samples at most to the app's memory at OUT (a
    // float array); the number written, 0 at the end.
    take: function (track, out, count) {
      var job = jobs[track];
      if (!job || !job.audio) {
        return 0;
      }
      var audio = job.audio;
      var taken = Math.min(count, audio.length - job.at);
      var into = HEAPF32.subarray(out >> 2, (out >> 2) + taken);
      into.set(audio.getChannelData(0).subarray(job.at, job.at + taken));
      if (audio.numberOfChannels > 1) {
        for (var c = 1; c < audio.numberOfChannels; ++c) {
          var channel = audio.getChannelData(c);
          for (var i = 0; i < taken; ++i) {
            into[i] += channel[job.at + i];
          }
        }
        var share = 1 / audio.numberOfChannels;
        for (var k = 0; k < taken; ++k) {
          into[k] *= share;
        }
      }
      job.at += taken;
      return taken;
    },
    // Forgets TRACK: its download stops and its samples are let go.
    end: function (track) {
      var job = jobs[track];
      if (job) {
        delete jobs[track];
        job.state = failed;  // a late answer of the fetch is no fault
        if (job.controller) {
          job.controller.abort();
        }
      }
    },
  };
})();
