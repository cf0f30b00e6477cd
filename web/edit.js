// The editor's page: the desktop editor's document and tools, compiled to WebAssembly, under a
// grid on a canvas, the desktop's controls and keys, and a live region for a screen reader.
import makeModule from './mazeedit.js';
import {MessageBox} from './editbox.js';
import {MazeGridView, Columns, Rows} from './editgrid.js';
import {checkWords, fill, refusalReason, reportWords, Tools, Words} from './editwords.js';
import {LiveRegion} from './live.js';

const Zoom = 3;
const MaxEnemyNumber = 30;
const ToggledKind = 3;
const DownloadName = 'maze.wad';
const NoReport = [0, 0, 0, 0];

// The module's answers, read before the next call overwrites them.
function ints(module, pointer, count) {
    return Array.from(new Int32Array(module.HEAPU8.buffer, pointer, count));
}

function text(module, pointer) {
    const heap = module.HEAPU8;
    let end = pointer;
    while (heap[end] !== 0) ++end;
    return new TextDecoder().decode(heap.subarray(pointer, end));
}

// A number as the count box reads one: blanks around it ignored, anything else 0, clamped.
function typedNumber(value) {
    const number = /^\s*[+-]?\d+\s*$/.test(value) ? parseInt(value, 10) : 0;
    return Math.min(Math.max(number, 0), MaxEnemyNumber);
}

class EditorPage {
    constructor(module) {
        this.module = module;
        this.live = new LiveRegion(document.getElementById('live'));
        this.box = new MessageBox(document.getElementById('box'), Words);
        this.grid = new MazeGridView(document.getElementById('grid'),
                                     document.getElementById('grid-picture'), Zoom);
        this.countBox = document.getElementById('enemies');
        this.checkLine = document.getElementById('check-words');
        this.randomButton = document.getElementById('random');
        this.fileName = '';     // the file last opened, as its name came
        this.announcement = '';  // what the last action said, on the cursor's cell
        this.toldCheck = null;   // the check line as last told
        this.countFromBox = false;
        this.toolButtons = this.makeToolRow();
        this.listenToGrid();
        this.listenToControls();
        this.listenToKeys();
        this.listenToClipboard();
        this.listenToDrops();
    }

    // -- showing the document -----------------------------------------------------------------
    checkText() {
        return checkWords(ints(this.module, this.module._EditorCheck(this.count()), 6));
    }

    count() {
        return this.module._EditorEnemyCount();
    }

    // The picture, the cells' names, the check line and the number, as the document stands.
    refresh() {
        this.draw();
        this.grid.nameCells((x, y) => this.describeCell(x, y));
        const words = this.checkText();
        this.checkLine.textContent = words;
        // The editor's first picture is not news.
        if (this.toldCheck === null) this.toldCheck = words;
        if (!this.countFromBox && this.countBox.value !== String(this.count()))
            this.countBox.value = String(this.count());
    }

    draw() {
        const module = this.module;
        const looks = new Uint8Array(module.HEAPU8.buffer, module._EditorLooks(), Columns * Rows);
        const [shown, ...selection] = ints(module, module._EditorSelection(), 5);
        this.grid.draw(looks, shown ? selection : null);
    }

    describeCell(x, y) {
        const open = this.module._EditorCell(x, y) > 5;
        const words = fill(Words.cell, x, y, open ? Words.floor : Words.wall);
        const cursor = this.grid.cursor;
        // What the last action did comes first, on the cell the cursor stands on.
        if (!this.announcement || x !== cursor.x || y !== cursor.y) return words;
        return fill(Words.saidOnCell, this.announcement, words);
    }

    // The cursor's cell as a screen reader hears it now.
    sayCursorCell() {
        const {x, y} = this.grid.cursor;
        this.grid.cellElement(x, y).textContent = this.describeCell(x, y);
        this.live.say(this.describeCell(x, y));
    }

    // What an action said, through the cell the cursor stands on, as the grid tells every change
    // of a cell.
    announce(words) {
        if (!words) return;
        this.announcement = words;
        if (document.activeElement === this.grid.element && this.grid.cursorShown)
            this.sayCursorCell();
    }

