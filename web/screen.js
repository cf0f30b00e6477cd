// The game's picture on a canvas: the pixels the WebAssembly build drew, 32-bit words
// 0xAARRGGBB, turned into the canvas's RGBA bytes. Only what changed is copied.
export class Screen {
    constructor(canvas, module) {
        this.module = module;
        this.width = module._PageCanvasWidth();
        this.height = module._PageCanvasHeight();
        canvas.width = this.width;
        canvas.height = this.height;
        this.context = canvas.getContext('2d', {alpha: false});
        this.image = this.context.createImageData(this.width, this.height);
        // The canvas's bytes as words: R, G, B, A in memory is 0xAABBGGRR on a little-endian
        // machine, as WebAssembly's memory always is. One store a pixel instead of four.
        this.words = new Uint32Array(this.image.data.buffer);
    }

    // Copies the area the game reports as changed since the last call.
    update() {
        const area = new Int32Array(this.module.HEAPU8.buffer, this.module._PageTakeChanged(), 4);
        const [left, top, width, height] = area;
        if (width <= 0 || height <= 0) return;
        const pixels = new Uint32Array(this.module.HEAPU8.buffer, this.module._PageCanvas(),
                                       this.width * this.height);
        const words = this.words;
        for (let y = top; y < top + height; ++y) {
            const end = y * this.width + left + width;
            for (let i = y * this.width + left; i < end; ++i) {
                const p = pixels[i];
                // Red and blue change places; green stays; opaque.
                words[i] = 0xff000000 | (p & 0xff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
            }
        }
        this.context.putImageData(this.image, 0, 0, left, top, width, height);
    }
}
