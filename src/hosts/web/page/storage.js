// The game's data folder in the browser's persistent storage: emscripten's IDBFS mounted at
// one folder, read back from IndexedDB before the game starts and written out after every
// safe write the game makes. Flushes never overlap: one asked for during another runs after it.
// A flush that fails (or never answers) is tried again on a fresh connection, so one bad moment
// of IndexedDB cannot stop every later save from reaching it.
const FlushTimeoutMs = 10000;
const RetryDelayMs = 500;

export class PersistentFolder {
  constructor(module, folder) {
    this.module = module;
    this.folder = folder;
    this.idbfs = module.IDBFS || module.FS.filesystems.IDBFS;
    this.syncing = false;
    this.again = false;
    this.retrying = false;
    this.flushes = 0;
    this.failures = 0;
    this.waiters = [];
    this.lastError = null;
    this.reportRemoteErrors();
  }

  // IDBFS reports a failed IndexedDB read as success with nothing in it, and then throws
  // inside its own callback, so the flush would never finish: report it as the error it is.
  reportRemoteErrors() {
    const idbfs = this.idbfs;
    const original = idbfs.getRemoteSet;
    if (original.zembraChecked) return;
    idbfs.getRemoteSet = (mount, callback) => original(mount, (error, remote) => {
      if (!error && !remote) error = new Error('IndexedDB refused to list the saved files');
      callback(error || null, remote);
    });
    idbfs.getRemoteSet.zembraChecked = true;
  }

  async mount() {
    const FS = this.module.FS;
    try {
      FS.mkdir(this.folder);
    } catch (e) {
      // already there
    }
    FS.mount(this.idbfs, {}, this.folder);
    await new Promise((resolve, reject) => FS.syncfs(true, (error) => (error ? reject(error) : resolve())));
  }

  requestFlush() {
    this.retrying = false;
    if (this.syncing) { this.again = true; return; }
    this.syncing = true;
    let answered = false;
    const finish = (error) => {
      if (answered) return;
      answered = true;
      clearTimeout(watchdog);
      this.finishFlush(error);
    };
    const watchdog = setTimeout(() => finish(new Error('IndexedDB did not answer')), FlushTimeoutMs);
    try {
      this.module.FS.syncfs(false, (error) => finish(error));
    } catch (error) {
      finish(error);
    }
  }

  finishFlush(error) {
    this.syncing = false;
    this.lastError = error || null;
    if (error) {
      ++this.failures;
      console.error('Cannot write the save to IndexedDB', error);
      // The connection may be closed or broken: open a new one and write everything again.
      delete this.idbfs.dbs[this.folder];
      this.retrying = true;
      setTimeout(() => this.requestFlush(), RetryDelayMs);
      return;
    }
    ++this.flushes;
    if (this.again) { this.again = false; this.requestFlush(); return; }
    const waiters = this.waiters;
    this.waiters = [];
    waiters.forEach((resolve) => resolve());
  }

  // Resolves once nothing is waiting to be written.
  whenFlushed() {
    if (!this.syncing && !this.again && !this.retrying) return Promise.resolve();
    return new Promise((resolve) => this.waiters.push(resolve));
  }
}
