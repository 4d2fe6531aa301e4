import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { readFolder, writeSite } from '../../tools/web/site.mjs';
import { SITE, unlocked, until, visit } from './player.mjs';

const browser = { serviceWorkers: 'allow' };

const isKept = (player) =>
    until('the build is kept', () =>
        player.page.evaluate(() => Boolean(navigator.serviceWorker.controller)),
    );

test('it installs, and after one visit plays offline with its progress', async (t) => {
    const player = await visit(t, { store: unlocked(1), browser });
    await isKept(player);
    const { installabilityErrors } = await player.devTools.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(
        player.sent.filter((path) => /\/1x\/|x\/41\//.test(path)),
        [],
    );

    player.server.close();
    await player.page.reload();
    await player.enter(1);
    await player.solveRoom1();

    // A smaller window asks for the scale that was never fetched.
    await player.page.close();
    const small = await player.page.context().newPage();
    await small.setViewportSize({ width: 200, height: 300 });
    await small.goto(player.server.url);
    player.page = small;
    player.devTools = await small.context().newCDPSession(small);
    await player.enter(2);
    assert.equal((await player.store()).usersCoins, 100);
});

test('a new build replaces the old one whole and keeps the progress', async (t) => {
    const site = mkdtempSync(join(tmpdir(), 'quarnith-site-'));
    t.after(() => rmSync(site, { recursive: true }));
    const files = readFolder(SITE);
    writeSite(site, files);

    let isHalfThere = false;
    let refusals = 0;
    const refuses = (path) => isHalfThere && path.includes('x/2/') && ++refusals;
    const player = await visit(t, { site, store: unlocked(1), refuses, browser });
    const { page } = player;
    const worker = (role) =>
        page.evaluate(async (key) => Boolean((await navigator.serviceWorker.ready)[key]), role);
    await isKept(player);
    await player.enter(1);
    await player.solveRoom1();

    const newPage = files.get('index.html').toString().replace('<title>', '<title>New ');
    writeSite(site, files.set('index.html', Buffer.from(newPage)));
    isHalfThere = true;
    await page.reload();
    await until('the update has failed', async () => refusals && !(await worker('installing')));
    assert.equal(await worker('waiting'), false);

    isHalfThere = false;
    await page.reload();
    await until('the new build waits', () => worker('waiting'));
    assert.equal(await page.title(), 'Quarnith');

    await page.reload({ waitUntil: 'commit' });
    await page.waitForFunction(() => document.title === 'New Quarnith');
    await player.reachHome();
    assert.equal(await page.evaluate(async () => (await caches.keys()).length), 1);
    assert.ok(await player.hasCompleted(1));
});
