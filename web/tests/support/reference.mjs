// The terminal build's screens for the same key scripts, from veldor_reference (built in
// the terminal build: VELDOR_REFERENCE, or build/veldor_reference beside the sources).
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';

import { sourceRoot } from './site.mjs';

export const referenceProgram = process.env.VELDOR_REFERENCE ?? path.join(sourceRoot, 'build', 'veldor_reference');

const runs = new Map();

// Without the terminal build there is nothing to compare with: each comparison fails naming
// the missing file and how to build it, rather than on a bare spawn error.
function missingReference() {
  return new Error(
    `${referenceProgram} is missing: the browser tests compare the page with the terminal build's screens. ` +
      'Build it with "cmake -S . -B build && cmake --build build --target veldor_reference" (libvterm-dev), ' +
      'or name another terminal build with -DVELDOR_NATIVE_BUILD=<folder>.',
  );
}

// Resolves to { screens, exit }: the terminal's screen after each step while the program
// runs, and its exit code once it has ended. Each list of steps runs once.
export function terminalScreens(steps) {
  const key = JSON.stringify(steps);
  if (!runs.has(key)) {
    if (!existsSync(referenceProgram)) return Promise.reject(missingReference());
    runs.set(
      key,
      promisify(execFile)(referenceProgram, steps, { maxBuffer: 1 << 24 }).then(({ stdout }) => JSON.parse(stdout)),
    );
  }
  return runs.get(key);
}
