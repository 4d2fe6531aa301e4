// Serves a folder on localhost as a static host would: compressed, with revalidation.
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
    '.css': 'text/css',
    '.html': 'text/html; charset=utf-8',
    '.jpg': 'image/jpeg',
    '.js': 'text/javascript',
    '.json': 'application/json',
    '.ogg': 'audio/ogg',
    '.png': 'image/png',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.webp': 'image/webp',
};

async function answer(root, path, headers) {
    let body = await readFile(join(root, normalize(decodeURIComponent(path))));
    const etag = `"${createHash('sha256').update(body).digest('hex')}"`;
    const type = TYPES[extname(path)] ?? 'application/octet-stream';
    const head = { 'Content-Type': type, 'Cache-Control': 'no-cache', ETag: etag };
    if (headers['if-none-match'] === etag) return { status: 304, head };
    if (/^(text|application)/.test(type) && headers['accept-encoding']?.includes('gzip')) {
        body = gzipSync(body);
        head['Content-Encoding'] = 'gzip';
    }
    return { status: 200, head, body };
}

// `refuses(path)` makes a download fail; `onSent(path, bytes)` hears of every file sent.
export async function serve(root, { port = 0, refuses, onSent } = {}) {
    const server = createServer(async (request, response) => {
        const path = request.url.split('?')[0].replace(/\/$/, '/index.html');
        if (refuses?.(path)) return response.destroy();
        const { status, head, body } = await answer(root, path, request.headers).catch(() => ({
            status: 404,
        }));
        response.writeHead(status, head).end(body);
        if (body) onSent?.(path, body.length);
    });
    await new Promise((resolve, reject) =>
        server.on('error', reject).listen(port, '127.0.0.1', resolve),
    );
    return {
        url: `http://localhost:${server.address().port}/`,
        close() {
            server.close();
            server.closeAllConnections();
        },
    };
}
