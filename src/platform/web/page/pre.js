// Runs inside the game's program before main(): the game's data folder is a
// folder of the browser's file system kept in IndexedDB. It is filled from
// there before main() starts, and Module.lrSyncFiles() copies it back (the
// game calls it after each complete write of its stored settings).
(function () {
  // Where the game looks for its data folder: $HOME/.local/share/lanternrook.
  var folder = "/home/web_user/.local/share/lanternrook";
  var syncing = false;
  var again = false;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency("lr-kept-files");
    FS.syncfs(true, function (error) {
      if (error) console.warn("kept files: cannot read them from IndexedDB: " + error);
      removeRunDependency("lr-kept-files");
    });
  });

  Module.lrSyncFiles = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn("kept files: cannot write them to IndexedDB: " + error);
      if (Module.lrSynced) Module.lrSynced(!error);
      if (again) {
        again = false;
        Module.lrSyncFiles();
      }
    });
  };
})();
