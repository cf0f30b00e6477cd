// The game's page: the desktop game's session, rules, pictures and sound compiled to
// WebAssembly, shown on a canvas with the desktop's menus, caption, lives, boxes and keys.
// A link whose fragment holds a maze (#maze=…) plays that maze; otherwise the first stage.
import makeModule from './mazegame.js';
import {Boxes} from './boxes.js';
import {Choices} from './choices.js';
import {Command, keyMeaning} from './keys.js';
import {LiveRegion} from './live.js';
import {MenuBar} from './menus.js';
import {GamePads} from './pads.js';
import {Screen} from './screen.js';
import {PageAudio} from './sound.js';
import {Stages} from './stages.js';
import {AboutText, describeView, lifeLost, mapRefused, mapUnread} from './words.js';

const StartMap = 'map02.wad';
const MapFileBytes = 613;
const LivesBarTop = 192, ViewMargin = 16;

// The game's events (web/game/PageEvents.h).
const Event = {
    Counts: 1, Held: 2, Lives: 3, Message: 4, StartWanted: 5, OpenWanted: 6, MenuWanted: 7,
    FinishBoxClosed: 8, MapHidden: 9, ViewPlaced: 10, StageFinished: 11, EnemyPeriod: 12,
};
// The session's events (SessionEvent) that may hold the game.
const Happening = {Hidden: 0, Inactive: 1, PadUnplugged: 2};

const $ = selector => document.querySelector(selector);

class Page {
    constructor(module) {
        this.module = module;
        module._PageOpen(Date.now() >>> 0);
        this.screen = new Screen($('#canvas'), module);
        this.live = new LiveRegion($('#live'));
        this.boxes = new Boxes($('#box'), this.live);
        this.menus = new MenuBar($('#menubar'), item => this.choose(item), () => $('#canvas').focus({preventScroll: true}));
        this.audio = new PageAudio(module);
        this.text = {
            in: words => {
                const bytes = new TextEncoder().encode(words);
                module.HEAPU8.set(bytes, module._PageText(bytes.length));
            },
            out: () => module.UTF8ToString(module._PageTextOut()),
        };
        this.stages = new Stages(module, this.text, $('#stages'), this.boxes,
                                 (index, name) => this.playStage(index, name));
        this.caption = 'Quorvel!';
        this.shownCaption = this.caption;
        this.held = false;
        this.lives = 5;
        this.finishNote = '';
        this.timeout = 0;
        this.choices = new Choices(this);
    }

    // Runs `call` on the game, then what it told and drew, and the clock's next turn.
    act(call) {
        const result = call ? call() : undefined;
        this.pump();
        return result;
    }

    pump() {
        clearTimeout(this.timeout);
        const wait = this.module._PageAdvance(performance.now());
        this.takeEvents();
        this.screen.update();
        if (wait >= 0) this.timeout = setTimeout(() => this.pump(), wait);
    }

    takeEvents() {
        const module = this.module;
        const pointer = module._PageTakeEvents();
        const count = module._PageEventCount();
        const events = new Int32Array(module.HEAPU8.buffer, pointer, count * 5).slice();
        for (let i = 0; i < count; ++i) this.told(...events.subarray(i * 5, i * 5 + 5));
    }

    told(kind, a, b, c, d) {
        switch (kind) {
            case Event.Counts:
                this.caption = `[${a}] -> [${b}]`;
                return this.showCaption();
            case Event.Held:
                this.held = a !== 0;
                $('#held').hidden = !this.held;
                return this.showCaption();
            case Event.Lives: {
                const bar = $('#lives');
                if (a < this.lives) this.live.say(lifeLost(a));
                this.lives = a;
                bar.hidden = !b;
                bar.value = Math.max(0, Math.min(5, a));
                return;
            }
            case Event.Message:
                if (a === 1) this.boxes.message('Finished!' + this.finishNote);
                else this.boxes.message('You died');
                this.finishNote = '';
                return;
            case Event.StartWanted:
                return this.playFile(StartMap);
            case Event.OpenWanted:
                return $('#map-file').click();
            case Event.MenuWanted:
                return this.menus.openFirst();
            case Event.FinishBoxClosed:
                return this.boxes.closed().then(() => this.stages.afterFinishBox());
            case Event.MapHidden:
                return this.item('hide-map').setAttribute('aria-checked', String(a !== 0));
            case Event.ViewPlaced:
                return this.placeView(a, b, c, d);
            case Event.StageFinished:
                this.finishNote = this.stages.finish(a, b, c);
                return;
            default:
                return;
        }
    }

