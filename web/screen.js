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
    }

    // Copies the area the game reports as changed since the last call.
    update() {
        const area = new Int32Array(this.module.HEAPU8.buffer, this.module._PageTakeChanged(), 4);
        const [left, top, width, height] = area;
        if (width <= 0 || height <= 0) return;
        const pixels = new Uint32Array(this.module.HEAPU8.buffer, this.module._PageCanvas(),
                                       this.width * this.height);
        const bytes = this.image.data;
        for (let y = top; y < top + height; ++y) {
            for (let x = left; x < left + width; ++x) {
                const p = pixels[y * this.width + x];
                const i = (y * this.width + x) * 4;
                bytes[i] = (p >>> 16) & 0xff;
                bytes[i + 1] = (p >>> 8) & 0xff;
                bytes[i + 2] = p & 0xff;
                bytes[i + 3] = 0xff;
            }
        }
        this.context.putImageData(this.image, 0, 0, left, top, width, height);
    }
}
