// The per-user data folder, SDL's /libsdl/rafilon/, kept in IndexedDB: read
// before main() runs, and written back after every write of the app and when
// the page is hidden or closed (the app first keeps where the reading stands),
// so that a toggle or a seek just before the tab closes is kept. A browser that
// refuses the storage (private mode, a full quota) or has no IndexedDB leaves
// the settings at their defaults; that is said once in the console and on the
// page. A stored file that cannot be read is left out (the app takes its
// defaults) and replaced by the next write.
//
// Several tabs share the stored folder. A tab remembers, file by file, the copy
// it last took from IndexedDB or gave to it (its base). Each write is one
// IndexedDB transaction that reads the stored copy of every file the tab
// changed and puts the new one: when another tab stored an ini file since the
// base, the keys this tab changed from its base are written into that tab's
// copy instead, so a save never undoes another tab's, whatever the timing
// (IndexedDB runs the writing transactions of one store one after another).
// Each write is announced to the other tabs (BroadcastChannel); they, and a tab
// that comes back to the front, take the stored files that changed (joined
// with their own unsaved changes) and the app reads its settings, reciter and
// last reading again. A page being unloaded cannot finish a transaction, so
// what it has not stored yet is also left in localStorage, which a tab still
// open, or the next to start, puts into IndexedDB the same way.
Module['rafilonStorage'] = (function () {
  'use strict';
  var folder = '/libsdl/rafilon';
  var storeName = 'FILE_DATA';  // IDBFS's store: path -> {timestamp, mode, contents}
  var joinBase = '/tmp/rafilon-join-base';
  var joinOurs = '/tmp/rafilon-join-ours';
  var joinTheirs = '/tmp/rafilon-join-theirs';
  // What a tab being closed left for the others to store, in localStorage.
  var leftPrefix = 'rafilon-left:';
  var fileMode = 33206;  // a regular file that all may read and write, as FS.writeFile makes
  var leftKey = leftPrefix + Date.now().toString(36) + Math.random().toString(36).slice(2);
  var loadLimitMs = 5000;
  var usable = true;
  var warned = false;
  var bases = {};  // file path -> bytes last taken from or given to IndexedDB
  var storedFolders = {};  // folder path -> true once IndexedDB holds it
  var iniFiles = {};  // paths the app's ini store writes: joined key by key
  var reported = {};  // paths of stored files found damaged
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('rafilon-storage') : null;

  function refused(what, error) {
    usable = false;
    if (!warned) {
      warned = true;
      console.warn('Rafilon: the browser refused to ' + what + ' (' + error +
                   '); the settings stay at their defaults and are not kept.');
      Module['rafilonNotice'].show('storage', 'لن تُحفظ الإعدادات في هذا المتصفح.', 6000);
    }
  }

  // Said once for each file.
  function damaged(path, error) {
    if (reported[path]) {
      return;
    }
    reported[path] = true;
    console.warn('Rafilon: a stored file could not be read (' + path + ': ' + error +
                 '); it is replaced when the settings are next saved.');
  }

  // The contents of a stored record, or null when it has none.
  function storedBytes(record) {
    return record && record.contents instanceof Uint8Array ? record.contents : null;
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) {
      return false;
    }
    for (var i = 0; i < a.length; ++i) {
      if (a[i] !== b[i]) {
        return false;
      }
    }
    return true;
  }

  function localBytes(path) {
    try {
      return FS.readFile(path);
    } catch (error) {
      return null;
    }
  }

  // The folders and files under the data folder, folders first.
  function localTree() {
    var folders = [];
    var files = [];
    var check = [folder];
    while (check.length) {
      var at = check.shift();
      FS.readdir(at).forEach(function (name) {
        if (name === '.' || name === '..') {
          return;
        }
        var path = at + '/' + name;
        var mode = FS.stat(path).mode;
        if (FS.isDir(mode)) {
          folders.push(path);
          check.push(path);
        } else if (FS.isFile(mode)) {
          files.push(path);
        }
      });
    }
    return { folders: folders, files: files };
  }

  // THEIRS with the values that OURS changed from BASE written in (the app's
  // own joining of ini files).
  function joined(base, ours, theirs) {
    FS.writeFile(joinBase, base || new Uint8Array(0));
    FS.writeFile(joinOurs, ours);
    FS.writeFile(joinTheirs, theirs);
    var at = stackSave();
    var names = [joinBase, joinOurs, joinTheirs].map(function (name) {
      var size = lengthBytesUTF8(name) + 1;
      var text = stackAlloc(size);
      stringToUTF8(name, text, size);
      return text;
    });
    Module['_rafilon_join_ini'](names[0], names[1], names[2]);
    stackRestore(at);
    return FS.readFile(joinOurs);
  }

  // The app's unsaved changes to the ini file at PATH, written into THEIRS:
  // the file becomes THEIRS with them.
  function join(path, theirs) {
    FS.writeFile(path, joined(bases[path], FS.readFile(path), theirs));
  }

  // Bytes as a string of one character each, for localStorage, and back.
  function asText(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 4096) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
    }
    return text;
  }

  function asBytes(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) {
      bytes[i] = text.charCodeAt(i);
    }
    return bytes;
  }

  function appReadsAgain() {
    if (Module['_rafilon_data_changed']) {
      Module['_rafilon_data_changed']();
    }
  }

  // Runs USE(store, transaction) in a transaction of MODE on the stored folder;
  // FAILED() when there is none or it fails (the browser refuses WHAT).
  function withStore(mode, what, use, failed) {
    function refuse(error) {
      refused(what, error);
      failed();
    }
    IDBFS.getDB(folder, function (error, db) {
      if (error) {
        refuse(error);
        return;
      }
      var transaction;
      try {
        transaction = db.transaction([storeName], mode);
      } catch (thrown) {
        refuse(thrown);
        return;
      }
      transaction.onabort = function () {
        refuse(transaction.error || 'aborted');
      };
      use(transaction.objectStore(storeName), transaction);
    });
  }

  // Gives IndexedDB every file that differs from its base (and the folders it
  // does not hold yet), each joined with the stored copy when another tab
  // changed that since. PATH: the ini file the app has just saved, if any.
  function write(path) {
    if (path) {
      iniFiles[path.replace(/\/\/+/g, '/')] = true;  // the app's folder name ends in "/"
    }
    if (!usable) {
      return;
    }
    var tree = localTree();
    var folders = tree.folders.filter(function (name) {
      return !storedFolders[name];
    });
    var files = tree.files.filter(function (name) {
      return !sameBytes(localBytes(name), bases[name]);
    });
    if (!folders.length && !files.length) {
      return;
    }
    withStore('readwrite', 'keep the settings', function (store, transaction) {
      var given = {};
      var broughtIn = false;  // another tab's changes joined into a file
      folders.forEach(function (name) {
        store.put({ timestamp: FS.stat(name).mtime, mode: FS.stat(name).mode }, name);
      });
      files.forEach(function (name) {
        store.get(name).onsuccess = function (event) {
          var stored = event.target.result;
          var theirs = storedBytes(stored);
          if (theirs && iniFiles[name] && !sameBytes(theirs, bases[name])) {
            join(name, theirs);
            broughtIn = true;
          }
          var bytes = localBytes(name);
          if (bytes) {
            var status = FS.stat(name);
            store.put({ timestamp: status.mtime, mode: status.mode, contents: bytes }, name);
            given[name] = bytes;
          }
        };
      });
      transaction.oncomplete = function () {
        folders.forEach(function (name) {
          storedFolders[name] = true;
        });
        Object.keys(given).forEach(function (name) {
          bases[name] = given[name];
        });
        if (channel) {
          channel.postMessage('written');
        }
        if (broughtIn) {
          appReadsAgain();
        }
      };
    }, function () {});
  }

  // The stored copy ENTRY of PATH taken into the folder: over the local file
  // when that is as it was stored ('taken'), else joined with it when it is an
  // ini file ('joined', to be written), else left for this tab's next write.
  function take(path, entry) {
    if (!entry || path.indexOf(folder + '/') !== 0) {
      return '';
    }
    if (FS.isDir(entry.mode)) {
      FS.mkdirTree(path);
      storedFolders[path] = true;
      return '';
    }
    if (!(entry.contents instanceof Uint8Array)) {
      damaged(path, 'no contents');
      return '';
    }
    var theirs = entry.contents;
    if (sameBytes(theirs, bases[path])) {
      return '';
    }
    var ours = localBytes(path);
    var unsaved = ours !== null && !sameBytes(ours, bases[path]);
    var taken = '';
    if (!unsaved) {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, theirs);
      taken = 'taken';
    } else if (iniFiles[path]) {
      join(path, theirs);
      taken = 'joined';
    }
    bases[path] = theirs;
    return taken;
  }

  // Takes the stored copies that changed since this tab's bases, then DONE();
  // the app reads its files again when any changed.
  function read(done) {
    if (!usable) {
      done();
      return;
    }
    withStore('readonly', 'read the settings', function (store, transaction) {
      var changed = false;
      var unsavedJoined = false;
      store.openCursor().onsuccess = function (event) {
        var cursor = event.target.result;
        if (!cursor) {
          return;
        }
        var path = String(cursor.primaryKey);
        try {
          var taken = take(path, cursor.value);
          changed = changed || taken !== '';
          unsavedJoined = unsavedJoined || taken === 'joined';
        } catch (error) {
          damaged(path, error);
        }
        cursor.continue();
      };
      transaction.oncomplete = function () {
        if (unsavedJoined) {
          write();
        }
        if (changed) {
          appReadsAgain();
        }
        done();
      };
    }, done);
  }

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/libsdl');
    FS.mkdir(folder);
    if (!self.indexedDB) {
      // The folder stays in memory only.
      refused('keep the settings', 'no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, folder);
    addRunDependency('rafilon-storage');
    var answered = false;
    function loaded() {
      if (!answered) {
        answered = true;
        removeRunDependency('rafilon-storage');
      }
    }
    // A storage that never answers must not keep the app from starting.
    setTimeout(function () {
      if (!answered) {
        refused('read the settings', 'no answer');
        loaded();
      }
    }, loadLimitMs);
    try {
      read(function () {
        loaded();
        // After main() has started: the joining is the app's.
        setTimeout(putLeftChanges, 0);
      });
    } catch (error) {
      refused('read the settings', error);
      loaded();
    }
  });

  // The page is hidden or left: the app keeps where the reading stands, and
  // the changes go to IndexedDB.
  function leave() {
    if (Module['_rafilon_page_hidden']) {
      Module['_rafilon_page_hidden']();
    }
    write();
  }

  // The page is being unloaded, when no IndexedDB transaction of it may finish:
  // what differs from the bases is also noted in localStorage (synchronous),
  // and the next tab to start, or a tab still open, puts it into IndexedDB.
  function unload() {
    leave();
    if (!usable) {
      return;
    }
    var files = {};
    localTree().files.forEach(function (name) {
      var bytes = localBytes(name);
      if (!sameBytes(bytes, bases[name])) {
        files[name] = { base: bases[name] ? asText(bases[name]) : '', ours: asText(bytes),
                        ini: !!iniFiles[name] };
      }
    });
    if (Object.keys(files).length) {
      try {
        localStorage.setItem(leftKey, JSON.stringify(files));
      } catch (error) {
        console.warn('Rafilon: the last changes could not be noted (' + error + ').');
      }
    }
  }

  // Puts into IndexedDB what tabs that were closed left in localStorage, each
  // file joined with its stored copy as a write of theirs would have been.
  function putLeftChanges() {
    var keys = [];
    try {
      for (var i = 0; i < localStorage.length; ++i) {
        var key = localStorage.key(i);
        if (key.indexOf(leftPrefix) === 0 && key !== leftKey) {
          keys.push(key);
        }
      }
    } catch (error) {
      return;  // no localStorage here: nothing was left in it
    }
    keys.forEach(function (key) {
      var text = localStorage.getItem(key);
      var files;
      try {
        files = JSON.parse(text);
      } catch (error) {
        localStorage.removeItem(key);
        return;
      }
      withStore('readwrite', 'keep the settings', function (store, transaction) {
        Object.keys(files).forEach(function (name) {
          var left = files[name];
          store.get(name).onsuccess = function (event) {
            var stored = event.target.result;
            var theirs = storedBytes(stored);
            var base = asBytes(left.base);
            var bytes = asBytes(left.ours);
            if (theirs && left.ini && !sameBytes(theirs, base)) {
              bytes = joined(base, bytes, theirs);
            }
            store.put({ timestamp: new Date(), mode: fileMode, contents: bytes }, name);
          };
        });
        transaction.oncomplete = function () {
          if (localStorage.getItem(key) === text) {
            localStorage.removeItem(key);
          }
          if (channel) {
            channel.postMessage('written');
          }
          read(function () {});
        };
      }, function () {});
    });
  }

  addEventListener('pagehide', unload);
  // Back from the back-forward cache: what it left was not needed after all.
  addEventListener('pageshow', function (event) {
    if (event.persisted) {
      try {
        localStorage.removeItem(leftKey);
      } catch (ignored) {
        // Nothing was left in a storage that is not there.
      }
      write();
    }
  });
  addEventListener('storage', function (event) {
    if (event.key && event.key.indexOf(leftPrefix) === 0 && event.newValue) {
      putLeftChanges();
    }
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      leave();
    } else {
      read(function () {});
    }
  });
  if (channel) {
    channel.onmessage = function () {
      read(function () {});
    };
  }

  return { flush: write };
})();
