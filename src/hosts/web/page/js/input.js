import { listenForBackKey } from './back-key.js';

const G = 9.81;

// In the order of TouchPhase and of StandIns::Key.
const PHASES = ['pointerdown', 'pointermove', 'pointerup'];
const KEYS = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', ' ', 'Shift'];

const canvas = document.querySelector('canvas');

function listenToPointers(game, signal) {
    const onPointer = (event) => {
        if (event.button > 0) return;
        if (event.type === 'pointerdown') canvas.setPointerCapture(event.pointerId);
        const box = canvas.getBoundingClientRect();
        const x = ((event.clientX - box.x) * canvas.width) / box.width;
        const y = ((event.clientY - box.y) * canvas.height) / box.height;
        game._touch(event.pointerId, PHASES.indexOf(event.type), x, y);
    };
    for (const type of PHASES) canvas.addEventListener(type, onPointer, { signal });

    // Follows every pointerup too, by when the game has no such touch any more.
    const onLost = (event) => game._cancelTouch(event.pointerId);
    canvas.addEventListener('lostpointercapture', onLost, { signal });
    canvas.addEventListener('pointercancel', onLost, { signal });
    addEventListener('contextmenu', (event) => event.preventDefault(), { signal });
}

function listenToKeys(game, signal) {
    const onKey = (event) => {
        const isDown = event.type === 'keydown';
        if (event.key === 'Escape' && !isDown) game._backKeyReleased();
        const isShortcut = isDown && (event.altKey || event.ctrlKey || event.metaKey);
        if (!KEYS.includes(event.key) || isShortcut) return;
        event.preventDefault();
        game._setKey(KEYS.indexOf(event.key), isDown);
    };
    addEventListener('keydown', onKey, { signal });
    addEventListener('keyup', onKey, { signal });
}

function listenToAccelerometer(game, signal) {
    const onMotion = (event) => {
        const { x, y, z } = event.accelerationIncludingGravity ?? {};
        // A device without the sensor sends one empty reading.
        if (!document.hidden && Number.isFinite(x)) game._accelerometerReading(x / G, y / G, z / G);
    };
    addEventListener('devicemotion', onMotion, { signal });
}

export function listen(game, signal) {
    listenToPointers(game, signal);
    listenToKeys(game, signal);
    listenToAccelerometer(game, signal);
    listenForBackKey(() => game._backKeyReleased(), signal);
    addEventListener('blur', () => game._interrupt(), { signal });
    document.addEventListener('visibilitychange', () => game._interrupt(), { signal });
}
