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
