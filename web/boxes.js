// The game's boxes, one at a time as the desktop's modal boxes: a message with OK, or a question
// with Yes and No. While one is open the keys go to it and the game's timers go on. Each call
// waits for the boxes before it; the result is the answer.
export class Boxes {
    constructor(dialog, live) {
        this.dialog = dialog;
        this.live = live;
        this.text = dialog.querySelector('#box-text');
        this.queue = Promise.resolve();
    }

    // Whether a box is open.
    get open() {
        return this.dialog.open;
    }

    message(text) {
        return this.show(text, false);
    }

    // True for Yes; Return answers Yes.
    ask(text) {
        return this.show(text, true);
    }

    // Settles once the boxes asked for so far have closed; what follows may ask for more.
    closed() {
        return this.queue;
    }

    // Runs `call` once the boxes asked for so far have closed, before any asked for later.
    after(call) {
        const run = this.queue.then(call);
        this.queue = run.catch(() => {});  // one failed call leaves the next boxes working
        return run;
    }

    show(text, question) {
        return this.after(() => new Promise(resolve => {
            this.text.textContent = text;
            this.dialog.querySelector('#box-yes').hidden = !question;
            this.dialog.querySelector('#box-no').hidden = !question;
            this.dialog.querySelector('#box-ok').hidden = question;
            this.dialog.returnValue = '';
            const focused = document.activeElement;
            this.dialog.addEventListener('close', () => {
                if (focused && focused.isConnected) focused.focus();
                resolve(question ? this.dialog.returnValue === 'yes' : true);
            }, {once: true});
            this.dialog.showModal();
            this.dialog.querySelector(question ? '#box-yes' : '#box-ok').focus();
            this.live.say(text);
        }));
    }
}
