// The system's Chromium, without a window and posing as a phone.
import { existsSync } from 'node:fs';
import { delimiter, join } from 'node:path';

import { chromium } from 'playwright-core';

function findChromium() {
    const found = process.env.PATH.split(delimiter)
        .map((folder) => join(folder, 'chromium'))
        .find(existsSync);
    if (!found) throw new Error('There is no chromium on PATH; run scripts/setup test');
    return found;
}

// One CSS pixel is one stage point, and a room lies at the screen's top left, unscaled.
const PHONE = {
    viewport: { width: 320, height: 480 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
};

// A browser with a fresh profile, which unlike a private window may install apps.
export const launchPhone = (options = {}) =>
    chromium.launchPersistentContext('', {
        executablePath: findChromium(),
        args: ['--enable-unsafe-swiftshader'],
        ...PHONE,
        ...options,
    });
