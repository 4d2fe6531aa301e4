// The rooms that need more than one finger, on a phone and with a desktop's stand-ins.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { DESKTOP, unlocked, until, visit } from './player.mjs';

const DOOR = [160, 150];
const LAMPS = [
    [70, 150],
    [70, 250],
    [248, 150],
    [248, 250],
    [159, 300],
];
const SKULLS = [
    { place: [68, 192], reading: [1, 0, 0], key: 'ArrowLeft' },
    { place: [254, 196], reading: [-1, 0, 0], key: 'ArrowRight' },
    { place: [158, 92], reading: [0, -1, 0], key: 'ArrowUp' },
    { place: [158, 316], reading: [0, 1, 0], key: 'ArrowDown' },
];

async function inRoom(t, room, browser) {
    const player = await visit(t, { store: unlocked(room), browser });
    await player.enter(room);
    await until('the room is fetched', () => player.hasFetchedRoom(room));
    await player.stillPicture();
    return player;
}

test('room 5: a shake breaks the pot, and a slant does not', async (t) => {
    const player = await inRoom(t, 5);
    const effects = await player.seen('effects');
    await player.hold(0.7, 0.7, 0.1);
    await player.frames(30);
    assert.equal(await player.seen('effects'), effects);

    await player.hold(1.2, 1.2, 0.1);
    await player.tapUntil(DOOR, 'the door opens', () => player.hasCompleted(5));
});

test('room 6: a held finger makes the phone vibrate and opens the door', async (t) => {
    const player = await inRoom(t, 6);
    await player.touch('touchStart', [157, 100]);
    await until('the door is gone', () => player.hasCompleted(6));
    assert.equal((await player.seen('vibrations'))[0], 400);
});

test('room 28: five fingers light five lamps', async (t) => {
    const player = await inRoom(t, 28);
    await player.touch('touchStart', ...LAMPS);
    await until('the door opens', () => player.hasCompleted(28));
});

test('room 38: turning the phone finds the skulls', async (t) => {
    const player = await inRoom(t, 38);
    for (const { place, reading } of SKULLS) {
        await player.hold(...reading);
        await player.press(place);
    }
    await until('the door opens', () => player.hasCompleted(38));
});

test('desktop: the page names its keys, the mouse plays and Escape leads home', async (t) => {
    const player = await inRoom(t, 1, DESKTOP);
    assert.ok(await player.page.getByText('Arrow keys').isVisible());
    await player.page.keyboard.press('Escape');
    await player.enter(1);
    await player.solveRoom1();
});

test('desktop, room 5: Space shakes', async (t) => {
    const player = await inRoom(t, 5, DESKTOP);
    await player.page.keyboard.down('Space');
    await player.tapUntil(DOOR, 'the door opens', () => player.hasCompleted(5));
});

test('desktop, room 28: Shift-clicks land together', async (t) => {
    const player = await inRoom(t, 28, DESKTOP);
    await player.page.keyboard.down('Shift');
    for (const lamp of LAMPS) {
        await player.tap(lamp);
        await player.frames(15);
    }
    await player.page.keyboard.up('Shift');
    await until('the door opens', () => player.hasCompleted(28));
});

test('desktop, room 38: the arrow keys tilt', async (t) => {
    const player = await inRoom(t, 38, DESKTOP);
    for (const { place, key } of SKULLS) {
        await player.page.keyboard.down(key);
        await player.press(place);
        await player.page.keyboard.up(key);
    }
    await until('the door opens', () => player.hasCompleted(38));
});
