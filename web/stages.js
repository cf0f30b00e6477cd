// The stages: the bundled maps in file-name order, each played from the Stages menu, its best
// result kept in the browser's storage by the desktop's record rules (the game's own), and the
// next one offered once a stage is finished.
const RecordsKey = 'mazegame.records';

// A stage's title from its file name, as the desktop words it: "01-first-steps.wad" is
// "01 First steps", "map02.wad" is "Map 2".
export function stageTitle(fileName) {
    let words = fileName.replace(/\.wad$/, '').replace(/[-_]/g, ' ');
    const first = words.search(/[^0-9 ]/);
    if (first >= 0) words = words.slice(0, first) + words[first].toUpperCase() + words.slice(first + 1);
    // Two letters or more, then digits, a word each: a space between, the leading zeros gone.
    words = words.replace(/\b(\p{L}{2,})0*(\d+)\b/gu, '$1 $2');
    return words.replace(/\s+/g, ' ').trim();
}

export class Stages {
    constructor(module, text, menu, boxes, play) {
        this.module = module;
        this.text = text;  // {in(string), out()}: texts to and from the game
        this.menu = menu;
        this.boxes = boxes;
        this.play = play;  // play(index, fileName): a stage's game
        this.names = [];
        this.finished = null;
        this.toldUnkept = false;
        this.text.in(this.stored());
        this.refused = this.module._PageRecordsRead() !== 0;
    }

    async load() {
        const response = await fetch('maps/index.txt');
        if (!response.ok) throw new Error(`maps/index.txt: ${response.status}`);
        this.names = (await response.text()).split('\n').filter(name => name.endsWith('.wad'));
        this.fill();
    }

    stored() {
        try {
            return localStorage.getItem(RecordsKey) ?? '';
        } catch {
            return '';
        }
    }

    recordOf(name) {
        this.text.in(name);
        return this.module.UTF8ToString(this.module._PageRecordText());
    }

    fill() {
        this.menu.replaceChildren();
        this.names.forEach((name, index) => {
            const item = document.createElement('button');
            item.type = 'button';
            item.setAttribute('role', 'menuitem');
            item.dataset.command = 'stage';
            item.dataset.value = index;
            const title = document.createElement('span');
            title.textContent = stageTitle(name);
            item.append(title);
            const record = this.recordOf(name);
            if (record) {
                const kept = document.createElement('span');
                kept.className = 'record';
                kept.textContent = record;
                item.append(' ', kept);
            }
            this.menu.append(item);
        });
        if (!this.names.length) {
            const none = document.createElement('button');
            none.type = 'button';
            none.setAttribute('role', 'menuitem');
            none.setAttribute('aria-disabled', 'true');
            none.textContent = 'No stage maps found';
            this.menu.append(none);
        }
    }

    choose(index) {
        if (index >= 0 && index < this.names.length) this.play(index, this.names[index]);
    }

    // A stage was finished: its result kept when it beats the record, the menu shown anew.
    // What the finish box adds: a word when the record could not be stored, once.
    finish(stage, tenths, lives) {
        this.finished = stage;
        const today = new Date();
        this.text.in(this.names[stage]);
        if (!this.module._PageRecordsOffer(tenths, lives, today.getFullYear(), today.getMonth() + 1,
                                           today.getDate()))
            return '';
        let kept = !this.refused;
        if (kept) {
            try {
                this.text.in(this.stored());
                localStorage.setItem(RecordsKey, this.module.UTF8ToString(this.module._PageRecordsTextOver()));
            } catch {
                kept = false;
            }
        }
        this.fill();
        if (kept || this.toldUnkept) return '';
        this.toldUnkept = true;
        return '\n\nThe record cannot be kept in the browser\'s storage. It is remembered until the page closes.';
    }

    // After the finish box: the next stage offered, or the end of them all told.
    async afterFinishBox() {
        const finished = this.finished;
        this.finished = null;
        if (finished === null) return;
        const next = finished + 1;
        if (next < this.names.length) {
            if (await this.boxes.ask(`Go on to the next stage, “${stageTitle(this.names[next])}”?`))
                this.choose(next);
            return;
        }
        await this.boxes.message('Every stage is finished. Total of your best times: ' +
                                 this.module.UTF8ToString(this.module._PageRecordsTotal()));
    }
}
