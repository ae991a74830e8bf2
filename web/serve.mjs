// Serves build/web with the content types the page needs (application/wasm above all).
//   node web/serve.mjs [folder] [--port N] [--host H]     (default 127.0.0.1:8080)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
};

// Resolves to the listening server; `port` 0 picks a free one.
export function serve(folder, { port = 8080, host = '127.0.0.1' } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, body) => {
      if (error) { res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found'); return; }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      }).end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => { const i = args.indexOf(name); return i >= 0 ? args.splice(i, 2)[1] : fallback; };
  const port = Number(option('--port', process.env.PORT || 8080));
  const host = option('--host', process.env.HOST || '127.0.0.1');
  const folder = args[0] || path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'build', 'web');
  const server = await serve(folder, { port, host });
  const at = server.address();
  console.log(`serving ${folder} on http://${at.address}:${at.port}/ (Ctrl+C stops)`);
}