    // An action is over: the check line's new counts are told, after what the action said
    // (a stroke's at its end).
    actionEnded() {
        const words = this.checkLine.textContent;
        if (this.module._EditorInStroke() || words === this.toldCheck) return;
        this.toldCheck = words;
        this.live.say(fill(Words.spokenCheck, Words.checkName, words));
    }

    // After every action of a tool: the picture, what to say, the check line. `report` is the
    // module's answer (kind, cells, width, height), or NoReport.
    afterTool(report) {
        if (typeof report === 'number') report = ints(this.module, report, 4);
        this.refresh();
        if (report[0] === ToggledKind) {
            // A toggle is heard as the cell's new kind, not with older words.
            this.announcement = '';
            this.sayCursorCell();
        }
        this.announce(reportWords(report));
        this.actionEnded();
        return report;
    }

    // -- the tools ------------------------------------------------------------------------------
    makeToolRow() {
        const row = document.getElementById('tools');
        return Tools.map((tool, index) => {
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = tool.caption;
            button.title = fill(Words.toolTip, tool.caption, tool.key, tool.tip);
            button.setAttribute('aria-pressed', String(index === 0));
            button.setAttribute('aria-keyshortcuts', tool.key);
            button.addEventListener('click', () => this.choose(index));
            row.append(button);
            return button;
        });
    }

    choose(index) {
        this.module._EditorChoose(index);
        const active = this.module._EditorActiveTool();
        this.toolButtons.forEach((button, i) => button.setAttribute('aria-pressed', String(i === active)));
        this.live.say(fill(Words.toolChosen, Tools[active].caption));
        this.afterTool(NoReport);
    }

    listenToGrid() {
        const grid = this.grid, module = this.module;
        grid.onPress = (cell, shift) => this.afterTool(module._EditorPress(cell.x, cell.y, shift));
        grid.onMove = (cell, shift) => {
            module._EditorMove(cell.x, cell.y, shift);
            this.draw();
        };
        grid.onRelease = (cell, shift) => this.afterTool(
            module._EditorRelease(cell?.x ?? 0, cell?.y ?? 0, cell ? 1 : 0, shift));
        grid.onLeave = () => {
            module._EditorLeave();
            this.draw();
        };
        grid.onCursorMoved = cell => {
            this.announcement = '';
            module._EditorCursorAt(cell.x, cell.y);
            this.draw();
        };
        grid.onShiftStep = (from, to) =>
            this.afterTool(module._EditorShiftStep(from.x, from.y, to.x, to.y));
        grid.onShiftReleased = () => this.afterTool(module._EditorEndKeyboardStroke());
        grid.onApplyKey = (cell, shift) => this.afterTool(module._EditorApplyAt(cell.x, cell.y, shift));
    }

    // -- history, Clear, the number, a random maze ----------------------------------------------
    history(redo) {
        const module = this.module;
        const [cells, countChanged, count] =
            ints(module, redo ? module._EditorRedo() : module._EditorUndo(), 3);
        const parts = [];
        if (cells > 0) parts.push(Words.cells(cells));
        if (countChanged) parts.push(fill(Words.enemyNumber, count));
        const changed = parts.join(Words.listSeparator);
        this.refresh();
        if (!changed) this.live.say(redo ? Words.nothingToRedo : Words.nothingToUndo);
        else this.live.say(fill(redo ? Words.redone : Words.undone, changed));
        this.actionEnded();
    }

    clear() {
        this.module._EditorClear();
        this.refresh();
        this.actionEnded();
    }

    randomMaze() {
        const halves = crypto.getRandomValues(new Uint32Array(2));
        this.module._EditorRandomMaze(halves[0], halves[1]);
        const seed = (BigInt(halves[0]) << 32n) | BigInt(halves[1]);
        this.randomButton.title = `${Words.randomTip}\n${fill(Words.seedTip, seed)}`;
        this.refresh();
        this.live.say(fill(Words.randomMade, seed));
        this.actionEnded();
    }

    typedCount() {
        return typedNumber(this.countBox.value);
    }

    countTyped() {
        this.countFromBox = true;
        this.module._EditorSetEnemyCount(this.typedCount());
        this.refresh();
        this.countFromBox = false;
        this.actionEnded();
    }

