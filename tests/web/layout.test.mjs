// The picture's rectangle for a space of W x H device pixels, in both modes:
// the rule the window host follows too, worked out by hand.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

const code = fs.readFileSync(new URL('../../hosts/web/picture.js', import.meta.url), 'utf8');
const DrillsPicture = vm.runInNewContext(`${code}; DrillsPicture`, {});

// [W, H, fit: x y w h, integer: x y w h]
const cases = [
  [640, 480, [0, 0, 640, 480], [0, 0, 640, 480]],
  [800, 600, [0, 0, 800, 600], [80, 60, 640, 480]],
  [1366, 768, [171, 0, 1024, 768], [363, 144, 640, 480]],
  [1920, 1080, [240, 0, 1440, 1080], [320, 60, 1280, 960]],
  [2560, 1440, [320, 0, 1920, 1440], [320, 0, 1920, 1440]],
  [3840, 2160, [480, 0, 2880, 2160], [640, 120, 2560, 1920]],
  [390, 844, [0, 276, 390, 292], [0, 276, 390, 292]],
  [844, 390, [162, 0, 520, 390], [162, 0, 520, 390]],
  [1001, 751, [0, 0, 1001, 750], [180, 135, 640, 480]],
  [1279, 959, [0, 0, 1278, 959], [319, 239, 640, 480]],
  [999, 1, [499, 0, 1, 1], [499, 0, 1, 1]],
  [641, 481, [0, 0, 641, 480], [0, 0, 640, 480]],
];

for (const [width, height, fit, integer] of cases) {
  test(`${width}x${height}`, () => {
    for (const [mode, [x, y, w, h]] of [['fit', fit], ['integer', integer]]) {
      assert.deepEqual({ ...DrillsPicture.rect(width, height, mode) }, { x, y, width: w, height: h }, mode);
    }
  });
}