    // The caption as the desktop's: the counts, then the pause mark; each new one is told.
    showCaption() {
        const title = this.caption + (this.held ? ' [paused]' : '');
        if (title === this.shownCaption) return;
        this.shownCaption = title;
        document.title = title;
        $('#caption').textContent = title;
        this.live.say(title);
    }

    // The held mark covers the view; the lives bar sits under the map, as on the desktop.
    placeView(left, top, width, height) {
        const held = $('#held');
        Object.assign(held.style, {left: `${left}px`, top: `${top}px`, width: `${width}px`,
                                   height: `${height}px`,
                                   fontSize: `${Math.max(12, Math.min(48, Math.floor(width / 8)))}px`});
        const lives = $('#lives');
        Object.assign(lives.style, {left: `${left + width + ViewMargin}px`, top: `${LivesBarTop}px`});
    }

    item(command) {
        return $(`#menubar [data-command="${command}"]`);
    }

    command(command) {
        this.act(() => this.module._PageCommand(command));
    }

    // A map's bytes played, as a stage or not; a map the game cannot play is refused in a box
    // and the game in progress goes on.
    playBytes(bytes, name, stage = -1) {
        if (bytes.length < MapFileBytes) {
            this.boxes.message(mapUnread(name, bytes.length));
            return false;
        }
        this.module.HEAPU8.set(bytes.subarray(0, MapFileBytes), this.module._PageMapBytes());
        this.text.in(name);
        if (this.act(() => this.module._PagePlay(stage)) !== 0) {
            this.boxes.message(mapRefused(name, this.text.out()));
            return false;
        }
        return true;
    }

    async fetchMap(name) {
        const response = await fetch(`maps/${name}`);
        if (!response.ok) throw new Error(`maps/${name}: ${response.status}`);
        return new Uint8Array(await response.arrayBuffer());
    }

    async playFile(name, stage = -1) {
        try {
            return this.playBytes(await this.fetchMap(name), name, stage);
        } catch (error) {
            this.boxes.message(`${name}: ${error.message}`);
            return false;
        }
    }

    playStage(index, name) {
        return this.playFile(name, index);
    }

    // The maze of the page's address, when it holds one: played, or the reason it cannot be.
    playLink() {
        const address = location.hash;
        const notice = $('#notice');
        notice.hidden = true;
        if (!address || address === '#') return false;
        this.text.in(address);
        if (this.module._PageReadLink() === 0 && this.act(() => this.module._PagePlay(-1)) === 0)
            return true;
        notice.textContent = `${this.text.out()} The first stage is played instead.`;
        notice.hidden = false;
        this.live.say(notice.textContent);
        return false;
    }

    // The link's maze, else the first stage.
    async playAddress() {
        if (this.playLink()) return;
        const first = this.stages.names[0];
        await this.playFile(first ?? StartMap, first ? 0 : -1);
    }

    // A menu item chosen; checkable items are ticked by what they turn on or off.
    choose(item) {
        const value = Number(item.dataset.value);
        const checked = item.getAttribute('aria-checked') === 'true';
        switch (item.dataset.command) {
            case 'open': return this.command(Command.Open);
            case 'start': return this.command(Command.Start);
            case 'hide-map': this.act(() => this.module._PageToggleMap()); break;
            case 'speed': this.act(() => this.module._PageSetEnemySpeed(value)); break;
            case 'size': this.act(() => this.module._PageChooseViewSize(value)); break;
            case 'keep':
            case 'hold-hidden':
            case 'hold-inactive':
            case 'mute-behind':
                item.setAttribute('aria-checked', String(!checked));
                break;
            case 'sound': return this.setSound(!checked);
            case 'guide': return this.setGuide(!checked);
            case 'volume': this.setVolume(value); break;
            case 'about': return this.boxes.message(AboutText(this.module.UTF8ToString(this.module._PageVersion())));
            case 'stage': return this.stages.choose(value);
            default: return;
        }
        this.choices.changed(item.dataset.command, value);
    }

    setSound(on) {
        this.item('sound').setAttribute('aria-checked', String(on));
        this.module._PageSetSound(on ? 1 : 0);
        if (on) this.audio.want();
        this.choices.changed('sound');
    }

    setGuide(on) {
        this.item('guide').setAttribute('aria-checked', String(on));
        this.module._PageSetGuide(on ? 1 : 0);
        if (on) this.audio.want();
        this.choices.changed('guide');
    }

    setVolume(step) {
        for (const other of document.querySelectorAll('#menubar [data-command="volume"]'))
            other.setAttribute('aria-checked', String(Number(other.dataset.value) === step));
        this.module._PageSetVolume(step);
    }

