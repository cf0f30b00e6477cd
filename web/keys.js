// The keys of the game, as the desktop's key table: the number pad (with Num Lock on or off)
// and the arrow keys move; P or Pause pauses, F2 starts, Ctrl+O opens a map file; M turns the
// sound on and off, I tells the view in words, F10 opens the menus. Ctrl+N, the desktop's other
// Start key, is the browser's own (a new window) and never reaches a page.

// The session's commands (PlayerCommand), in its order.
export const Command = {
    StepForward: 0, StepBack: 1, StepLeft: 2, StepRight: 3, TurnLeft: 4, TurnRight: 5,
    Pause: 6, Start: 7, Open: 8, GameIfNone: 9, Menu: 10,
};

// The number pad by its keys' places: the same with Num Lock on or off.
const NumberPad = new Map([
    ['Numpad8', Command.StepForward], ['Numpad2', Command.StepBack],
    ['Numpad1', Command.StepLeft], ['Numpad3', Command.StepRight],
    ['Numpad4', Command.TurnLeft], ['Numpad6', Command.TurnRight],
]);

// The arrows of the main block, and "," and "." to step sideways.
const ArrowKeys = new Map([
    ['ArrowUp', Command.StepForward], ['ArrowDown', Command.StepBack],
    ['ArrowLeft', Command.TurnLeft], ['ArrowRight', Command.TurnRight],
    [',', Command.StepLeft], ['.', Command.StepRight],
]);

// What a key press asks for: {command} for the session, {action} for the page ('sound',
// 'describe', 'menu'), or null. Held keys repeat moves only.
export function keyMeaning(event) {
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    if (event.code.startsWith('Numpad') && NumberPad.has(event.code))
        return {command: NumberPad.get(event.code)};
    if (plain && ArrowKeys.has(event.key)) return {command: ArrowKeys.get(event.key)};
    if (event.repeat) return null;
    if (event.key === 'F10' && !event.ctrlKey && !event.altKey) return {action: 'menu'};
    if (event.ctrlKey && !event.altKey && (event.key === 'o' || event.key === 'O'))
        return {command: Command.Open};
    if (!plain) return null;
    switch (event.key) {
        case 'p': case 'P': case 'Pause': return {command: Command.Pause};
        case 'F2': return {command: Command.Start};
        case 'm': case 'M': return {action: 'sound'};
        case 'i': case 'I': return {action: 'describe'};
        default: return null;
    }
}
