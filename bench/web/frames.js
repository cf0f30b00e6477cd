// Times the renderer on the benchmarks' three frame scenes in the page's WebAssembly build and
// posts the microseconds a frame of each to the measuring script.
import makeModule from './pictures-module.js';

const Rounds = 5000;

async function post(path, body) {
    const response = await fetch(path, {method: 'POST', body});
    if (!response.ok) throw new Error(`${path}: ${response.status}`);
}

async function run() {
    const module = await makeModule();
    module._PicturesMilliseconds();
    // Once untimed, so that the browser's optimising compiler has taken the renderer over.
    for (const scene of [0, 1, 2]) module._SceneMicroseconds(scene, Rounds);
    const sceneUs = [0, 1, 2].map(scene => module._SceneMicroseconds(scene, Rounds));
    await post('/times', JSON.stringify(sceneUs));
    document.getElementById('state').textContent = 'done';
}

run().catch(error => post('/failed', String(error.stack || error)));
