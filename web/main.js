// The game's page: the bundled first stage, played with the keys on the rules and pictures of
// the desktop game, compiled to WebAssembly.
import makeModule from './mazegame.js';
import {Screen} from './screen.js';

const FirstStage = 'maps/01-first-steps.wad';
const PlayerTickMs = 200;
const MapFileBytes = 613;

// Keys to the rules' actions: 0..5 step forward, back, left, right, turn left, turn right.
const Actions = new Map([
    ['ArrowUp', 0], ['ArrowDown', 1], [',', 2], ['.', 3], ['ArrowLeft', 4], ['ArrowRight', 5],
    ['Numpad8', 0], ['Numpad2', 1], ['Numpad1', 2], ['Numpad3', 3], ['Numpad4', 4], ['Numpad6', 5],
]);

async function loadMap(module, url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length < MapFileBytes) throw new Error(`${url} is not a map file`);
    module.HEAPU8.set(bytes.subarray(0, MapFileBytes), module._PageMapBytes());
}

function showCaption(module) {
    const caption = document.getElementById('caption');
    caption.textContent = `Quorvel [${module._PageVisits()}] -> [${module._PageFloorTotal()}]` +
        `  lives ${module._PageLives()}`;
}

async function start() {
    const module = await makeModule();
    const screen = new Screen(document.getElementById('window'), module);
    await loadMap(module, FirstStage);
    if (module._PageStartGame(Date.now() >>> 0, 1) !== 0) throw new Error('the maze cannot be played');
    screen.update();
    showCaption(module);
    // Since the page was opened: what its tests and the README's figure read.
    document.body.dataset.firstPictureMs = performance.now().toFixed(1);

    const status = document.getElementById('status');
    const tick = () => {
        module._PagePlayerTick();
        screen.update();
        showCaption(module);
        const message = module._PageTakeMessage();
        if (message) status.textContent = message === 1 ? 'Finished!' : 'You died.';
    };
    let enemyTimer = 0;
    const enemyTick = () => {
        module._PageEnemyTick();
        screen.update();
        showCaption(module);
        const message = module._PageTakeMessage();
        if (message) status.textContent = message === 1 ? 'Finished!' : 'You died.';
        enemyTimer = setTimeout(enemyTick, module._PageEnemyPeriod());
    };
    setInterval(tick, PlayerTickMs);
    enemyTimer = setTimeout(enemyTick, module._PageEnemyPeriod());

    document.addEventListener('keydown', event => {
        const action = Actions.get(event.code.startsWith('Numpad') ? event.code : event.key);
        if (action !== undefined) {
            module._PageQueueAction(action);
            screen.update();
            event.preventDefault();
        } else if (event.key === 'm' || event.key === 'M') {
            module._PageToggleMap();
            screen.update();
        }
    });
    document.getElementById('window').focus();
    return enemyTimer;
}

start().catch(error => {
    document.getElementById('status').textContent = `The game could not start: ${error.message}`;
});
