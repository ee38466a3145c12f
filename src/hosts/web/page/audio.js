// Sound of the page through Web Audio. Browsers start an audio context only after a touch, so
// effects asked for before the first touch are dropped and the music starts with that touch.
export class WebAudio {
  constructor(fs) {
    this.fs = fs;
    this.context = null;
    this.clips = new Map(); // id -> {path, buffer, decoding}
    this.lastId = 0;
    this.music = null;      // {id, loop, volume, source}
    this.effects = new Set();
  }

  ensureContext() {
    if (!this.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      this.context = new Context();
      this.musicGain = this.context.createGain();
      this.musicGain.connect(this.context.destination);
      for (const id of this.clips.keys()) this.decode(id);
    }
    return this.context;
  }

  // Called on every touch until the context runs.
  unlock() {
    const context = this.ensureContext();
    if (!context || context.state === 'running') return;
    context.resume().then(() => this.startMusic());
  }

  running() { return this.context && this.context.state === 'running'; }

  decode(id) {
    const clip = this.clips.get(id);
    if (!clip || clip.buffer || clip.decoding || !this.context) return;
    let bytes;
    try {
      bytes = this.fs.readFile(clip.path);
    } catch (e) {
      return;
    }
    clip.decoding = this.context.decodeAudioData(bytes.slice().buffer).then(
      (buffer) => { clip.buffer = buffer; if (this.music && this.music.id === id) this.startMusic(); },
      () => console.error(`Cannot decode sound ${clip.path}`));
  }

  load(path) {
    try {
      this.fs.stat(path);
    } catch (e) {
      return -1;
    }
    const id = ++this.lastId;
    this.clips.set(id, { path, buffer: null, decoding: null });
    if (this.context) this.decode(id);
    return id;
  }

  unload(id) { this.clips.delete(id); }

  playMusic(id, loop, volume) {
    this.stopMusic();
    this.music = { id, loop, volume, source: null };
    this.startMusic();
  }

  startMusic() {
    const music = this.music;
    if (!music || music.source || !this.running()) return;
    const clip = this.clips.get(music.id);
    if (!clip) return;
    if (!clip.buffer) { this.decode(music.id); return; }
    const source = this.context.createBufferSource();
    source.buffer = clip.buffer;
    source.loop = music.loop;
    source.connect(this.musicGain);
    this.musicGain.gain.value = music.volume;
    source.start();
    music.source = source;
  }

  stopMusic() {
    if (this.music && this.music.source) this.music.source.stop();
    this.music = null;
  }

  setMusicVolume(volume) {
    if (this.music) this.music.volume = volume;
    if (this.musicGain) this.musicGain.gain.value = volume;
  }

  playEffect(id, volume) {
    if (!this.running()) return;
    const clip = this.clips.get(id);
    if (!clip || !clip.buffer) { this.decode(id); return; }
    const source = this.context.createBufferSource();
    source.buffer = clip.buffer;
    const gain = this.context.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(this.context.destination);
    source.onended = () => this.effects.delete(source);
    this.effects.add(source);
    source.start();
  }

  stopAllEffects() {
    for (const source of this.effects) source.stop();
    this.effects.clear();
  }
}
