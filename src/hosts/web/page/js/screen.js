import { isHandheld } from './device.js';

const canvas = document.querySelector('canvas');

function canvasPixels() {
    const { width, height } = canvas.getBoundingClientRect();
    return [width, height].map((length) => Math.max(1, Math.round(length * devicePixelRatio)));
}

// The screen for which the game lays itself out, once: always an upright one.
export function screenPixels() {
    const [width, height] = canvasPixels();
    if (!isHandheld()) return [Math.min(width, Math.round((height * 2) / 3)), height];
    return [Math.min(width, height), Math.max(width, height)];
}

// Gives the game its frames, a canvas with one pixel for each of the screen's, and a new graphics
// context for a lost one.
export function show(game, signal) {
    const resize = () => {
        if (signal.aborted) return;
        [canvas.width, canvas.height] = canvasPixels();
        game._resize(canvas.width, canvas.height);
    };
    new ResizeObserver(resize).observe(canvas);
    addEventListener('resize', resize); // also when only the pixel ratio changes

    // A context is restored only if its loss is answered.
    canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
    canvas.addEventListener('webglcontextrestored', () => game._contextRestored());

    const frame = (milliseconds) => {
        if (signal.aborted) return;
        if (!document.hidden) game._frame(milliseconds / 1000);
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}
