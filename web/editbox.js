// The editor page's message boxes and questions: a modal dialog of the page, answered with the
// keyboard or the pointer. Its lines are the desktop's box text.
export class MessageBox {
    constructor(dialog, words) {
        this.dialog = dialog;
        this.words = words;
        this.text = dialog.querySelector('.box-text');
        this.buttons = dialog.querySelector('.box-buttons');
    }

    isOpen() {
        return this.dialog.open;
    }

    // Resolves with the answer: true for Yes or OK, false for No or Esc.
    show(text, answers) {
        this.text.textContent = text;
        this.buttons.replaceChildren();
        return new Promise(resolve => {
            const close = answer => {
                this.dialog.oncancel = null;
                this.dialog.close();
                resolve(answer);
            };
            for (const [caption, answer] of answers) {
                const button = document.createElement('button');
                button.type = 'button';
                button.textContent = caption;
                button.dataset.answer = answer ? 'yes' : 'no';
                button.addEventListener('click', () => close(answer));
                this.buttons.append(button);
            }
            // Esc is No. (The dialog's close event comes a moment after it closed, when the
            // next box may be open already: it answers nothing.)
            this.dialog.oncancel = event => {
                event.preventDefault();
                close(false);
            };
            this.dialog.showModal();
            // The safe answer is the default: No where there is one.
            this.buttons.lastElementChild.focus();
        });
    }

    error(text) {
        return this.show(text, [[this.words.ok, true]]);
    }

    // A question answered Yes or No, No the default.
    ask(text) {
        return this.show(text, [[this.words.yes, true], [this.words.no, false]]);
    }
}