    checked(command) {
        return this.item(command).getAttribute('aria-checked') === 'true';
    }

    // The page hidden or behind another window: the session holds the game by the player's
    // rules, and the sound may be muted.
    followVisibility() {
        const hidden = document.visibilityState === 'hidden';
        const behind = hidden || !document.hasFocus();
        this.module._PageHoldWhen(this.checked('hold-hidden') ? 1 : 0,
                                  this.checked('hold-inactive') ? 1 : 0);
        if (hidden) this.act(() => this.module._PageHappened(Happening.Hidden));
        else if (behind) this.act(() => this.module._PageHappened(Happening.Inactive));
        this.module._PageSetMuted(behind && this.checked('mute-behind') ? 1 : 0);
    }

    key(event) {
        if (this.boxes.open || $('#menubar').contains(event.target) ||
            event.target instanceof HTMLInputElement)
            return;
        const meaning = keyMeaning(event);
        if (!meaning) return;
        event.preventDefault();
        if (meaning.command !== undefined) return this.command(meaning.command);
        if (meaning.action === 'menu') return this.menus.openFirst();
        if (meaning.action === 'sound') return this.setSound(!this.checked('sound'));
        if (meaning.action === 'describe') {
            const module = this.module;
            const reading = new Int32Array(module.HEAPU8.buffer, module._PageViewReading(), 12);
            this.live.say(describeView([...reading], module._PageLives()));
        }
    }

    // The pad's controls: in an open menu they work the menu, as the desktop's do.
    padTarget() {
        const menus = this.menus;
        const moves = {[Command.StepForward]: 'ArrowUp', [Command.StepBack]: 'ArrowDown',
                       [Command.TurnLeft]: 'ArrowLeft', [Command.TurnRight]: 'ArrowRight'};
        return {
            command: command => {
                if (this.boxes.open) {
                    if (command === Command.Pause) return;
                    return;
                }
                if (menus.open()) {
                    if (moves[command]) return menus.press(moves[command]);
                    if (command !== Command.Pause) return;
                    menus.closeAll();  // Start leaves the menus for the game it resumes
                }
                this.command(command);
            },
            game: () => {
                if (this.boxes.open) return $('#box').querySelector('button:not([hidden])').click();
                if (menus.open()) return menus.press('Enter');
                this.command(Command.GameIfNone);
            },
            menu: () => {
                if (this.boxes.open) return;
                if (menus.open()) return menus.closeAll();
                this.command(Command.Menu);
            },
            close: () => {
                if (this.boxes.open) return $('#box').close('no');
                if (menus.open()) menus.closeAll();
            },
            unplugged: () => this.act(() => this.module._PageHappened(Happening.PadUnplugged)),
        };
    }

    async start() {
        this.choices.restore();
        if (this.choices.mapShown()) this.module._PageToggleMap();
        await this.stages.load();
        await this.playAddress();
        this.act();
        // Since the page was opened: what its tests and the README's figure read.
        document.body.dataset.firstPictureMs = performance.now().toFixed(1);

        document.addEventListener('keydown', event => this.key(event));
        document.addEventListener('visibilitychange', () => this.followVisibility());
        window.addEventListener('blur', () => this.followVisibility());
        window.addEventListener('focus', () => this.followVisibility());
        window.addEventListener('hashchange', () => this.playAddress());
        const playChosen = async file => {
            if (!file) return;
            let bytes;
            try {
                bytes = new Uint8Array(await file.slice(0, MapFileBytes).arrayBuffer());
            } catch (error) {
                return this.boxes.message(`Cannot read the map file\n${file.name}\n\n${error.message}`);
            }
            this.playBytes(bytes, file.name);
        };
        $('#map-file').addEventListener('change', event => {
            const file = event.target.files[0];
            event.target.value = '';
            playChosen(file);
        });
        // A map file dropped on the page is played as Open map… plays it.
        document.addEventListener('dragover', event => {
            if (event.dataTransfer.types.includes('Files')) event.preventDefault();
        });
        document.addEventListener('drop', event => {
            if (!event.dataTransfer.files.length) return;
            event.preventDefault();
            playChosen(event.dataTransfer.files[0]);
        });
        this.followVisibility();
        new GamePads(this.padTarget());
        $('#canvas').focus({preventScroll: true});
    }
}

async function start() {
    const page = new Page(await makeModule());
    window.mazePage = page;  // for the browser tests
    await page.start();
}

start().catch(error => {
    const notice = $('#notice');
    notice.textContent = `The game could not start: ${error.message}`;
    notice.hidden = false;
});
