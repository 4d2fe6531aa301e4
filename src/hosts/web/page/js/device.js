// What the game asks of the phone itself. A browser may lack or refuse any of it, and most of it
// is granted only after a touch and lost again in the background: so a wish is remembered here,
// and `renew` asks again.

const ignore = () => {};

export const isHandheld = () => matchMedia('(pointer: coarse)').matches;

let wantsFullScreen = false;
let wantsAwake = false;
let wakeLock = null;

async function requestFullScreen() {
    // With a mouse the game stays in its window; an installed app already fills the screen.
    if (!isHandheld() || matchMedia('(display-mode: fullscreen)').matches) return;
    if (navigator.userActivation?.isActive === false) return;
    await document.documentElement.requestFullscreen({ navigationUI: 'hide' });
    // Plain 'portrait' would flip the picture in the rooms that are played upside down.
    await screen.orientation.lock('portrait-primary');
}

async function requestWakeLock() {
    if (wakeLock && !wakeLock.released) return;
    wakeLock = await navigator.wakeLock.request('screen');
}

export function renew() {
    if (wantsFullScreen) requestFullScreen().catch(ignore);
    if (wantsAwake) requestWakeLock().catch(ignore);
}

export function enterFullScreen() {
    wantsFullScreen = true;
    renew();
}

export function keepAwake() {
    wantsAwake = true;
    renew();
}

export function release() {
    wantsFullScreen = wantsAwake = false;
    wakeLock?.release().catch(ignore);
    if (document.fullscreenElement) document.exitFullscreen().catch(ignore);
}

export const vibrate = (milliseconds) => navigator.vibrate?.(milliseconds);

export const openUrl = (url) => open(url, '_blank', 'noopener');

export const canShare = () => Boolean(navigator.share);

// Settles when the share sheet has closed, whichever way.
export const share = (text, url) => navigator.share({ text, url }).catch(ignore);
