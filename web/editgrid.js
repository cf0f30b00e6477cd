// The maze grid on the editor page: drawn on a canvas as the desktop editor draws it at a whole
// zoom, and offered to assistive technology as a labelled grid of cells with one active cell,
// the keyboard cursor. It reports the pointer and the keys in cells; it stores no maze.
export const CellSize = 8;  // a cell's square in the picture, and the frame's width
export const Columns = 29, Rows = 21;
const FirstInterior = 1, LastColumn = Columns - 2, LastRow = Rows - 2;

const FrameNavy = '#000080', WallOlive = '#808000', FloorBlack = '#000000';
const CutOffRed = '#e8402c', OverlayCyan = '#40e0ff', CursorWhite = '#ffffff';

// What a cell shows, as the module's looks say.
const Look = {Wall: 0, Floor: 1, CutOff: 2, PreviewWall: 3, PreviewFloor: 4};

export function isInterior(x, y) {
    return x >= FirstInterior && x <= LastColumn && y >= FirstInterior && y <= LastRow;
}

// The cursor's step for a key: the arrows, and the number pad's 8, 2, 4 and 6 (with Num Lock
// off they arrive as arrows with the pad's code).
const Steps = new Map([
    ['ArrowLeft', [-1, 0]], ['ArrowRight', [1, 0]], ['ArrowUp', [0, -1]], ['ArrowDown', [0, 1]],
    ['Numpad4', [-1, 0]], ['Numpad6', [1, 0]], ['Numpad8', [0, -1]], ['Numpad2', [0, 1]],
]);

function stepOf(event) {
    return Steps.get(event.code.startsWith('Numpad') ? event.code : event.key);
}

const clamp = (value, low, high) => Math.min(Math.max(value, low), high);

export class MazeGridView {
    // element: the grid (role grid) holding the canvas and the cells' rows; zoom: 1..4.
    constructor(element, canvas, zoom) {
        this.element = element;
        this.canvas = canvas;
        this.zoom = zoom;
        this.cursor = {x: FirstInterior, y: FirstInterior};
        this.cursorShown = false;
        this.buttonHeld = false;
        this.hover = null;  // the pointer's cell while it is over the grid
        canvas.width = (Columns + 2) * CellSize * zoom;
        canvas.height = (Rows + 2) * CellSize * zoom;
        this.context = canvas.getContext('2d', {alpha: false});
        this.cells = this.makeCells();
        // Told what the user does; set by the page.
        this.onPress = () => {};
        this.onMove = () => {};
        this.onRelease = () => {};
        this.onLeave = () => {};
        this.onApplyKey = () => {};
        this.onCursorMoved = () => {};
        this.onShiftStep = () => {};
        this.onShiftReleased = () => {};
        this.listen();
    }

    // One row element a grid row and one cell element a cell, the border's included, each named
    // by the page's words for it; they are read, not seen.
    makeCells() {
        const rows = this.element.querySelector('.cells');
        const cells = [];
        for (let y = 0; y < Rows; ++y) {
            const row = document.createElement('div');
            row.setAttribute('role', 'row');
            for (let x = 0; x < Columns; ++x) {
                const cell = document.createElement('div');
                cell.setAttribute('role', 'gridcell');
                cell.id = `cell-${x}-${y}`;
                row.append(cell);
                cells.push(cell);
            }
            rows.append(row);
        }
        return cells;
    }

    cellElement(x, y) {
        return this.cells[y * Columns + x];
    }

    // Names every cell anew (only those whose words changed are touched).
    nameCells(describe) {
        for (let y = 0; y < Rows; ++y) {
            for (let x = 0; x < Columns; ++x) {
                const words = describe(x, y);
                const cell = this.cellElement(x, y);
                if (cell.textContent !== words) cell.textContent = words;
            }
        }
    }

    // The cell under a point of the page, in the grid or not: the frame is column or row -1.
    cellAt(clientX, clientY) {
        const box = this.canvas.getBoundingClientRect();
        const scale = this.canvas.width / box.width;
        const px = (clientX - box.left) * scale, py = (clientY - box.top) * scale;
        const size = CellSize * this.zoom;
        return {x: Math.floor(px / size) - 1, y: Math.floor(py / size) - 1};
    }

    isOver(clientX, clientY) {
        const box = this.canvas.getBoundingClientRect();
        return clientX >= box.left && clientX < box.right && clientY >= box.top &&
               clientY < box.bottom;
    }

