// The page's side of the program, run before main(): the save in IndexedDB, the touch-only page,
// the back gesture, the hidden tab, and the marks the browser test reads.

// The save: one IndexedDB object store "kv" with the desktop save's keys and values (32-bit
// integers and strings). It is read whole before main() runs; writes are sent at once. Beside it,
// the object store "files" keeps the text of the desktop's settings.cfg (the window's and the
// player's settings), read and written the same way.
Module.dashSave = (function () {
  var DB = 'dashblade', STORE = 'kv', FILES = 'files', SETTINGS = 'settings.cfg';
  var save = { records: [], settings: '', warning: '', opened: false, outOfSpace: false, db: null, batch: null, depth: 0, inFlight: 0, idleWaiters: [] };

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }
  function openDatabase(name) {
    var r = indexedDB.open(name, 2);
    r.onupgradeneeded = function () {
      [STORE, FILES].forEach(function (s) {
        if (!r.result.objectStoreNames.contains(s)) r.result.createObjectStore(s);
      });
    };
    return request(r);
  }
  function readSettings(db) {
    return request(db.transaction(FILES, 'readonly').objectStore(FILES).get(SETTINGS)).then(function (text) {
      save.settings = typeof text === 'string' ? text : '';
    });
  }
  function readAll(db) {
    return new Promise(function (resolve, reject) {
      var out = [];
      var cursor = db.transaction(STORE, 'readonly').objectStore(STORE).openCursor();
      cursor.onsuccess = function () {
        var c = cursor.result;
        if (!c) return resolve(out);
        out.push([c.key, c.value]);
        c.continue();
      };
      cursor.onerror = function () { reject(cursor.error); };
    });
  }
  function valid(record) {
    var v = record[1];
    return typeof record[0] === 'string' &&
      (typeof v === 'string' || (typeof v === 'number' && Number.isInteger(v) && v >= -2147483648 && v <= 2147483647));
  }
  function stamp() {
    var d = new Date(), two = function (n) { return String(n).padStart(2, '0'); };
    return '' + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds());
  }
  function finished(t) {
    save.inFlight++;
    var done = function () {
      if (--save.inFlight === 0) save.idleWaiters.splice(0).forEach(function (w) { w(); });
    };
    t.oncomplete = function () { save.outOfSpace = false; done(); };
    t.onabort = function () {
      console.warn('save: a write failed: ' + t.error);
      save.outOfSpace = !!t.error && t.error.name === 'QuotaExceededError';
      done();
    };
  }
  // A save that cannot be read is copied as it stands into a database of its own, then cleared.
  function keepAside(records) {
    var name = DB + '.corrupt-' + stamp();
    return openDatabase(name).then(function (aside) {
      var t = aside.transaction(STORE, 'readwrite');
      records.forEach(function (r) { t.objectStore(STORE).put(r[1], r[0]); });
      return new Promise(function (resolve) { t.oncomplete = t.onerror = function () { aside.close(); resolve(name); }; });
    }).then(function (name) {
      return request(save.db.transaction(STORE, 'readwrite').objectStore(STORE).clear()).then(function () { return name; });
    });
  }
  function write(op) {
    if (!save.db) return;
    if (save.batch) return save.batch.push(op);
    var t = save.db.transaction(STORE, 'readwrite', { durability: 'strict' });
    finished(t);
    op(t.objectStore(STORE));
  }

  save.load = function () {
    if (typeof indexedDB === 'undefined') {
      save.warning = 'this browser keeps no save; this session will not be kept';
      return Promise.resolve();
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    return openDatabase(DB).then(function (db) {
      save.db = db;
      return readSettings(db).then(function () { return readAll(db); });
    }).then(function (records) {
      save.opened = true;
      if (records.every(valid)) { save.records = records; return; }
      return keepAside(records).then(function (name) {
        save.warning = 'the save could not be read; kept it aside as ' + name + ' and started afresh';
      });
    }).catch(function (e) {
      save.db = null;
      save.opened = false;
      save.records = [];
      save.warning = 'could not open the save (' + e + '); this session will not be kept';
    });
  };
  save.put = function (key, value) { write(function (s) { s.put(value, key); }); };
  save.putSettings = function (text) {
    save.settings = text;
    if (!save.db) return;
    var t = save.db.transaction(FILES, 'readwrite', { durability: 'strict' });
    finished(t);
    t.objectStore(FILES).put(text, SETTINGS);
  };
  save.remove = function (key) { write(function (s) { s.delete(key); }); };
  save.clear = function () { write(function (s) { s.clear(); }); };
  save.begin = function () { if (save.depth++ === 0) save.batch = []; };
  save.commit = function () {
    if (--save.depth > 0) return;
    var ops = save.batch || [];
    save.batch = null;
    if (ops.length) write(function (s) { ops.forEach(function (op) { op(s); }); });
  };
  // Resolves once every write sent so far is stored.
  save.idle = function () {
    return new Promise(function (resolve) { if (save.inFlight === 0) resolve(); else save.idleWaiters.push(resolve); });
  };
  save.copyOut = function (text) {
    if (text === null || text === undefined) return 0;
    var size = lengthBytesUTF8(String(text)) + 1, out = _malloc(size);
    stringToUTF8(String(text), out, size);
    return out;
  };
  return save;
})();

Module.preRun = [].concat(Module.preRun || [], function () {
  addRunDependency('dashSave');
  Module.dashSave.load().then(function () { removeRunDependency('dashSave'); });
});

// The page: marks for the browser test, the back gesture, the hidden tab, no stray gestures.
Module.dashPage = {
  firstFrameMs: 0,
  firstFrame: function () {
    this.firstFrameMs = performance.now();
    if (Module.setStatus) Module.setStatus('');
    console.log('dashblade: first frame at ' + Math.round(this.firstFrameMs) + ' ms');
  },
};

(function () {
  // The back gesture or key steps back in history: keep one step to take, and make it the back key.
  history.pushState({ dashblade: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ dashblade: true }, '');
    if (Module._dash_web_back) Module._dash_web_back();
  });
  document.addEventListener('visibilitychange', function () {
    if (Module._dash_web_visibility) Module._dash_web_visibility(document.hidden ? 1 : 0);
  });
  // A second finger, a long press or a double tap must not zoom, scroll or open a menu.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
})();
