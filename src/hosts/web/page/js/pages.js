import { download } from './download.js';

async function readImage(response) {
    const image = new Image();
    image.src = URL.createObjectURL(await response.blob());
    await image.decode().finally(() => URL.revokeObjectURL(image.src));
    return image;
}

// The sheets of pictures, held for the moment when the graphics context is lost. An image element
// is cheap to hold: it keeps the compressed file, and the browser may drop the pixels.
export class Pages {
    #images = [];

    get count() {
        return this.#images.length;
    }

    async load(path) {
        const image = await download(path, readImage);
        return this.#images.push(image) - 1;
    }

    upload(page, gl) {
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, this.#images[page]);
    }
}
