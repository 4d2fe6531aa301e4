const FIRST_PAUSE_MS = 250;
const LONGEST_PAUSE_MS = 4000;
const PATIENCE_MS = 30000;

// Fetches a file and hands the response to `read`, again and again until both succeed. Each
// attempt may take longer than the last: a stalled connection is given up, a slow one gets there.
export async function download(path, read) {
    for (let attempt = 0; ; attempt++) {
        try {
            const signal = AbortSignal.timeout?.(PATIENCE_MS * (attempt + 1));
            const response = await fetch(path, { signal });
            if (!response.ok) throw new Error(`status ${response.status}`);
            return await read(response);
        } catch (error) {
            console.warn(`Could not load ${path} (${error.message}); trying again`);
            const pause = Math.min(FIRST_PAUSE_MS * 2 ** attempt, LONGEST_PAUSE_MS);
            await new Promise((resolve) => setTimeout(resolve, pause));
        }
    }
}

export const downloadText = (path) => download(path, (response) => response.text());
export const downloadBytes = (path) => download(path, (response) => response.arrayBuffer());