    listen() {
        const canvas = this.canvas;
        canvas.addEventListener('contextmenu', event => event.preventDefault());
        canvas.addEventListener('pointerdown', event => {
            // A press keeps the focus where it is, as the desktop grid takes it by Tab only.
            event.preventDefault();
            if (this.buttonHeld) return;  // a second button while the first is held
            const cell = this.cellAt(event.clientX, event.clientY);
            this.cursorShown = false;
            // The keyboard goes on from the pressed cell.
            if (isInterior(cell.x, cell.y)) this.cursor = cell;
            this.buttonHeld = true;
            canvas.setPointerCapture(event.pointerId);
            this.onPress(cell, event.shiftKey);
        });
        canvas.addEventListener('pointermove', event => {
            const cell = this.cellAt(event.clientX, event.clientY);
            this.hover = this.isOver(event.clientX, event.clientY) ? cell : null;
            this.onMove(cell, event.shiftKey);
        });
        canvas.addEventListener('pointerup', event => {
            if (!this.buttonHeld || event.buttons !== 0) return;  // the last button ends it
            this.buttonHeld = false;
            const over = this.isOver(event.clientX, event.clientY);
            this.onRelease(over ? this.cellAt(event.clientX, event.clientY) : null,
                           event.shiftKey);
        });
        // The grab lost while a button was held (another window took the pointer).
        canvas.addEventListener('lostpointercapture', () => {
            if (!this.buttonHeld) return;
            this.buttonHeld = false;
            this.onRelease(null, false);
        });
        canvas.addEventListener('pointerleave', () => {
            this.hover = null;
            if (!this.buttonHeld) this.onLeave();
        });
        this.element.addEventListener('keydown', event => this.keyDown(event));
        this.element.addEventListener('keyup', event => {
            if (event.key === 'Shift') this.onShiftReleased();
        });
        this.element.addEventListener('blur', () => this.onShiftReleased());
    }

    keyDown(event) {
        if (event.ctrlKey || event.altKey || event.metaKey) return;
        const step = stepOf(event);
        if (step) {
            event.preventDefault();
            const from = {...this.cursor};
            this.moveCursor({x: clamp(from.x + step[0], FirstInterior, LastColumn),
                             y: clamp(from.y + step[1], FirstInterior, LastRow)});
            if (event.shiftKey) this.onShiftStep(from, {...this.cursor});
            return;
        }
        if (event.key === ' ' || event.key === 'Enter') {
            event.preventDefault();
            // Handled here, not by the page's keys (a paste waiting is placed the same way).
            event.stopPropagation();
            this.moveCursor(this.cursor);
            this.onApplyKey({...this.cursor}, event.shiftKey);
        }
    }

    moveCursor(to) {
        if (this.cursorShown && to.x === this.cursor.x && to.y === this.cursor.y) return;
        this.cursor = {...to};
        this.cursorShown = true;
        this.element.setAttribute('aria-activedescendant', this.cellElement(to.x, to.y).id);
        this.scrollToCell(to);
        this.onCursorMoved({...to});
    }

    // The page scrolls to keep the cursor's square in sight where the window is smaller than
    // the grid, a cell's width to spare.
    scrollToCell(cell) {
        const box = this.canvas.getBoundingClientRect();
        const size = CellSize * this.zoom * box.width / this.canvas.width;
        const left = box.left + (cell.x + 1) * size, top = box.top + (cell.y + 1) * size;
        const width = document.documentElement.clientWidth;
        const height = document.documentElement.clientHeight;
        const by = (start, room) => start - size < 0 ? start - size
            : start + 2 * size > room ? start + 2 * size - room : 0;
        const dx = by(left, width), dy = by(top, height);
        if (dx || dy) window.scrollBy(dx, dy);
    }

    // The whole picture: navy frame, olive field, every cell as it looks (the module's looks,
    // column by column), what an action would change framed in cyan, the selection framed in
    // cyan, and the cursor as a white outline.
    draw(looks, selection) {
        const context = this.context, z = this.zoom, size = CellSize * z;
        const width = this.canvas.width, height = this.canvas.height;
        context.fillStyle = FrameNavy;
        context.fillRect(0, 0, width, height);
        context.fillStyle = WallOlive;
        context.fillRect(size, size, width - 2 * size, height - 2 * size);
        for (let x = 0; x < Columns; ++x) {
            for (let y = 0; y < Rows; ++y) {
                const look = looks[x * Rows + y];
                if (look === Look.Wall) continue;
                const left = (x + 1) * size, top = (y + 1) * size;
                const open = look === Look.Floor || look === Look.CutOff ||
                             look === Look.PreviewFloor;
                context.fillStyle = open ? FloorBlack : WallOlive;
                context.fillRect(left, top, size, size);
                if (look === Look.CutOff) {
                    context.fillStyle = CutOffRed;
                    context.fillRect(left + z, top + z, size - 2 * z, size - 2 * z);
                } else if (look === Look.PreviewWall || look === Look.PreviewFloor) {
                    this.frame(left, top, size, size, OverlayCyan);
                }
            }
        }
        if (selection) {
            const [left, top, right, bottom] = selection;
            this.frame((left + 1) * size, (top + 1) * size, (right - left + 1) * size,
                       (bottom - top + 1) * size, OverlayCyan);
        }
        if (this.cursorShown) {
            this.frame((this.cursor.x + 1) * size, (this.cursor.y + 1) * size, size, size,
                       CursorWhite);
        }
    }

    // A frame one picture pixel wide just inside the rectangle.
    frame(left, top, width, height, colour) {
        const z = this.zoom, context = this.context;
        context.fillStyle = colour;
        context.fillRect(left, top, width, z);
        context.fillRect(left, top + height - z, width, z);
        context.fillRect(left, top, z, height);
        context.fillRect(left + width - z, top, z, height);
    }
}
