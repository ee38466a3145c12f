// Text of the page: Quicksand from the Debian package, laid out and measured with Canvas 2D
// the way the desktop host lays it out (words wrapped at the box, one line skip a line), each
// run rendered once in white and tinted when drawn, dropped when unused for a while.
import { setFiltering } from './sprites.js';

const Weights = ['400', '500', '700']; // Regular, Medium, Bold
const DropAfterFrames = 180;

export async function loadFonts(base) {
  const files = ['Quicksand-Regular.ttf', 'Quicksand-Medium.ttf', 'Quicksand-Bold.ttf'];
  const faces = files.map((file, i) => new FontFace('Quicksand', `url(${base}${file})`, { weight: Weights[i] }));
  await Promise.all(faces.map(async (face) => document.fonts.add(await face.load())));
}

function horizontal(alignment) { return alignment % 3; }       // 0 left, 1 centre, 2 right
function vertical(alignment) { return Math.floor(alignment / 3); } // 0 top, 1 middle, 2 bottom

export class TextRenderer {
  constructor(gl) {
    this.gl = gl;
    this.canvas = document.createElement('canvas');
    this.context = this.canvas.getContext('2d');
    this.runs = new Map();
    this.frame = 0;
    this.metrics = new Map();
  }

  font(weight, size) { return `${Weights[weight] || '700'} ${size}px Quicksand`; }

  lineMetrics(weight, size) {
    const key = `${weight}/${size}`;
    let m = this.metrics.get(key);
    if (!m) {
      this.context.font = this.font(weight, size);
      const probe = this.context.measureText('Hg');
      const ascent = Math.ceil(probe.fontBoundingBoxAscent);
      const descent = Math.ceil(probe.fontBoundingBoxDescent);
      m = { ascent, skip: ascent + descent };
      this.metrics.set(key, m);
    }
    return m;
  }

  width(text) { return Math.ceil(this.context.measureText(text).width); }

  wrap(text, maxWidth) {
    const lines = [];
    for (const paragraph of text.split('\n')) {
      if (maxWidth <= 0) { lines.push(paragraph); continue; }
      let line = '';
      for (const word of paragraph.split(' ')) {
        const candidate = line === '' ? word : `${line} ${word}`;
        if (this.width(candidate) > maxWidth && line !== '') {
          lines.push(line);
          line = word;
        } else line = candidate;
      }
      lines.push(line);
    }
    return lines;
  }

  measure(text, weight, pixelSize, maxWidth) {
    const size = Math.max(1, Math.round(pixelSize));
    const m = this.lineMetrics(weight, size);
    this.context.font = this.font(weight, size);
    const lines = this.wrap(text, maxWidth);
    return [Math.max(0, ...lines.map((l) => this.width(l))), m.skip * lines.length];
  }

  // A white run (with an outline of `outline` pixels around it when asked), as a texture.
  run(text, weight, size, outline, wrapWidth, align) {
    const key = `${weight}|${size}|${outline}|${wrapWidth}|${align}|${text}`;
    const found = this.runs.get(key);
    if (found) { found.lastUsed = this.frame; return found; }
    const m = this.lineMetrics(weight, size);
    const ctx = this.context;
    ctx.font = this.font(weight, size);
    const lines = this.wrap(text, wrapWidth);
    const widths = lines.map((l) => this.width(l));
    const bodyWidth = Math.max(1, ...widths);
    const width = bodyWidth + 2 * outline, height = m.skip * lines.length + 2 * outline;
    this.canvas.width = width;
    this.canvas.height = height;
    ctx.clearRect(0, 0, width, height);
    ctx.font = this.font(weight, size);
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = '#fff';
    ctx.strokeStyle = '#fff';
    ctx.lineJoin = 'round';
    ctx.lineWidth = outline * 2;
    lines.forEach((line, i) => {
      const x = outline + (align === 0 ? 0 : align === 2 ? bodyWidth - widths[i] : (bodyWidth - widths[i]) / 2);
      const y = outline + i * m.skip + m.ascent;
      if (outline > 0) ctx.strokeText(line, x, y);
      ctx.fillText(line, x, y);
    });
    const gl = this.gl;
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, this.canvas);
    setFiltering(gl);
    const run = { texture, width, height, bodyWidth, bodyHeight: m.skip * lines.length, lastUsed: this.frame };
    this.runs.set(key, run);
    return run;
  }

  // The quads of one text command: [texture, x, y, w, h, rgba] in drawing order.
  layout(c) {
    const size = Math.max(1, Math.round(c.pixelSize));
    const outline = Math.round(c.outlineWidth);
    const align = horizontal(c.alignment);
    const wrapWidth = c.wrap ? Math.floor(c.box[2]) : 0;
    const body = this.run(c.text, c.weight, size, 0, wrapWidth, align);
    let x = c.box[0], y = c.box[1];
    const h = horizontal(c.alignment), v = vertical(c.alignment);
    if (h === 1) x += (c.box[2] - body.width) * 0.5; else if (h === 2) x += c.box[2] - body.width;
    if (v === 1) y += (c.box[3] - body.height) * 0.5; else if (v === 2) y += c.box[3] - body.height;
    x = Math.round(x); y = Math.round(y);
    const out = [];
    const alpha = c.color[3];
    if (c.shadow[0] !== 0 || c.shadow[1] !== 0) {
      const s = c.shadowColor;
      out.push([body.texture, x + Math.round(c.shadow[0]), y + Math.round(c.shadow[1]), body.width, body.height,
                [s[0], s[1], s[2], s[3] * alpha]]);
    }
    if (outline > 0) {
      const rim = this.run(c.text, c.weight, size, outline, wrapWidth, align);
      const o = c.outlineColor;
      out.push([rim.texture, x - outline, y - outline, rim.width, rim.height, [o[0], o[1], o[2], o[3] * alpha]]);
    }
    out.push([body.texture, x, y, body.width, body.height, c.color]);
    return out;
  }

  endFrame() {
    ++this.frame;
    for (const [key, run] of this.runs) {
      if (this.frame - run.lastUsed > DropAfterFrames) {
        this.gl.deleteTexture(run.texture);
        this.runs.delete(key);
      }
    }
  }
}
