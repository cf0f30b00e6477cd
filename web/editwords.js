// The editor page's words as its script says them: the desktop editor's English texts, as its
// catalogue gives them (the captions are in edit.html).

// `text` with %1, %2, … replaced by the values in turn.
export function fill(text, ...values) {
    return text.replace(/%(\d)/g, (whole, n) => String(values[Number(n) - 1] ?? whole));
}

// One of two forms by the count, and %n replaced by it.
function counted(count, one, many) {
    return (count === 1 ? one : many).replace('%n', String(count));
}

export const Words = {
    randomTip: 'Make a random maze (Ctrl+G)',
    seedTip: 'Seed of this maze: %1',
    randomMade: 'Random maze made, seed %1',
    linkCopied: 'Link copied',
    untitled: 'Untitled maze',
    cell: 'Column %1, row %2: %3',
    floor: 'floor',
    wall: 'wall',
    saidOnCell: '%1. %2',
    nothingSelected: 'Nothing selected',
    clipboardHoldsNoMaze: 'The clipboard holds no maze',
    checkName: 'Maze check',
    spokenCheck: '%1: %2',
    toolTip: '%1 (%2): %3',
    toolChosen: '%1 tool',
    nothingToUndo: 'Nothing to undo',
    undone: 'Undone: %1',
    nothingToRedo: 'Nothing to redo',
    redone: 'Redone: %1',
    enemyNumber: 'enemy number %1',
    listSeparator: ', ',
    playAnyway: 'Start the game with it all the same?',
    saveAnyway: 'Save it all the same?',
    copyLinkAnyway: 'Copy the link all the same?',
    refused: 'The game will refuse this maze: %1',
    cannotRead: 'Cannot read the map file',
    errorMessage: '%1\n%2\n\n%3',
    sentence: '%1.',
    inputOutputError: 'Input or output error',
    yes: 'Yes',
    no: 'No',
    ok: 'OK',
    cells: count => counted(count, '%n cell', '%n cells'),
    unreachable: count => counted(
        count, '%n floor cell cannot be reached from the rest, so no game on this maze can be finished.',
        '%n floor cells cannot be reached from the rest, so no game on this maze can be finished.'),
    tooShort: count => counted(count, 'The file is %n byte long; a map file has 613 bytes',
                               'The file is %n bytes long; a map file has 613 bytes'),
};

// The tools in the row's order (the tool table's): caption, key, what it does.
export const Tools = [
    {caption: 'Pen', key: 'P',
     tip: 'Drag to paint every cell you cross the way the first cell turned'},
    {caption: 'Line', key: 'L',
     tip: 'A straight line of cells from where you press to where you let go'},
    {caption: 'Rectangle', key: 'R',
     tip: 'A room of wall from corner to corner; with Shift held, filled with wall'},
    {caption: 'Fill', key: 'F',
     tip: "Turns the area of the clicked cell's kind into the other kind"},
    {caption: 'Select', key: 'S',
     tip: 'Drag a selection; Ctrl+C copies, Ctrl+X cuts, Ctrl+V pastes, Delete turns it to wall'},
];

// What an action did ([kind, cells, width, height] as the module answers), in words; empty
// when there is nothing to say.
export function reportWords([kind, cells, width, height]) {
    const size = text => fill(text, width, height);
    switch (kind) {
        case 1: return 'Nothing changed';
        case 2: return counted(cells, '%n cell painted', '%n cells painted');
        case 4: return counted(cells, '%n cell filled', '%n cells filled');
        case 5: return counted(cells, '%n cell turned to wall', '%n cells turned to wall');
        case 6: return size('Selection %1 × %2 copied');
        case 7: return size('Selection %1 × %2 cut');
        case 8: return size('%1 × %2 pasted');
        case 9: return size('%1 × %2 flipped left to right');
        case 10: return size('%1 × %2 flipped top to bottom');
        case 11: return size('%1 × %2 turned half round');
        case 12: return size('%1 × %2 turned a quarter clockwise');
        case 13: return 'Only a square selection turns a quarter';
        case 14: return size('Selection %1 × %2');
        case 15: return 'Start marked';
        case 16: return 'Cancelled';
        default: return '';  // nothing ended, or a toggle, heard as the cell's new kind
    }
}

// The live check ([floor, cut off, refusal kind, enemy number, column, row]) as its line reads.
export function checkWords([floorCells, cutOffCells, refusal]) {
    const floor = counted(floorCells, '%n floor cell', '%n floor cells');
    const cutOff = cutOffCells === 0 ? 'none cut off' : `${cutOffCells} cut off`;
    const room = refusal === 1 ? 'no room for the player'
        : refusal >= 0 ? 'no room for the enemies' : 'room for the enemies';
    return fill('%1, %2, %3', floor, cutOff, room);
}

// Why the game refuses a maze, as one sentence.
export function refusalReason([, , refusal, enemyNumber, column, row]) {
    switch (refusal) {
        case 0: return fill('its enemy number is %1, above the most the game allows, %2.',
                            enemyNumber, 30);
        case 1: return fill('it has no floor cell to start on in columns 0 to %1, rows 0 to %2.',
                            27, 19);
        default: return fill('with the player at column %1, row %2, no floor cell at least two ' +
                             'columns and two rows away is left for an enemy to start on.',
                             column, row);
    }
}
