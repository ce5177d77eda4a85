// The page's side of the game, run before it starts: the address's query string as the command line, the
// saved data loaded from IndexedDB before main runs, and a page that never scrolls or zooms under the game.
Module.arguments = [location.search];
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  // SDL finds its browser driver by name; the desktop's data folder lives under a mount kept in IndexedDB.
  ENV.SDL_VIDEODRIVER = "emscripten";
  ENV.XDG_DATA_HOME = "/data";
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("rampflight-data");
  FS.syncfs(true, function(error) {
    // Without IndexedDB (a private window may refuse it) the game still plays; nothing outlives the tab.
    if (error) console.warn("rampflight: could not load the saved data from IndexedDB: " + error);
    removeRunDependency("rampflight-data");
  });
});

// The canvas keeps what was drawn until the next frame, so the last frame can stay on the page when the game
// ends (browsers otherwise clear it once it is shown).
(function() {
  const plain = HTMLCanvasElement.prototype.getContext;
  Module.canvas.getContext = function(kind, attributes) {
    return plain.call(this, kind, Object.assign({}, attributes, {preserveDrawingBuffer : true}));
  };
})();

Module.print = function(text) {
  console.log(text);
  if (text.startsWith("rampflight: exit")) {
    const notice = document.getElementById("notice");
    if (notice) {
      notice.textContent = "The game has ended. Reload the page to play again.";
      notice.hidden = false;
    }
  }
};
// Where to press the game's button NAME (a name or the end of a path, as a script's "tap" takes), in the
// page's pixels; null while there is none. Tests press the menus by touch with it. The exports are called
// directly: ccall would wait for the frame loop, which is waiting for the next frame.
Module.buttonPoint = function(name) {
  const top = stackSave();
  try {
    const size = lengthBytesUTF8(name) + 1;
    const text = stackAlloc(size);
    stringToUTF8(name, text, size);
    const x = Module._rampflight_tap_x(text);
    const y = Module._rampflight_tap_y(text);
    if (Number.isNaN(x) || Number.isNaN(y)) return null;
    const box = Module.canvas.getBoundingClientRect();
    return {x : box.left + x * box.width / Module.canvas.width, y : box.top + y * box.height / Module.canvas.height};
  } finally {
    stackRestore(top);
  }
};
Module.printErr = function(text) {
  console.warn(text);
};

(function() {
  // The page keeps still: no scrolling, pinching, double-tap zoom or long-press menu under a finger.
  const still = function(event) { event.preventDefault(); };
  document.addEventListener("touchmove", still, {passive : false});
  document.addEventListener("gesturestart", still, {passive : false});
  document.addEventListener("contextmenu", still);

  // What was appended since the last save (the analytics log) is kept when the tab goes away.
  function keep() {
    if (typeof FS !== "undefined" && FS.syncfs) FS.syncfs(false, function() {});
  }
  window.addEventListener("pagehide", keep);
  document.addEventListener("visibilitychange", function() {
    if (document.visibilityState === "hidden") keep();
  });
})();
