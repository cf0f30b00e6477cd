// The game's words in the page, in English as the desktop's English texts say them.

export const AboutText = version =>
    `Quorvel! version ${version}\n\nA first-person maze chase.\n` +
    'Step on every floor cell and keep away from the enemies.\n\n' +
    'Number pad:\n  8: forward, 2: back, 1 and 3: step aside, 4 and 6: turn\n' +
    'Arrow keys:\n  Up: forward, Down: back, Left and Right: turn, "," and ".": step aside\n' +
    'P or Pause: pause and resume\n' +
    'Ctrl+O: Open map…\nF2: Start\nF10: open the menu bar\n' +
    'M: sound on and off\nI: the view in words, for a screen reader\n' +
    'Game pad:\n  D-pad or left stick: forward, back and turn, shoulder buttons: step aside\n' +
    '  Start: pause and resume, A: Start, Back: open the menu bar';

export const lifeLost = lives =>
    `A life lost: ${lives} ${lives === 1 ? 'life' : 'lives'} left`;

export const mapRefused = (name, reason) => `The map file\n${name}\ncannot be played: ${reason}`;

export const mapUnread = (name, bytes) =>
    `Cannot read the map file\n${name}\n\nThe file is ${bytes} ${bytes === 1 ? 'byte' : 'bytes'} ` +
    'long; a map file has 613 bytes.';

// The view in words, as the I key tells it: the wall ahead, the openings by side and depth,
// the nearest enemy, the visits and the lives. `reading` is the game's PageViewReading.
export function describeView(reading, lives) {
    const [wall, ...rest] = reading;
    const left = [0, 1, 2, 3].filter(depth => rest[depth]);
    const right = [0, 1, 2, 3].filter(depth => rest[4 + depth]);
    const enemy = reading[9], visits = reading[10], floorTotal = reading[11];
    const parts = [wall > 0 ? `wall ${wall} ahead` : 'no wall ahead'];
    if (left.length && right.length)
        parts.push(`openings left at ${left.join(', ')} and right at ${right.join(', ')}`);
    else if (left.length)
        parts.push(`openings left at ${left.join(', ')}`);
    else if (right.length)
        parts.push(`openings right at ${right.join(', ')}`);
    else
        parts.push('no openings');
    if (enemy >= 0) parts.push(`an enemy ${enemy} ahead`);
    parts.push(`${visits} of ${floorTotal} cells visited`);
    parts.push(`${lives} ${lives === 1 ? 'life' : 'lives'}`);
    return parts.join('; ');
}
