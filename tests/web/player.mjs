// A player with a browser. The game has no hooks for tests: it is watched through its store, its
// screen and the browser's services. Waiting is by state or by frames, never by the wall clock.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

import { launchPhone } from '../../tools/web/chromium.mjs';
import { serve } from '../../tools/web/server.mjs';

export const SITE =
    process.env.QUARNITH_SITE ?? fileURLToPath(new URL('../../build/web', import.meta.url));
export const DESKTOP = { isMobile: false, hasTouch: false, viewport: { width: 900, height: 700 } };

// Stage points.
export const HOME = { play: [168, 255], share: [80, 346], guide: [226, 346], exit: [193, 426] };
export const ROOM_1 = { button: [156, 122], arrow: [160, 235] };

const PATIENCE_MS = 90_000;
const G = 9.81;

export async function until(what, condition) {
    const deadline = Date.now() + PATIENCE_MS;
    while (!(await condition())) {
        assert.ok(Date.now() < deadline, `Gave up waiting until ${what}`);
        await sleep(20);
    }
}

// Runs in the page before the game does.
function spy() {
    window.seen = { effects: 0, music: null, vibrations: [], wakeLocks: 0, draws: 0 };
    const watch = (type, method, note) => {
        const original = type.prototype[method];
        type.prototype[method] = function (...args) {
            note(this, ...args);
            return original.apply(this, args);
        };
    };
    watch(AudioBufferSourceNode, 'start', (source) =>
        source.loop ? (seen.music = source) : seen.effects++,
    );
    watch(Navigator, 'vibrate', (_, milliseconds) => seen.vibrations.push(milliseconds));
    watch(WakeLock, 'request', () => seen.wakeLocks++);
    watch(WebGLRenderingContext, 'drawArrays', () => seen.draws++);
}

// A returning player for whom only this room is open, so that a stray tap opens no other.
export const unlocked = (room) => ({
    levelInfos: Array.from({ length: room }, (_, index) => ({ unlocked: index === room - 1 })),
    storyShowed: true,
    InstructionsShowed: true,
});

// Opens the page. `prepare` runs in it first; an uncaught error in it fails the test.
export async function visit(test, { site = SITE, store, prepare, refuses, browser } = {}) {
    const sent = [];
    const server = await serve(site, { refuses, onSent: (path) => sent.push(path) });
    const context = await launchPhone({ serviceWorkers: 'block', ...browser });
    context.setDefaultTimeout(PATIENCE_MS);
    const errors = [];
    context.on('weberror', (error) => errors.push(error.error().stack));
    context.on('request', (request) => {
        if (!request.url().includes(server.url)) errors.push(`A request for ${request.url()}`);
    });
    test.after(async () => {
        await context.close();
        server.close();
        assert.deepEqual(errors, []);
    });

    // Every tab starts on a blank page, which has no storage and few services.
    const runFirst = (script, argument) =>
        context.addInitScript(`if (location.host) (${script})(${JSON.stringify(argument)});`);
    await runFirst(spy);
    if (store) await runFirst((text) => (localStorage.Quarnith ??= text), JSON.stringify(store));
    if (prepare) await runFirst(prepare);

    const page = await context.newPage();
    const devTools = await context.newCDPSession(page);
    const hasTouch = browser?.hasTouch ?? true;
    await devTools.send('Emulation.setSensorOverrideEnabled', {
        enabled: hasTouch,
        type: 'accelerometer',
    });
    await page.goto(server.url);
    return Object.assign(new Player(), { page, devTools, server, sent, hasTouch });
}

class Player {
    seen(name) {
        return this.page.evaluate((key) => seen[key], name);
    }

    soundState() {
        return this.page.evaluate(() => seen.music?.context.state);
    }

    store() {
        return this.page.evaluate(() => JSON.parse(localStorage.Quarnith ?? '{}'));
    }

    async hasCompleted(room) {
        return (await this.store()).levelInfos?.[room - 1]?.completed === true;
    }

    hasFetchedRoom(room) {
        return this.sent.some((path) => path.includes(`x/${room}/page`));
    }

    // A slow machine runs more ticks in a frame, never fewer than one.
    frames(count) {
        return this.page.evaluate(async (left) => {
            while (left-- > 0) await new Promise(requestAnimationFrame);
        }, count);
    }

    // Where stage points lie on the page: the 320 by 480 stage is fitted into the canvas.
    async onPage(points) {
        const box = await this.page.locator('canvas').boundingBox();
        const scale = Math.min(box.width / 320, box.height / 480);
        return points.map(([x, y], id) => ({
            id,
            x: box.x + box.width / 2 + (x - 160) * scale,
            y: box.y + box.height / 2 + (y - 240) * scale,
        }));
    }

    async touch(type, ...points) {
        const touchPoints = await this.onPage(points);
        await this.devTools.send('Input.dispatchTouchEvent', { type, touchPoints });
    }

    async tap(...points) {
        if (this.hasTouch) {
            await this.touch('touchStart', ...points);
            await this.touch('touchEnd');
        } else {
            for (const { x, y } of await this.onPage(points)) await this.page.mouse.click(x, y);
        }
    }

    tapUntil(point, what, condition) {
        return until(what, async () => {
            await this.tap(point);
            await this.frames(3);
            return condition();
        });
    }

    // Controls take no touches while their screen fades in, and sound when they act.
    async press(point) {
        const before = await this.seen('effects');
        const sounded = async () => (await this.seen('effects')) > before;
        await this.tapUntil(point, `the control at ${point} sounds`, sounded);
    }

    // Holds the phone so that it reads these g.
    async hold(x, y, z) {
        await this.devTools.send('Emulation.setSensorOverrideReadings', {
            type: 'accelerometer',
            reading: { xyz: { x: x * G, y: y * G, z: z * G } },
        });
    }

    reachHome() {
        return until('the music starts', () => this.soundState());
    }

    // Drags the room grid up, and rests before letting go so that it does not glide on.
    async scroll(distance) {
        if (this.hasTouch) {
            await this.touch('touchStart', [160, 450]);
            for (const part of [0.1, 0.5, 1]) {
                await this.touch('touchMove', [160, 450 - distance * part]);
            }
            await this.frames(30);
            await this.touch('touchEnd');
        } else {
            const [from, to] = await this.onPage([
                [160, 450],
                [160, 450 - distance],
            ]);
            await this.page.mouse.move(from.x, from.y);
            await this.page.mouse.down();
            await this.page.mouse.move(to.x, to.y, { steps: 10 });
            await this.frames(30);
            await this.page.mouse.up();
        }
    }

    // From the room-select screen, or the fade towards it.
    async choose(room) {
        let y = 135 + 94 * Math.floor((room - 1) / 4);
        for (; y > 440; y -= 300) {
            await this.frames(30);
            await this.scroll(300);
        }
        await this.press([42 + 78 * ((room - 1) % 4), y]);
    }

    async enter(room) {
        await this.reachHome();
        await this.press(HOME.play);
        await this.choose(room);
    }

    solveRoom1() {
        return this.tapUntil(ROOM_1.button, 'room 1 is completed', () => this.hasCompleted(1));
    }

    // The screen, once it has stopped changing.
    async stillPicture() {
        await until('nothing is drawn any more', async () => {
            const before = await this.seen('draws');
            await this.frames(30);
            return (await this.seen('draws')) === before;
        });
        return this.page.screenshot();
    }
}
