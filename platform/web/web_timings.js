// The reciters' timings.json files, each fetched once under the page's audio
// address, in the background; the verse timer polls for what came in.
Module['rafilonTimings'] = Module['rafilonGuard']('timings', (function () {
  'use strict';
  var files = {};  // folder key: {state: 0 on its way, 1 in, 2 not to be had; text}

  return {
    // What is known of the file of folder KEY; the first call asks for it.
    state: function (key) {
      var file = files[key];
      if (!file) {
        var address = Module['rafilonAudio'].address(key + '/timings.json');
        file = files[key] = { state: address ? 0 : 2, text: '' };
        if (!address) {
          return file.state;
        }
        fetch(address)
          .then(function (response) {
            if (!response.ok) {
              throw new Error('HTTP ' + response.status);
            }
            return response.text();
          })
          .then(
            function (text) {
              file.text = text;
              file.state = 1;
            },
            function () {
              file.state = 2;
            });
      }
      return file.state;
    },
    text: function (key) {
      return files[key] ? files[key].text : '';
    },
  };
})(), { text: '' });
