// The terminal build's screens for the same key scripts, from veldor_reference (built in
// the terminal build: VELDOR_REFERENCE, or build/veldor_reference beside the sources).
import { execFile } from 'node:child_process';
import path from 'node:path';
import { promisify } from 'node:util';

import { sourceRoot } from './site.mjs';

export const referenceProgram = process.env.VELDOR_REFERENCE ?? path.join(sourceRoot, 'build', 'veldor_reference');

const runs = new Map();

// Resolves to { screens, exit }: the terminal's screen after each step while the program
// runs, and its exit code once it has ended. Each list of steps runs once.
export function terminalScreens(steps) {
  const key = JSON.stringify(steps);
  if (!runs.has(key)) {
    runs.set(
      key,
      promisify(execFile)(referenceProgram, steps, { maxBuffer: 1 << 24 }).then(({ stdout }) => JSON.parse(stdout)),
    );
  }
  return runs.get(key);
}
