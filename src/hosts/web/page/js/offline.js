// Has the service worker keep the game, or a newer build of it, for play without the network.
// There are no workers outside HTTPS and localhost, or where site data is blocked.
export function keepForOffline(scale) {
    const register = async () => {
        try {
            const workers = navigator.serviceWorker;
            workers.onmessage = () => location.reload(); // another tab has started a newer build
            const address = `service-worker.js?scale=${scale}`;
            const registration = await workers.register(address, { updateViaCache: 'none' });
            await registration.update();
        } catch (error) {
            console.debug(`Nothing new is kept for offline play: ${error}`);
        }
    };
    register();
    addEventListener('online', register);
}
