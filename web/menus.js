// A menu bar of buttons, worked as a desktop's: F10 (or a pad's Back) opens the first menu,
// Left and Right move along the bar (About and Stages too), Up and Down through a menu, Right
// opens a submenu and Left closes it, Return or Space chooses, Esc closes one menu at a time.
// The mouse opens and chooses as usual. Choosing an item calls `choose(item)`; the caller
// ticks checkable items itself, as the rules decide.
export class MenuBar {
    constructor(bar, choose, leave) {
        this.bar = bar;
        this.choose = choose;
        this.leave = leave;  // focus goes back to the game
        this.tops = [...bar.querySelectorAll(':scope > .top > button')];
        this.tops.forEach((top, i) => top.tabIndex = i === 0 ? 0 : -1);
        bar.addEventListener('keydown', event => this.key(event));
        bar.addEventListener('click', event => {
            const item = event.target.closest('button');
            if (item) this.click(item);
        });
        bar.addEventListener('pointerover', event => {
            const item = event.target.closest('button');
            if (item && this.tops.includes(item) && this.open() && this.menuOf(item) &&
                this.menuOf(item).hidden) {
                this.openTop(item, false);
            }
        });
        document.addEventListener('pointerdown', event => {
            if (!bar.contains(event.target)) this.closeAll(false);
        });
    }

    // Whether a menu is open or the bar holds the focus.
    open() {
        return this.bar.contains(document.activeElement) ||
            [...this.bar.querySelectorAll('[role=menu]')].some(menu => !menu.hidden);
    }

    // The first menu opened, its first item focused.
    openFirst() {
        this.openTop(this.tops[0], true);
    }

    closeAll(giveBack = true) {
        for (const menu of this.bar.querySelectorAll('[role=menu]')) this.hide(menu);
        if (giveBack) this.leave();
    }

    // A key as the pad's controls give them while a menu is open.
    press(key) {
        const target = this.bar.contains(document.activeElement) ? document.activeElement
                                                                  : this.tops[0];
        this.key({key, target, preventDefault() {}, stopPropagation() {}});
    }

    menuOf(button) {
        const next = button.nextElementSibling;
        return next && next.getAttribute('role') === 'menu' ? next : null;
    }

    items(menu) {
        return [...menu.querySelectorAll(':scope > button, :scope > .sub > button')];
    }

    hide(menu) {
        menu.hidden = true;
        const opener = menu.previousElementSibling;
        if (opener) opener.setAttribute('aria-expanded', 'false');
    }

    show(menu, focusFirst) {
        menu.hidden = false;
        menu.previousElementSibling.setAttribute('aria-expanded', 'true');
        if (focusFirst) this.focusItem(this.items(menu)[0]);
    }

    focusItem(item) {
        if (item) item.focus();
    }

    topOf(element) {
        return this.tops.find(top => top.parentElement.contains(element));
    }

    openTop(top, focusFirst) {
        for (const menu of this.bar.querySelectorAll('[role=menu]')) this.hide(menu);
        this.tops.forEach(other => other.tabIndex = other === top ? 0 : -1);
        const menu = this.menuOf(top);
        if (menu) this.show(menu, focusFirst);
        if (!menu || !focusFirst) top.focus();
    }

    click(item) {
        if (this.tops.includes(item)) {
            const menu = this.menuOf(item);
            if (!menu) return this.activate(item);
            if (menu.hidden) this.openTop(item, false); else this.closeAll();
            return;
        }
        this.activate(item);
    }

    activate(item) {
        if (item.getAttribute('aria-disabled') === 'true') return;
        const submenu = this.menuOf(item);
        if (submenu) {
            this.show(submenu, true);
            return;
        }
        this.closeAll();
        this.choose(item);
    }

    // Along the bar by `step`, the neighbour's menu opened when one was.
    moveAlongBar(from, step) {
        const at = this.tops.indexOf(this.topOf(from));
        const next = this.tops[(at + step + this.tops.length) % this.tops.length];
        this.openTop(next, !!this.menuOf(next));
    }

    key(event) {
        const item = event.target.closest ? event.target.closest('button') : null;
        if (!item || !this.bar.contains(item)) return;
        const onBar = this.tops.includes(item);
        const menu = onBar ? null : item.parentElement.closest('[role=menu]');
        const handled = () => {
            event.preventDefault();
            event.stopPropagation();
        };
        switch (event.key) {
            case 'ArrowLeft':
            case 'ArrowRight': {
                handled();
                const right = event.key === 'ArrowRight';
                if (!onBar && right && this.menuOf(item)) return this.show(this.menuOf(item), true);
                // In a submenu, Left closes it.
                const outer = menu && menu.parentElement.closest('[role=menu]');
                if (!right && outer) {
                    this.hide(menu);
                    return menu.previousElementSibling.focus();
                }
                return this.moveAlongBar(item, right ? 1 : -1);
            }
            case 'ArrowDown':
            case 'ArrowUp': {
                handled();
                if (onBar) {
                    const own = this.menuOf(item);
                    if (own) return this.show(own, true);
                    if (event.key === 'ArrowDown') return this.activate(item);
                    return;
                }
                const items = this.items(menu);
                const at = items.indexOf(item) + (event.key === 'ArrowDown' ? 1 : -1);
                return this.focusItem(items[(at + items.length) % items.length]);
            }
            case 'Home':
            case 'End':
                if (menu) {
                    handled();
                    const items = this.items(menu);
                    this.focusItem(event.key === 'Home' ? items[0] : items[items.length - 1]);
                }
                return;
            case 'Enter':
            case ' ':
                handled();
                if (onBar && this.menuOf(item)) return this.show(this.menuOf(item), true);
                return this.activate(item);
            case 'Escape':
            case 'F10':
                handled();
                if (menu && event.key === 'Escape') {
                    this.hide(menu);
                    const opener = menu.previousElementSibling;
                    // Out of the bar's own menu the bar item keeps the focus; Esc again leaves.
                    return opener.focus();
                }
                return this.closeAll();
            case 'Tab':
                this.closeAll(false);
                return;
            default:
                return;
        }
    }
}
