// Draws the engine's encoded draw list with WebGL: quads batched per atlas page, text runs as
// tinted white textures, clips as scissor rectangles, in the list's order, so the picture is
// the desktop host's. Record layout: see WebDrawListEncoder.h.
import { SpriteAtlas } from './sprites.js';
import { TextRenderer } from './text.js';

const QuadFloats = 26, TextFloats = 25;
const VertexFloats = 8; // x y u v r g b a
const MaxQuads = 4096;

const VertexShader = `
attribute vec2 position; attribute vec2 uv; attribute vec4 color;
uniform vec2 screen; varying vec2 vUv; varying vec4 vColor;
void main() {
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
  vUv = uv; vColor = color;
}`;
const FragmentShader = `
precision mediump float; varying vec2 vUv; varying vec4 vColor; uniform sampler2D page;
void main() { gl_FragColor = texture2D(page, vUv) * vColor; }`;

function compile(gl, type, source) {
  const shader = gl.createShader(type);
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
  return shader;
}

export class DrawListRenderer {
  constructor(canvas, fs) {
    const gl = canvas.getContext('webgl', { alpha: false, antialias: false, preserveDrawingBuffer: true,
                                           premultipliedAlpha: false });
    if (!gl) throw new Error('WebGL is not available');
    this.gl = gl;
    this.canvas = canvas;
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, VertexShader));
    gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, FragmentShader));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
    gl.useProgram(program);
    this.screenUniform = gl.getUniformLocation(program, 'screen');
    this.vertices = new Float32Array(MaxQuads * 4 * VertexFloats);
    this.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, this.buffer);
    gl.bufferData(gl.ARRAY_BUFFER, this.vertices.byteLength, gl.DYNAMIC_DRAW);
    const indices = new Uint16Array(MaxQuads * 6);
    for (let q = 0; q < MaxQuads; ++q) indices.set([0, 1, 2, 0, 2, 3].map((i) => q * 4 + i), q * 6);
    const indexBuffer = gl.createBuffer();
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
    const stride = VertexFloats * 4;
    [['position', 2, 0], ['uv', 2, 8], ['color', 4, 16]].forEach(([name, size, offset]) => {
      const location = gl.getAttribLocation(program, name);
      gl.enableVertexAttribArray(location);
      gl.vertexAttribPointer(location, size, gl.FLOAT, false, stride, offset);
    });
    gl.enable(gl.BLEND);
    gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    this.sprites = new SpriteAtlas(gl, fs);
    this.texts = new TextRenderer(gl);
    this.quadCount = 0;
    this.batchTexture = null;
    this.clips = [];
  }

  flush() {
    if (this.quadCount > 0 && this.batchTexture) {
      const gl = this.gl;
      gl.bindTexture(gl.TEXTURE_2D, this.batchTexture);
      gl.bufferSubData(gl.ARRAY_BUFFER, 0, this.vertices.subarray(0, this.quadCount * 4 * VertexFloats));
      gl.drawElements(gl.TRIANGLES, this.quadCount * 6, gl.UNSIGNED_SHORT, 0);
    }
    this.quadCount = 0;
    this.batchTexture = null;
  }

  // Four corners (x y pairs), four uvs, one colour.
  pushQuad(texture, corners, uvs, color) {
    if (texture !== this.batchTexture || this.quadCount >= MaxQuads) {
      this.flush();
      this.batchTexture = texture;
    }
    let o = this.quadCount * 4 * VertexFloats;
    const v = this.vertices;
    for (let i = 0; i < 4; ++i) {
      v[o++] = corners[2 * i]; v[o++] = corners[2 * i + 1];
      v[o++] = uvs[2 * i]; v[o++] = uvs[2 * i + 1];
      v[o++] = color[0]; v[o++] = color[1]; v[o++] = color[2]; v[o++] = color[3];
    }
    ++this.quadCount;
  }

  applyClip() {
    const gl = this.gl;
    if (this.clips.length === 0) { gl.disable(gl.SCISSOR_TEST); return; }
    const [x, y, w, h] = this.clips[this.clips.length - 1];
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x, this.canvas.height - y - h, w, h);
  }

  // Draws one frame; returns false when some sprite was still decoding (draw again soon).
  draw(floats, stringAt, spritePathAt, clearColor) {
    const gl = this.gl;
    this.sprites.beginFrame();
    gl.viewport(0, 0, this.canvas.width, this.canvas.height);
    gl.uniform2f(this.screenUniform, this.canvas.width, this.canvas.height);
    gl.disable(gl.SCISSOR_TEST);
    this.clips = [];
    gl.clearColor(((clearColor >> 16) & 255) / 255, ((clearColor >> 8) & 255) / 255, (clearColor & 255) / 255, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    let complete = true;
    const uvs = new Float32Array(8);
    for (let i = 0; i < floats.length;) {
      const kind = floats[i];
      if (kind === 0) {
        const id = floats[i + 1];
        let entry = this.sprites.white;
        if (id !== 0) {
          entry = this.sprites.get(spritePathAt(id), floats[i + 2], floats[i + 3], floats[i + 4], floats[i + 5]);
          if (entry === undefined) complete = false;
        }
        if (entry) {
          for (let k = 0; k < 4; ++k) {
            uvs[2 * k] = entry.u0 + floats[i + 14 + 2 * k] * entry.du;
            uvs[2 * k + 1] = entry.v0 + floats[i + 15 + 2 * k] * entry.dv;
          }
          this.pushQuad(entry.texture, floats.subarray(i + 6, i + 14), uvs, floats.subarray(i + 22, i + 26));
        }
        i += QuadFloats;
      } else if (kind === 1) {
        this.flush();
        const f = floats;
        const command = {
          text: stringAt(f[i + 1]), weight: f[i + 2], pixelSize: f[i + 3], color: f.subarray(i + 4, i + 8),
          box: f.subarray(i + 8, i + 12), alignment: f[i + 12], wrap: f[i + 13] !== 0, outlineWidth: f[i + 14],
          outlineColor: f.subarray(i + 15, i + 19), shadow: f.subarray(i + 19, i + 21),
          shadowColor: f.subarray(i + 21, i + 25),
        };
        for (const [texture, x, y, w, h, color] of this.texts.layout(command)) {
          this.pushQuad(texture, [x, y, x + w, y, x + w, y + h, x, y + h], [0, 0, 1, 0, 1, 1, 0, 1], color);
          this.flush();
        }
        i += TextFloats;
      } else if (kind === 2) {
        this.flush();
        let rect = [Math.floor(floats[i + 1]), Math.floor(floats[i + 2]), Math.ceil(floats[i + 3]),
                    Math.ceil(floats[i + 4])];
        if (this.clips.length > 0) {
          const [px, py, pw, ph] = this.clips[this.clips.length - 1];
          const x0 = Math.max(px, rect[0]), y0 = Math.max(py, rect[1]);
          const x1 = Math.min(px + pw, rect[0] + rect[2]), y1 = Math.min(py + ph, rect[1] + rect[3]);
          rect = x1 > x0 && y1 > y0 ? [x0, y0, x1 - x0, y1 - y0] : [rect[0], rect[1], 0, 0];
        }
        this.clips.push(rect);
        this.applyClip();
        i += 5;
      } else if (kind === 3) {
        this.flush();
        this.clips.pop();
        this.applyClip();
        i += 1;
      } else {
        throw new Error(`unknown draw record ${kind} at ${i}`);
      }
    }
    this.flush();
    gl.disable(gl.SCISSOR_TEST);
    this.texts.endFrame();
    return complete;
  }
}
