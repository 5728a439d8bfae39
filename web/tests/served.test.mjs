// The browser suite against the site as web/serve.mjs serves it on 127.0.0.1.
import { definePageTests } from './support/scenarios.mjs';
import { startServer } from './support/site.mjs';

let server;
definePageTests('served site', {
  async start() {
    server = await startServer();
    return server.url;
  },
  stop: () => server?.stop(),
});
