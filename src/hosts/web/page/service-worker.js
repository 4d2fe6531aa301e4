// Keeps one whole build, with the pictures of one scale, and serves it without the network.
// build.js is written with the site: BUILD.version, and BUILD.files, a hash for each path.
importScripts('build.js');

const SCALE = new URL(location).searchParams.get('scale');
const CACHE_PREFIX = `quarnith ${registration.scope} `;
const CACHE = `${CACHE_PREFIX}${BUILD.version} ${SCALE}x`;

// A folder's index gives its sizes in points, so either scale can stand in for the other when a
// window has changed its size since the build was kept.
const atOurScale = (path) => path.replace(/\/[12]x\//, `/${SCALE}x/`);

// All or nothing. The hashes refuse a mix of two builds from a server that is being updated.
async function keepBuild() {
    const requests = Object.entries(BUILD.files)
        .filter(([path]) => path === atOurScale(path))
        .map(([path, integrity]) => new Request(path, { integrity, cache: 'no-cache' }));
    const cache = await caches.open(CACHE);
    await cache.addAll(requests);
}

async function dropOtherBuilds() {
    for (const name of await caches.keys()) {
        if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await clients.claim();
}

async function respond(request) {
    const path = request.url.slice(registration.scope.length).split(/[?#]/)[0] || 'index.html';
    return (await caches.match(atOurScale(path), { cacheName: CACHE })) ?? fetch(request);
}

addEventListener('install', (event) => event.waitUntil(keepBuild()));
addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
addEventListener('message', () => skipWaiting());
addEventListener('fetch', (event) => {
    if (event.request.url.startsWith(registration.scope)) event.respondWith(respond(event.request));
});
