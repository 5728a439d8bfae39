// The browser suite against veldor.html, the one self-contained file, opened from disk.
import { definePageTests } from './support/scenarios.mjs';
import { singleFileUrl } from './support/site.mjs';

definePageTests('veldor.html from file://', { start: async () => singleFileUrl, stop: async () => {} });
