// Starts the compiled game, joins it to the browser's services, and ends the run.
import createGame from '../quarnith.js';
import { Mixer } from './audio.js';
import * as device from './device.js';
import { downloadBytes, downloadText } from './download.js';
import { listen } from './input.js';
import { keepForOffline } from './offline.js';
import { Pages } from './pages.js';
import { screenPixels, show } from './screen.js';
import * as storage from './storage.js';

const run = new AbortController();
const { signal } = run;
const mixer = new Mixer();

function end(sentence) {
    run.abort();
    mixer.suspend();
    device.release();
    document.body.classList.add('ended');
    Object.assign(document.querySelector('#notice'), { textContent: sentence, hidden: false });
}

function exit() {
    end('The game has ended. You can close this page.');
    close(); // mostly refused
}

function fail(reason) {
    console.error(reason);
    end('Quarnith could not go on. Please reload the page.');
}

// Sound, full screen and keep-awake wait for a touch, and do not outlast the background.
function followAttention() {
    if (document.hidden) {
        mixer.suspend();
    } else {
        mixer.resume();
        device.renew();
    }
}

async function start() {
    const game = await createGame({
        wasmBinary: await downloadBytes('quarnith.wasm'),
        onAbort: fail,
        services: {
            device,
            downloadText,
            exit,
            fail,
            mixer,
            pages: new Pages(),
            started: keepForOffline,
            storage,
        },
    });

    const [seed] = crypto.getRandomValues(new Uint32Array(1));
    if (!game._start(...screenPixels(), seed)) {
        end('Quarnith needs WebGL, which this browser lacks or has switched off.');
        return;
    }
    show(game, signal);
    listen(game, signal);
    for (const type of ['pointerup', 'keydown', 'visibilitychange']) {
        document.addEventListener(type, followAttention, { signal });
    }
    followAttention();
}

start().catch(fail);
