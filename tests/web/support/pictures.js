'use strict';
// Pictures compared as RGB, pixel by pixel: the page's canvas, the program's
// BMP frames and the page's PNG, each read without any colour management.
const zlib = require('node:zlib');

// A 32-bit BMP frame as the program writes it: rows bottom first, each
// pixel blue, green, red, 0.
function readBmp(bytes) {
  if (bytes.toString('latin1', 0, 2) !== 'BM') throw new Error('not a BMP file');
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const height = bytes.readInt32LE(22);
  if (bytes.readUInt16LE(28) !== 32 || height <= 0) throw new Error('not a bottom-up 32-bit BMP');
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const row = offset + (height - 1 - y) * width * 4;
    for (let x = 0; x < width; ++x) {
      const at = row + x * 4;
      const out = (y * width + x) * 3;
      rgb[out] = bytes[at + 2];
      rgb[out + 1] = bytes[at + 1];
      rgb[out + 2] = bytes[at];
    }
  }
  return { width, height, rgb };
}

// An 8-bit RGB or RGBA PNG, not interlaced, and the chunks it holds.
function readPng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let at = 8;
  let header = null;
  const data = [];
  const chunks = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    chunks.push(type);
    if (type === 'IHDR') header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  if (!header || header.depth !== 8 || header.interlace !== 0 || ![2, 6].includes(header.colour)) {
    throw new Error(`a PNG this reader does not know: ${JSON.stringify(header)}`);
  }
  const channels = header.colour === 6 ? 4 : 3;
  const stride = header.width * channels;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const pixels = Buffer.alloc(stride * header.height);
  for (let y = 0; y < header.height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = value & 0xff;
    }
  }
  const rgb = Buffer.alloc(header.width * header.height * 3);
  let opaque = true;
  for (let i = 0; i < header.width * header.height; ++i) {
    pixels.copy(rgb, i * 3, i * channels, i * channels + 3);
    if (channels === 4 && pixels[i * 4 + 3] !== 255) opaque = false;
  }
  return { width: header.width, height: header.height, rgb, opaque, chunks };
}

// The page's canvas as RGB.
async function canvasPicture(page) {
  const { width, height, data } = await page.evaluate(() => {
    const canvas = document.getElementById('picture');
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    // Latin-1 text carries the bytes across unchanged and compactly.
    let text = '';
    for (let i = 0; i < image.data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, image.data.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, data: text };
  });
  const rgba = Buffer.from(data, 'latin1');
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) rgba.copy(rgb, i * 3, i * 4, i * 4 + 3);
  return { width, height, rgb };
}

// Undefined when equal, else where and how they first differ.
function difference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `size ${actual.width} × ${actual.height}, expected ${expected.width} × ${expected.height}`;
  }
  const at = actual.rgb.compare(expected.rgb) === 0 ? -1 : actual.rgb.findIndex((v, i) => v !== expected.rgb[i]);
  if (at < 0) return undefined;
  const pixel = Math.floor(at / 3);
  const show = (p) => Array.from(p.rgb.subarray(pixel * 3, pixel * 3 + 3)).join(',');
  let count = 0;
  for (let i = 0; i < actual.rgb.length; i += 3) {
    if (actual.rgb[i] !== expected.rgb[i] || actual.rgb[i + 1] !== expected.rgb[i + 1] || actual.rgb[i + 2] !== expected.rgb[i + 2]) ++count;
  }
  return `${count} pixels differ, the first at ${pixel % actual.width},${Math.floor(pixel / actual.width)}: ` +
    `${show(actual)} instead of ${show(expected)}`;
}

module.exports = { readBmp, readPng, canvasPicture, difference };
