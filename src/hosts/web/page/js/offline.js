// The page's side of the service worker. A new build is downloaded while the old one is played
// and takes over at the next start, so that no run sees files of two builds.

// Absent outside HTTPS and localhost; reading it throws where site data is blocked.
function workers() {
    try {
        return navigator.serviceWorker;
    } catch {
        return undefined;
    }
}

// Reloads the page, in this tab and any other, if a newer build has been waiting.
export async function switchToNewBuild() {
    if (!workers()?.controller) return;
    workers().addEventListener('controllerchange', () => location.reload());
    const registration = await workers().getRegistration();
    registration?.waiting?.postMessage('take over');
}

export function keepForOffline(scale) {
    const register = () =>
        workers()
            ?.register(`service-worker.js?scale=${scale}`, { updateViaCache: 'none' })
            .then((registration) => registration.update())
            .catch((error) => console.debug(`Not kept for offline play: ${error}`));
    register();
    addEventListener('online', register);
}
