// A phone's back key is the browser's history. The game stands on an entry of its own and steps
// forward onto it again whenever the key has taken it off.

const GUARD = 'quarnith';

export function listenForBackKey(onBack, signal) {
    // The back key skips entries that were added before the player touched the page.
    const guard = () => {
        if (history.state !== GUARD) history.pushState(GUARD, '');
    };
    const onPopState = () => {
        if (history.state === GUARD) return;
        history.forward();
        onBack();
    };
    addEventListener('pointerup', guard, { signal });
    addEventListener('popstate', onPopState, { signal });
}
