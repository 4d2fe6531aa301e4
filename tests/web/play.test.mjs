import assert from 'node:assert/strict';
import { test } from 'node:test';

import { HOME, ROOM_1, unlocked, until, visit } from './player.mjs';

const STORY_CLOSE = [283, 34];
const POPUP_OK = [160, 365];

test('a new player goes from the home screen through room 1 by touch', async (t) => {
    const player = await visit(t);
    await player.reachHome();
    await player.press(HOME.play);
    await until('the music is heard', async () => (await player.soundState()) === 'running');
    await until('the screen is full', () => player.page.evaluate(() => document.fullscreen));
    assert.ok(await player.seen('wakeLocks'));

    await until('the story is shown', async () => (await player.store()).storyShowed);
    await player.press(STORY_CLOSE);
    await player.choose(1);
    await until('room 1 explains the game', async () => (await player.store()).InstructionsShowed);
    await player.press(POPUP_OK);
    await player.solveRoom1();
    assert.equal((await player.store()).usersCoins, 100);
    await player.tapUntil(ROOM_1.arrow, 'room 2 is fetched', () => player.hasFetchedRoom(2));
});

test('the picture has one pixel for each of the screen, and touches follow a resize', async (t) => {
    const player = await visit(t, { store: unlocked(1), browser: { deviceScaleFactor: 2.625 } });
    const pixels = () => player.page.locator('canvas').evaluate((c) => `${c.width}x${c.height}`);
    await player.reachHome();
    assert.equal(await pixels(), '840x1260');

    await player.page.setViewportSize({ width: 480, height: 320 });
    await until('the canvas has followed', async () => (await pixels()) === '1260x840');
    await player.enter(1);
    await player.solveRoom1();
});

test('the back key leads home each time, and never out of the game', async (t) => {
    const player = await visit(t, { store: unlocked(1) });
    for (let round = 0; round < 2; round++) {
        await player.enter(1);
        await player.stillPicture();
        await player.page.evaluate(() => history.back());
    }
    await player.enter(1);
    await player.solveRoom1();
});

test('in the background the game is silent and still, and then goes on', async (t) => {
    const player = await visit(t, {
        store: unlocked(1),
        prepare: () => {
            window.setHidden = (value) => {
                Object.defineProperty(document, 'hidden', { value, configurable: true });
                document.dispatchEvent(new Event('visibilitychange'));
            };
        },
    });
    await player.enter(1);
    await player.stillPicture();

    // The player leaves in the 200 ms between touching the button and the door's opening.
    await player.page.evaluate(() => addEventListener('pointerdown', () => setHidden(true)));
    await player.tap(ROOM_1.button);
    await until('the sound stops', async () => (await player.soundState()) === 'suspended');
    await player.frames(60);
    assert.equal(await player.hasCompleted(1), false);

    await player.page.evaluate(() => setHidden(false));
    await until('the door opens', () => player.hasCompleted(1));
    await until('the sound is back', async () => (await player.soundState()) === 'running');
});

test('the home screen shares, opens the guide in a new tab, and exits', async (t) => {
    const player = await visit(t, {
        prepare: () => {
            navigator.share = async (post) => {
                seen.post = post;
                throw new DOMException('The player cancelled', 'AbortError');
            };
        },
    });
    await player.reachHome();
    await player.press(HOME.share);
    assert.equal((await player.seen('post')).text, 'New doors escape game!');

    const opened = player.page.context().waitForEvent('page');
    await player.press(HOME.guide);
    const guide = await opened;
    await guide.getByText('Quarnith').first().waitFor();
    assert.match(guide.url(), /guide\/quarnith---game-guide\.html$/);
    await guide.close();

    await player.press(HOME.exit);
    await player.page.getByText('You can close').waitFor();
    await until('the sound stops', async () => (await player.soundState()) === 'suspended');
});
