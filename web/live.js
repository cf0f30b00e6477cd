// What a screen reader is told: each message a line of its own in a polite live region, so
// that two told at once are both read. The region keeps the last few lines.
export class LiveRegion {
    constructor(element, kept = 5) {
        this.element = element;
        this.kept = kept;
    }

    say(words) {
        if (!words) return;
        const line = document.createElement('p');
        line.textContent = words;
        this.element.append(line);
        while (this.element.childElementCount > this.kept) this.element.firstElementChild.remove();
    }

    // The last thing said, or ''.
    get last() {
        return this.element.lastElementChild?.textContent ?? '';
    }
}