    // -- files, play and the link ---------------------------------------------------------------
    // The question before saving, playing or sharing a maze the game would refuse or that no
    // game can finish; true when there is none or the user goes on.
    async warnBefore(question, enemyCount, maze = '') {
        const check = ints(this.module, this.module._EditorCheck(enemyCount), 6);
        const [, cutOff, refusal] = check;
        if (refusal < 0 && cutOff === 0) return true;
        const reason = refusal >= 0 ? fill(Words.refused, refusalReason(check))
                                    : Words.unreachable(cutOff);
        return this.box.ask(`${maze ? maze + '\n' : ''}${reason}\n${question}`);
    }

    contentToSave(enemyCount) {
        const module = this.module;
        const size = module._EditorMapFileBytes();
        return new Uint8Array(module.HEAPU8.buffer, module._EditorContentToSave(enemyCount), size)
            .slice();
    }

    // Save as the desktop's Save: the border walled as a step, the number being typed taken,
    // the same question, then the 613 bytes downloaded under the file's name.
    async save() {
        this.module._EditorWallBorder();
        const count = this.typedCount();
        this.countTyped();
        if (!await this.warnBefore(Words.saveAnyway, count)) return;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([this.contentToSave(count)],
                                                 {type: 'application/octet-stream'}));
        link.download = this.fileName || DownloadName;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        this.module._EditorMarkSaved();
    }

    async open(file) {
        const module = this.module;
        let bytes;
        try {
            bytes = new Uint8Array(await file.slice(0, module._EditorMapFileBytes()).arrayBuffer());
        } catch {
            return this.refuseFile(file.name, Words.inputOutputError);
        }
        module.HEAPU8.set(bytes, module._EditorInbox(bytes.length));
        if (!module._EditorLoadInbox()) return this.refuseFile(file.name, Words.tooShort(file.size));
        this.fileName = file.name;
        this.refresh();
        this.actionEnded();
    }

    refuseFile(name, reason) {
        return this.box.error(fill(Words.errorMessage, Words.cannotRead, name,
                                   fill(Words.sentence, reason)));
    }

    // The page that plays this maze: the game's page beside this one, the maze in its fragment.
    link(enemyCount) {
        return new URL('./', location).href + text(this.module, this.module._EditorLink(enemyCount));
    }

    async play() {
        const count = this.typedCount();
        const maze = this.fileName || Words.untitled;
        if (!await this.warnBefore(Words.playAnyway, count, maze)) return;
        window.open(this.link(count), '_blank');
    }

    async copyLink() {
        const count = this.typedCount();
        if (!await this.warnBefore(Words.copyLinkAnyway, count, this.fileName || Words.untitled))
            return;
        const address = this.link(count);
        try {
            await navigator.clipboard.writeText(address);
        } catch {
            // No clipboard for this page: the link is shown to be copied by hand.
            return this.box.error(address);
        }
        this.live.say(Words.linkCopied);
    }

    // The maze of an address's fragment: at the start, the work begins with it; later, it is
    // loaded as one step. A fragment with no maze is told and changes nothing.
    openLink(fragment, asStart) {
        const module = this.module;
        const bytes = new TextEncoder().encode(fragment);
        module.HEAPU8.set(bytes, module._EditorInbox(bytes.length));
        if (!module._EditorOpenLink(asStart)) return this.box.error(text(module, module._EditorText()));
        this.fileName = '';
        this.refresh();
        if (!asStart) this.actionEnded();
        return undefined;
    }

    // -- controls, keys, the clipboard, drops ---------------------------------------------------
    listenToControls() {
        const on = (id, work) => document.getElementById(id).addEventListener('click', work);
        const fileInput = document.getElementById('file');
        on('clear', () => this.clear());
        on('save', () => this.save());
        on('open', () => fileInput.click());
        on('play', () => this.play());
        on('random', () => this.randomMaze());
        on('copy-link', () => this.copyLink());
        fileInput.addEventListener('change', () => {
            const [file] = fileInput.files;
            fileInput.value = '';
            if (file) this.open(file);
        });
        this.countBox.addEventListener('input', () => this.countTyped());
        // Left with a number out of range or no number, the box shows the one that counts.
        this.countBox.addEventListener('change', () => {
            this.countBox.value = String(this.count());
        });
        // Unsaved work is not left without asking: the browser asks in its own words.
        window.addEventListener('beforeunload', event => {
            if (this.module._EditorIsClean()) return;
            event.preventDefault();
            event.returnValue = '';
        });
        window.addEventListener('hashchange', () => {
            if (location.hash) this.openLink(location.hash, false);
        });
    }

    listenToKeys() {
        document.addEventListener('keydown', event => {
            if (this.box.isOpen() || event.altKey) return;
            if (this.handleKey(event)) event.preventDefault();
        });
    }

    // The page's keys, wherever the focus is; the count box keeps the keys the tools use.
    // Returns whether the key was taken.
    handleKey(event) {
        const inCountBox = event.target === this.countBox;
        const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
        const shift = event.shiftKey;
        const module = this.module;
        if (event.ctrlKey || event.metaKey) {
            if (key === 'z' && !shift) this.history(false);
            else if ((key === 'z' && shift) || (key === 'y' && !shift)) this.history(true);
            else if (key === 'g' && !shift) this.randomMaze();
            else if (key === 's') this.save();
            else if (key === 'o' && !shift) document.getElementById('file').click();
            else if (key === 'l' && !shift) this.copyLink();
            else if (inCountBox) return false;
            else if (key === 'r') this.afterTool(shift ? module._EditorTurnQuarter() : module._EditorTurnHalf());
            else return false;
            return true;
        }
        if (key === 'F5') {
            this.play();
            return true;
        }
        // The tools' keys.
        if (inCountBox) return false;
        const tool = Tools.findIndex(entry => entry.key.toLowerCase() === key);
        if (tool >= 0 && !shift) this.choose(tool);
        else if (key === 'h' && !shift) this.afterTool(module._EditorFlipLeftRight());
        else if (key === 'v' && !shift) this.afterTool(module._EditorFlipTopBottom());
        else if (key === 'Delete') this.afterTool(module._EditorDeleteSelection());
        else if (key === 'Escape') this.afterTool(module._EditorCancel());
        else if (key === 'Enter' && module._EditorPasting()) this.afterTool(module._EditorPlacePaste());
        else return false;
        return true;
    }

    listenToClipboard() {
        const module = this.module;
        const copy = (event, cut) => {
            if (event.target === this.countBox || this.box.isOpen()) return;
            const pointer = module._EditorCopy(cut ? 1 : 0);
            if (ints(module, pointer, 1)[0] === 0) return this.announce(Words.nothingSelected);
            event.clipboardData.setData('text/plain', text(module, module._EditorText()));
            event.preventDefault();
            this.afterTool(pointer);
            return undefined;
        };
        document.addEventListener('copy', event => copy(event, false));
        document.addEventListener('cut', event => copy(event, true));
        document.addEventListener('paste', event => {
            if (event.target === this.countBox || this.box.isOpen()) return;
            event.preventDefault();
            const bytes = new TextEncoder().encode(event.clipboardData.getData('text/plain'));
            module.HEAPU8.set(bytes, module._EditorInbox(bytes.length));
            const at = this.pasteCell();
            if (!module._EditorStartPaste(at.x, at.y)) return this.announce(Words.clipboardHoldsNoMaze);
            this.afterTool(NoReport);
        });
    }

    // Where a paste shows first: at the keyboard cursor, else under the pointer, else the first
    // interior cell.
    pasteCell() {
        if (this.grid.cursorShown) return this.grid.cursor;
        return this.grid.hover ?? {x: 1, y: 1};
    }

    listenToDrops() {
        const carriesFiles = event => event.dataTransfer?.types.includes('Files');
        document.addEventListener('dragover', event => {
            if (!carriesFiles(event)) return;
            event.preventDefault();
            event.dataTransfer.dropEffect = 'copy';
        });
        document.addEventListener('drop', event => {
            if (!carriesFiles(event)) return;
            event.preventDefault();
            // One file, as the desktop takes a drop; several are refused.
            const files = event.dataTransfer.files;
            if (files.length === 1 && !this.box.isOpen()) this.open(files[0]);
        });
    }
}

async function start() {
    const module = await makeModule();
    const page = new EditorPage(module);
    window.editorPage = page;  // for the page's tests
    if (location.hash) page.openLink(location.hash, true);
    page.refresh();
    document.body.dataset.ready = 'true';
}

start().catch(error => {
    document.getElementById('live').textContent = `The editor could not start: ${error.message}`;
});
