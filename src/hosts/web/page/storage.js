// The game's data folder in the browser's persistent storage: emscripten's IDBFS mounted at
// one folder, read back from IndexedDB before the game starts and written out after every
// safe write the game makes. Flushes never overlap: one asked for during another runs after it.
export class PersistentFolder {
  constructor(module, folder) {
    this.module = module;
    this.folder = folder;
    this.syncing = false;
    this.again = false;
    this.flushes = 0;
    this.waiters = [];
    this.lastError = null;
  }

  async mount() {
    const FS = this.module.FS;
    try {
      FS.mkdir(this.folder);
    } catch (e) {
      // already there
    }
    FS.mount(this.module.IDBFS || FS.filesystems.IDBFS, {}, this.folder);
    await new Promise((resolve, reject) => FS.syncfs(true, (error) => (error ? reject(error) : resolve())));
  }

  requestFlush() {
    if (this.syncing) { this.again = true; return; }
    this.syncing = true;
    this.module.FS.syncfs(false, (error) => {
      this.syncing = false;
      ++this.flushes;
      this.lastError = error || null;
      if (error) console.error('Cannot write the save to IndexedDB', error);
      if (this.again) { this.again = false; this.requestFlush(); return; }
      const waiters = this.waiters;
      this.waiters = [];
      waiters.forEach((resolve) => resolve());
    });
  }

  // Resolves once nothing is waiting to be written.
  whenFlushed() {
    if (!this.syncing) return Promise.resolve();
    return new Promise((resolve) => this.waiters.push(resolve));
  }
}
