// Draws every picture case in the page's WebAssembly build and posts each window's pixels, as
// they lie in memory, to the test's server; then the times, then that it is done.
import makeModule from './pictures-module.js';

async function post(path, body) {
    const response = await fetch(path, {method: 'POST', body});
    if (!response.ok) throw new Error(`${path}: ${response.status}`);
}

// Opens the game's page in a frame: milliseconds from opening it to its first picture.
function openGamePage() {
    return new Promise((resolve, reject) => {
        const frame = document.createElement('iframe');
        frame.width = 960;
        frame.height = 720;
        frame.src = 'index.html';
        const started = performance.now();
        const poll = () => {
            const shown = frame.contentDocument?.body?.dataset.firstPictureMs;
            if (shown) return resolve(Number(shown));
            if (performance.now() - started > 30000) return reject(new Error('no first picture'));
            setTimeout(poll, 10);
        };
        document.body.append(frame);
        poll();
    });
}

async function run() {
    const module = await makeModule();
    const picturesMs = module._PicturesMilliseconds();
    const bytes = module._CanvasBytes();
    let frameUs = 0;
    const count = module._CaseCount();
    for (let i = 0; i < count; ++i) {
        const pointer = module._DrawCase(i);
        if (pointer === 0) throw new Error(`case ${i}: its maze cannot be played`);
        await post(`/case/${i}`, module.HEAPU8.slice(pointer, pointer + bytes));
        frameUs += module._RendererMicroseconds(2000);
    }
    const sceneUs = [0, 1, 2].map(scene => module._SceneMicroseconds(scene, 5000));
    const firstPictureMs = await openGamePage();
    await post('/times', JSON.stringify({picturesMs, frameUs: frameUs / count, sceneUs, firstPictureMs}));
    await post('/done', '');
    document.getElementById('state').textContent = 'done';
}

run().catch(error => post('/failed', String(error.stack || error)));
