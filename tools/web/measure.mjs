// Counts the bytes that a phone with a sharp screen is sent on its first visit.
// usage: measure.mjs SITE
import { launchPhone } from './chromium.mjs';
import { serve } from './server.mjs';

const sent = [];
const server = await serve(process.argv[2], { onSent: (path, bytes) => sent.push({ path, bytes }) });
const browser = await launchPhone();
const page = await browser.newPage();
await page.goto(server.url);
await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 300_000 });
await browser.close();
server.close();

// The page asks for the service worker at the moment when the home screen appears.
const home = sent.findIndex(({ path }) => path === '/service-worker.js');
const code = new Map(sent.filter(({ path }) => /\.(js|wasm)$/.test(path)).map((f) => [f.path, f]));

function report(what, files, limit) {
    const kilobytes = Math.ceil(files.reduce((sum, { bytes }) => sum + bytes, 0) / 1000);
    const verdict = kilobytes <= limit ? 'ok' : 'TOO LARGE';
    console.log(`${what.padEnd(46)}${String(kilobytes).padStart(5)} KB of ${limit} KB  ${verdict}`);
    if (kilobytes > limit) process.exitCode = 1;
}

const rooms = new Set(sent.flatMap(({ path }) => path.match(/(?<=roomAssets\/\dx\/)\d+/) ?? []));
report('Code (wasm and JS, gzipped)', [...code.values()], 350);
report('Fetched before the home screen', sent.slice(0, home), 1500);
report(`Fetched in all (${rooms.size} rooms, sound and guide)`, sent, 8000);
