// Sprite atlas of the page: each SVG (or PNG) of the packaged content is decoded once by the
// browser and rasterised at the size it is shown, bucketed in quarter-octave steps as the
// desktop host does, onto 2048-pixel atlas pages, so quads of one page draw in one call.
const PageSize = 2048;
const MaxPages = 6;
const Padding = 2;

export function bucketSize(pixels) {
  if (!(pixels > 16)) return 16;
  const steps = Math.ceil(Math.log2(pixels) * 4);
  return Math.ceil(Math.pow(2, steps / 4));
}

export class SpriteAtlas {
  constructor(gl, fs) {
    this.gl = gl;
    this.fs = fs;
    this.images = new Map();   // path -> {state, image, promise}
    this.entries = new Map();  // path@WxH -> {texture, u0, v0, du, dv}
    this.pages = [];
    this.scratch = document.createElement('canvas');
    this.scratchContext = this.scratch.getContext('2d', { willReadFrequently: false });
    this.resetRequested = false;
    this.onImageReady = null;
    this.white = this.makeWhite();
  }

  makeWhite() {
    const gl = this.gl;
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 4, 4, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(64).fill(255));
    setFiltering(gl);
    // Sample the middle so filtering never reaches an edge.
    return { texture, u0: 0.25, v0: 0.25, du: 0.5, dv: 0.5 };
  }

  beginFrame() {
    if (!this.resetRequested) return;
    for (const page of this.pages) this.gl.deleteTexture(page.texture);
    this.pages = [];
    this.entries.clear();
    this.resetRequested = false;
  }

  // Promises of the images still decoding (a screenshot waits for them).
  pending() {
    return [...this.images.values()].filter((i) => i.state === 'loading').map((i) => i.promise);
  }

  image(path) {
    let record = this.images.get(path);
    if (record) return record;
    record = { state: 'loading', image: new Image(), promise: null };
    this.images.set(path, record);
    let bytes = null;
    try {
      bytes = this.fs.readFile(path);
    } catch (e) {
      console.error(`Cannot read sprite ${path}`);
      record.state = 'failed';
      return record;
    }
    const type = path.endsWith('.svg') ? 'image/svg+xml' : 'image/png';
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    record.promise = new Promise((resolve) => {
      record.image.onload = () => {
        record.state = 'ready';
        URL.revokeObjectURL(url);
        if (this.onImageReady) this.onImageReady();
        resolve();
      };
      record.image.onerror = () => {
        record.state = 'failed';
        URL.revokeObjectURL(url);
        console.error(`Cannot decode sprite ${path}`);
        resolve();
      };
    });
    record.image.src = url;
    return record;
  }

  // The atlas region for the sprite at about rasterW x rasterH pixels; null while its image
  // decodes (the frame is drawn again when it is ready) or when it cannot be read.
  get(path, spriteW, spriteH, rasterW, rasterH) {
    const aspect = spriteH > 0 ? spriteW / spriteH : 1;
    const bucket = Math.min(bucketSize(Math.max(Math.abs(rasterW), Math.abs(rasterH))), 4096);
    const width = aspect >= 1 ? bucket : Math.max(1, Math.round(bucket * aspect));
    const height = aspect >= 1 ? Math.max(1, Math.round(bucket / aspect)) : bucket;
    const key = `${path}@${width}x${height}`;
    const found = this.entries.get(key);
    if (found) return found;
    const record = this.image(path);
    if (record.state !== 'ready') return record.state === 'loading' ? undefined : null;

    this.scratch.width = width;
    this.scratch.height = height;
    this.scratchContext.clearRect(0, 0, width, height);
    this.scratchContext.drawImage(record.image, 0, 0, width, height);
    const entry = this.place(width, height) || this.ownTexture(width, height);
    this.entries.set(key, entry);
    return entry;
  }

  place(width, height) {
    const gl = this.gl;
    const w = width + Padding, h = height + Padding;
    if (w > PageSize / 2 || h > PageSize / 2) return null;
    for (let attempt = 0; attempt < 2; ++attempt) {
      for (const page of this.pages) {
        if (page.cursorX + w > PageSize) {
          page.shelfY += page.shelfHeight;
          page.cursorX = 0;
          page.shelfHeight = 0;
        }
        if (page.shelfY + h > PageSize) continue;
        gl.bindTexture(gl.TEXTURE_2D, page.texture);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, page.cursorX, page.shelfY, gl.RGBA, gl.UNSIGNED_BYTE, this.scratch);
        const entry = { texture: page.texture, u0: page.cursorX / PageSize, v0: page.shelfY / PageSize,
                        du: width / PageSize, dv: height / PageSize };
        page.cursorX += w;
        page.shelfHeight = Math.max(page.shelfHeight, h);
        return entry;
      }
      if (this.pages.length >= MaxPages) {
        // Every page is full: start over next frame (this frame still uses them).
        this.resetRequested = true;
        return null;
      }
      const texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, PageSize, PageSize, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      setFiltering(gl);
      this.pages.push({ texture, shelfY: 0, shelfHeight: 0, cursorX: 0 });
    }
    return null;
  }

  ownTexture() {
    const gl = this.gl;
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, this.scratch);
    setFiltering(gl);
    return { texture, u0: 0, v0: 0, du: 1, dv: 1 };
  }
}

export function setFiltering(gl) {
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
}
