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
    const sizesOfCaches = () =>
        page.evaluate(async () => {
            const sizeOf = async (name) => (await (await caches.open(name)).keys()).length;
            return Promise.all((await caches.keys()).map(sizeOf));
        });
    const styleSheet = () => page.evaluate(async () => (await fetch('style.css')).text());
    await isKept(player);
    await player.enter(1);
    await player.solveRoom1();

    const newPage = files.get('index.html').toString().replace('<title>', '<title>New ');
    const newStyle = `${files.get('style.css')}/* new */`;
    files.set('index.html', Buffer.from(newPage)).set('style.css', Buffer.from(newStyle));
    writeSite(site, files);

    isHalfThere = true;
    await page.reload();
    await until('the download has failed', () => refusals > 0);
    await page.reload();
    assert.equal(await page.title(), 'Quarnith');
    await player.reachHome();

    isHalfThere = false;
    await until('both builds are kept', async () => {
        await page.evaluate(() => dispatchEvent(new Event('online')));
        return (await sizesOfCaches()).filter(Boolean).length > 1;
    });
    assert.notEqual(await styleSheet(), newStyle);

    // The first tab must not go on with files that are gone.
    const secondTab = await page.context().newPage();
    await secondTab.goto(player.server.url);
    assert.equal(await secondTab.title(), 'New Quarnith');
    await page.waitForFunction(() => document.title === 'New Quarnith');
    await player.reachHome();
    assert.equal(await styleSheet(), newStyle);
    assert.equal((await sizesOfCaches()).length, 1);
    assert.ok(await player.hasCompleted(1));
});
