// Game controllers through the browser's Gamepad interface, with the desktop's mapping (the
// standard layout): the D-pad or the left stick past half way steps and turns as the number
// pad's 8, 2, 4 and 6, the shoulder buttons step sideways, Start pauses, A asks for a game when
// none runs, Back opens the menus and B closes them. A move held repeats as a held key does.
// The browser has no pad events beyond plugging: the pads are read every frame.
import {Command} from './keys.js';

// A held move repeats after this delay, then at this interval: the X server's defaults, which
// the desktop uses where it cannot read the keyboard's own (a page cannot).
const RepeatDelayMs = 660, RepeatIntervalMs = 40;
const StickHalfWay = 0.5;

// The standard layout's controls that move, and their commands.
const Moves = [
    {control: 'up', command: Command.StepForward},
    {control: 'down', command: Command.StepBack},
    {control: 'left', command: Command.TurnLeft},
    {control: 'right', command: Command.TurnRight},
    {control: 'leftShoulder', command: Command.StepLeft},
    {control: 'rightShoulder', command: Command.StepRight},
];
const Buttons = ['a', 'b', 'back', 'start'];

function pressed(pad, index) {
    const button = pad.buttons[index];
    return !!button && (button.pressed || button.value > 0.5);
}

// What a pad's controls are at this moment.
function readPad(pad) {
    const x = pad.axes[0] ?? 0, y = pad.axes[1] ?? 0;
    return {
        up: pressed(pad, 12) || y < -StickHalfWay,
        down: pressed(pad, 13) || y > StickHalfWay,
        left: pressed(pad, 14) || x < -StickHalfWay,
        right: pressed(pad, 15) || x > StickHalfWay,
        leftShoulder: pressed(pad, 4),
        rightShoulder: pressed(pad, 5),
        a: pressed(pad, 0),
        b: pressed(pad, 1),
        back: pressed(pad, 8),
        start: pressed(pad, 9),
    };
}

export class GamePads {
    // `to` receives command(c), game(), menu(), close() and unplugged().
    constructor(to) {
        this.to = to;
        this.known = new Map();  // pad index → {controls, repeats: Map control → next time}
        const frame = () => {
            this.poll(performance.now());
            requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
    }

    poll(now) {
        const pads = navigator.getGamepads ? [...navigator.getGamepads()] : [];
        const present = new Set();
        for (const pad of pads) {
            if (!pad || pad.connected === false) continue;
            present.add(pad.index);
            this.read(pad.index, readPad(pad), now);
        }
        for (const index of [...this.known.keys()]) {
            if (present.has(index)) continue;
            this.known.delete(index);
            this.to.unplugged();
        }
    }

    read(index, controls, now) {
        let known = this.known.get(index);
        if (!known) {
            // A pad seen for the first time: what it holds already counts from now on.
            known = {controls: {}, repeats: new Map()};
            this.known.set(index, known);
        }
        const before = known.controls;
        for (const {control, command} of Moves) {
            if (controls[control] && !before[control]) {
                known.repeats.set(control, now + RepeatDelayMs);
                this.to.command(command);
            } else if (!controls[control]) {
                known.repeats.delete(control);
            }
        }
        // Every repeat come due, each once, as the keyboard would have sent them by now.
        for (const {control, command} of Moves) {
            let next = known.repeats.get(control);
            if (next === undefined) continue;
            for (; next <= now; next += RepeatIntervalMs) this.to.command(command);
            known.repeats.set(control, next);
        }
        for (const button of Buttons) {
            if (!controls[button] || before[button]) continue;
            if (button === 'a') this.to.game();
            if (button === 'b') this.to.close();
            if (button === 'back') this.to.menu();
            if (button === 'start') this.to.command(Command.Pause);
        }
        known.controls = controls;
    }
}
