// Where the old screen goes on the page and how it is scaled there; the
// desktop window follows the same rule.
//
// The picture is the largest 4:3 rectangle that fits the space, in device
// pixels, centred. In whole-number mode it is the largest whole multiple of
// 640x480 that fits, or the 4:3 rectangle when not even 640x480 does.
//
// Scaling keeps every source pixel an even block with crisp edges ("sharp
// bilinear"): along an axis scaled by two or more, the screen is first
// enlarged by the largest whole factor, each pixel copied, and only the
// last, fractional step is filtered, which blends a thin seam between
// neighbouring blocks and leaves their insides exact. Along an axis scaled
// by less than two, each pixel of the picture takes the source pixel under
// its centre: blocks of one or two pixels (or, below one, some source lines
// left out), whose centres show the source colours exactly.
'use strict';

const DrillsPicture = (() => {
  // The picture's rectangle in a space of width x height device pixels,
  // for mode 'fit' or 'integer'.
  function rect(width, height, mode) {
    let w = 0;
    let h = 0;
    if (mode === 'integer') {
      const k = Math.min(Math.floor(width / 640), Math.floor(height / 480));
      if (k >= 1) {
        w = 640 * k;
        h = 480 * k;
      }
    }
    if (!w) {
      if (width * 3 <= height * 4) {
        w = width;
        h = Math.floor((3 * width) / 4);
      } else {
        h = height;
        w = Math.floor((4 * height) / 3);
      }
    }
    return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), width: w, height: h };
  }

  // The size of the first, unfiltered step along one axis.
  function wholeStep(source, target) {
    const scale = target / source;
    return scale >= 2 ? Math.floor(scale) * source : target;
  }

  // A function that draws `source` (a canvas) over the whole of `target`
  // (a canvas), scaled as above.
  function scaler() {
    const middle = document.createElement('canvas');
    const middleContext = middle.getContext('2d', { alpha: false });
    return (source, target) => {
      const context = target.getContext('2d', { alpha: false });
      const width = wholeStep(source.width, target.width);
      const height = wholeStep(source.height, target.height);
      context.imageSmoothingEnabled = false;
      if (width === target.width && height === target.height) {
        context.drawImage(source, 0, 0, source.width, source.height, 0, 0, width, height);
        return;
      }
      if (middle.width !== width || middle.height !== height) {
        middle.width = width;
        middle.height = height;
      }
      middleContext.imageSmoothingEnabled = false;
      middleContext.drawImage(source, 0, 0, source.width, source.height, 0, 0, width, height);
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = 'low';
      context.drawImage(middle, 0, 0, width, height, 0, 0, target.width, target.height);
    };
  }

  return { rect, scaler };
})();
