'use strict';
// Frames of a run as the program writes them: `stukniecia --guests N --seed S
// --frames DIR` for the small runs, web_reference_frames (the same drawing
// and frame writer, only the frames asked for) for those whose frames fill
// gigabytes.
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

function programPath(variable) {
  const file = process.env[variable];
  if (!file || !fs.existsSync(file)) throw new Error(`${variable} must name a built program (it is ${file})`);
  return file;
}
const program = programPath('STUKNIECIA_PROGRAM');
const referenceFrames = programPath('STUKNIECIA_REFERENCE_FRAMES');
// Above this many clinks only the frames asked for are written.
const allFramesUpTo = 500;

function clinksOf(guests) {
  return guests < 2 ? 0 : (guests * (guests - 1)) / 2;
}

function scratchFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'stukniecia-frames-'));
  process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// The count folder of a run's frames, made once per count and seed.
const made = new Map();
function frameFile(guests, seed, k) {
  const key = `${guests}:${seed}`;
  const run = ['--guests', String(guests), '--seed', String(seed), '--frames'];
  if (clinksOf(guests) <= allFramesUpTo) {
    if (!made.has(key)) {
      const folder = scratchFolder();
      execFileSync(program, [...run, folder], { stdio: 'inherit' });
      made.set(key, path.join(folder, String(guests)));
    }
  } else {
    const folder = scratchFolder();
    execFileSync(referenceFrames, [String(guests), String(seed), folder, String(k)], { stdio: 'inherit' });
    return path.join(folder, String(guests), `${k}.bmp`);
  }
  return path.join(made.get(key), `${k}.bmp`);
}

module.exports = { clinksOf, frameFile };
