// Gathers the page, the compiled game and the released rooms' data and guide pages in BUILD/web.
// usage: assemble.mjs BUILD
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { readFolder, writeSite } from './site.mjs';

const [build] = process.argv.slice(2);
const sources = fileURLToPath(new URL('../../src', import.meta.url));

const configurations = readFileSync(join(sources, 'shell/services/Configurations.h'), 'utf8');
const releasedRooms = Number(configurations.match(/RELEASED_ROOMS = (\d+)/)[1]);

function isReleased(path) {
    const room = path.match(/^(?:roomAssets\/\dx\/|guide\/\D*)(\d+)/);
    return !room || Number(room[1]) <= releasedRooms;
}

const under = (folder, files) => [...files].map(([path, bytes]) => [join(folder, path), bytes]);

const files = [
    ...readFolder(join(sources, 'hosts/web/page')),
    ...readFolder(join(build, 'wasm/site')),
    ...readFolder(join(build, 'data')),
    ...under('guide', readFolder(join(build, 'guide'))),
];
writeSite(
    join(build, 'web'),
    files.filter(([path]) => isReleased(path)),
);
