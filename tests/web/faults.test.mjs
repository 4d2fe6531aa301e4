import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ROOM_1, unlocked, until, visit } from './player.mjs';

test('a lost graphics context comes back with the same picture', async (t) => {
    const player = await visit(t, { store: unlocked(1) });
    await player.enter(1);
    await until('the room is fetched', () => player.hasFetchedRoom(1));
    const before = await player.stillPicture();

    await player.page.locator('canvas').evaluate((canvas) => {
        window.loser = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
        loser.loseContext();
    });
    await player.frames(10);
    assert.ok(!before.equals(await player.page.screenshot()));
    await player.page.evaluate(() => loser.restoreContext());
    await until('the picture is back', async () => before.equals(await player.page.screenshot()));
    await player.solveRoom1();
});

test('a room whose download fails opens when it arrives', async (t) => {
    let refusals = 0;
    let isDown = true;
    const refuses = (path) => isDown && path.includes('x/1/page') && ++refusals;
    const player = await visit(t, { store: unlocked(1), refuses });
    await player.enter(1);
    await until('it has been tried again', () => refusals > 5);
    isDown = false;
    await player.solveRoom1();
});

test('the game plays with a full store and none of the optional services', async (t) => {
    const player = await visit(t, {
        store: unlocked(1),
        prepare: () => {
            Storage.prototype.setItem = () => {
                throw new DOMException('The store is full', 'QuotaExceededError');
            };
            for (const name of ['vibrate', 'wakeLock', 'share', 'serviceWorker']) {
                delete Navigator.prototype[name];
            }
            delete Element.prototype.requestFullscreen;
            delete ScreenOrientation.prototype.lock;
        },
    });
    await player.enter(1);
    await player.press(ROOM_1.button);
    await player.tapUntil(ROOM_1.arrow, 'room 2 is fetched', () => player.hasFetchedRoom(2));
    assert.equal(await player.hasCompleted(1), false);
});

test('the game starts where storage is refused', async (t) => {
    const player = await visit(t, {
        prepare: () =>
            Object.defineProperty(window, 'localStorage', {
                get() {
                    throw new DOMException('Access is denied', 'SecurityError');
                },
            }),
    });
    await player.reachHome();
});

test('an unreadable store is set aside', async (t) => {
    const player = await visit(t, { prepare: () => (localStorage.Quarnith = '{"usersCo') });
    await player.reachHome();
    const kept = await player.page.evaluate(() => localStorage['Quarnith.unreadable-1']);
    assert.equal(kept, '{"usersCo');
});

test('without WebGL the page says so', async (t) => {
    const player = await visit(t, {
        prepare: () => (HTMLCanvasElement.prototype.getContext = () => null),
    });
    await player.page.getByText('needs WebGL').waitFor();
});
