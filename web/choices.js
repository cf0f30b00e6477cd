// The player's choices kept in the browser's storage, as the desktop keeps them in its settings
// file: "Remember these settings" and the items that pause or mute by themselves always; the
// enemy speed, the view size, the map shown, the sound, its volume and the guide only while
// "Remember these settings" is ticked.
const ChoicesKey = 'mazegame.choices';
const Always = {keep: 'keep', holdHidden: 'hold-hidden', holdInactive: 'hold-inactive',
                muteBehind: 'mute-behind'};

export class Choices {
    constructor(page) {
        this.page = page;
        this.enemySpeed = null;
        this.viewSize = null;
        this.kept = {};
    }

    read() {
        try {
            const kept = JSON.parse(localStorage.getItem(ChoicesKey) ?? '{}');
            return kept && typeof kept === 'object' ? kept : {};
        } catch {
            return {};  // no storage, or not ours: the defaults
        }
    }

    // Once the game exists: the kept choices made as if chosen in the menus.
    restore() {
        const page = this.page, module = page.module;
        this.kept = this.read();
        for (const [key, command] of Object.entries(Always))
            if (typeof this.kept[key] === 'boolean')
                page.item(command).setAttribute('aria-checked', String(this.kept[key]));
        if (!this.kept.keep) return;
        const whole = (value, from, to) => Number.isInteger(value) && value >= from && value <= to;
        if (whole(this.kept.enemySpeed, 0, 5)) {
            this.enemySpeed = this.kept.enemySpeed;
            module._PageSetEnemySpeed(this.enemySpeed);
        }
        if (whole(this.kept.viewSize, 0, 6)) {
            this.viewSize = this.kept.viewSize;
            module._PageChooseViewSize(this.viewSize);
        }
        if (whole(this.kept.volume, 1, 4)) page.setVolume(this.kept.volume);
        if (this.kept.sound === true) page.setSound(true);
        if (this.kept.guide === true) page.setGuide(true);
    }

    // Whether the first game shows the map: the page shows it unless kept hidden.
    mapShown() {
        return !(this.kept.keep && this.kept.mapShown === false);
    }

    changed(command, value) {
        if (command === 'speed') this.enemySpeed = value;
        if (command === 'size') this.viewSize = value;
        const page = this.page;
        const stored = this.read();
        for (const [key, item] of Object.entries(Always)) stored[key] = page.checked(item);
        if (stored.keep) {
            Object.assign(stored, {
                mapShown: !page.module._PageMapHidden(),
                sound: page.checked('sound'),
                guide: page.checked('guide'),
                volume: Number(document.querySelector(
                    '#menubar [data-command="volume"][aria-checked="true"]').dataset.value),
            });
            if (this.enemySpeed !== null) stored.enemySpeed = this.enemySpeed;
            if (this.viewSize !== null) stored.viewSize = this.viewSize;
        }
        try {
            localStorage.setItem(ChoicesKey, JSON.stringify(stored));
        } catch {
            // No storage: the choices last as long as the page.
        }
    }
}
