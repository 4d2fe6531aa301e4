import { createHash } from 'node:crypto';
import fs from 'node:fs';
import { dirname, join, relative } from 'node:path';

const hash = (bytes) => createHash('sha256').update(bytes).digest('base64');

// Every file under a folder, as a map from its path in there to its content.
export function readFolder(root) {
    const files = new Map();
    const visit = (folder) => {
        for (const name of fs.readdirSync(folder).sort()) {
            const path = join(folder, name);
            if (fs.statSync(path).isDirectory()) visit(path);
            else files.set(relative(root, path), fs.readFileSync(path));
        }
    };
    visit(root);
    return files;
}

// The list from which the service worker keeps a build. Any changed file changes it, and that is
// how a browser learns of a new build.
function listFiles(site) {
    const files = {};
    for (const [path, bytes] of site) files[path] = `sha256-${hash(bytes)}`;
    delete files['service-worker.js']; // the browser keeps that one itself
    return Buffer.from(`const FILES = ${JSON.stringify(files, null, 1)};\n`);
}

// Makes the folder hold these files and their files.js, and nothing else.
export function writeSite(root, files) {
    const site = new Map(files);
    site.delete('files.js');
    site.set('files.js', listFiles(site));

    fs.mkdirSync(root, { recursive: true });
    const old = readFolder(root);
    for (const [path, bytes] of site) {
        if (old.get(path)?.equals(bytes)) continue;
        fs.mkdirSync(dirname(join(root, path)), { recursive: true });
        fs.writeFileSync(join(root, path), bytes);
    }
    for (const path of old.keys()) {
        if (!site.has(path)) fs.rmSync(join(root, path));
    }
}
