// Named texts in localStorage. The game holds its own copy of what it has written, so where
// storage is refused or full, play goes on and only the saving is lost.

function attempt(operation) {
    try {
        return operation();
    } catch (error) {
        console.warn(`Storage is not available: ${error.message}`);
        return null;
    }
}

export const read = (name) => attempt(() => localStorage.getItem(name));

// Unreadable texts that could not be set aside yet; nothing is written over them.
const inTheWay = new Set();

function moveAside(name) {
    let number = 1;
    while (localStorage.getItem(`${name}.unreadable-${number}`) !== null) number++;
    localStorage.setItem(`${name}.unreadable-${number}`, localStorage.getItem(name));
    localStorage.removeItem(name);
    inTheWay.delete(name);
}

export const write = (name, text) =>
    attempt(() => {
        if (inTheWay.has(name)) moveAside(name);
        localStorage.setItem(name, text);
    });

export function setAside(name) {
    inTheWay.add(name);
    attempt(() => moveAside(name));
}
