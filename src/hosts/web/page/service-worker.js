// Serves the game without the network. Each cache holds one whole build, with the pictures of one
// scale. A new build is downloaded while the old one is played and takes its place at the next
// start, so that no run sees files of two builds.

// Written with the site: FILES, a hash for each path. The browser installs anew when it changes.
importScripts('files.js');

const CACHE_PREFIX = `quarnith ${registration.scope} `;
const GAME_PAGE = 'index.html';

const atScale = (path, scale) => path.replace(/\/[12]x\//, `/${scale}x/`);

// All or nothing. The hashes refuse a mix of two builds from a server that is being updated.
async function keepBuild() {
    const scale = new URL(location).searchParams.get('scale');
    const requests = Object.entries(FILES)
        .filter(([path]) => path === atScale(path, scale))
        .map(([path, integrity]) => new Request(path, { integrity, cache: 'no-cache' }));
    const cache = await caches.open(CACHE_PREFIX + Date.now());
    await cache.addAll(requests);
}

// Oldest first. A download that is under way, or has failed, has an empty cache.
async function listCaches() {
    const all = (await caches.keys()).filter((name) => name.startsWith(CACHE_PREFIX));
    const pages = await Promise.all(all.map((cacheName) => caches.match(GAME_PAGE, { cacheName })));
    return { all, whole: all.filter((_, index) => pages[index]) };
}

async function dropOlderBuilds() {
    const { all, whole } = await listCaches();
    if (whole.length === 0) return;
    for (const name of all.slice(0, all.indexOf(whole.at(-1)))) await caches.delete(name);
    if (whole.length === 1) return;
    for (const tab of await clients.matchAll()) tab.postMessage('Your build is gone');
}

async function respond(request) {
    const path = request.url.slice(registration.scope.length).split(/[?#]/)[0] || GAME_PAGE;
    if (path === GAME_PAGE) await dropOlderBuilds();

    // A folder's index gives its sizes in points, so whichever scale was kept will do when the
    // window has changed its size since.
    const [cacheName] = (await listCaches()).whole;
    const keptAt = (scale) => cacheName && caches.match(atScale(path, scale), { cacheName });
    return (await keptAt(2)) ?? (await keptAt(1)) ?? fetch(request);
}

addEventListener('install', (event) => event.waitUntil(keepBuild()));
addEventListener('activate', (event) => event.waitUntil(clients.claim()));
addEventListener('fetch', (event) => {
    if (event.request.url.startsWith(registration.scope)) event.respondWith(respond(event.request));
});
