// Typing without a hardware keyboard. On a touch screen (or after a tap on
// the picture) the drill's focus is a visually hidden text field, which
// brings up the device's own keyboard; what it types, composed text
// included, goes to the program as key presses. Letters go as the keys
// that type them, unshifted unless the key bar's Shift was pressed, so the
// console's Caps Lock decides their case as it does for a keyboard. The key
// bar gives the keys phone keyboards lack or hide.
'use strict';

const DrillsTouch = (() => {
  // `pushKey` hands a key to the program; `onTouchMode` is told when the
  // page switches to the text field.
  function create({ field, keyBar, stage, pushKey, onTouchMode }) {
    const shiftButton = keyBar.querySelector('[data-key="Shift"]');
    const capsButton = keyBar.querySelector('[data-key="CapsLock"]');
    let touchMode = false;
    let shiftOnce = false;

    function setShift(on) {
      shiftOnce = on;
      shiftButton.setAttribute('aria-pressed', String(on));
    }

    function press(key) {
      pushKey({ key, shift: shiftOnce });
      setShift(false);
    }

    function typeText(text) {
      for (const c of text) {
        if (c === '\n' || c === '\r') press('Enter');
        else if (/^\p{L}$/u.test(c)) press(shiftOnce ? c.toUpperCase() : c.toLowerCase());
        else press(c);
      }
    }

    function enterTouchMode() {
      if (touchMode) return;
      touchMode = true;
      document.body.classList.add('touch');
      keyBar.hidden = false;
      onTouchMode();
    }

    field.addEventListener('input', (event) => {
      if (event.isComposing) return;  // the composed text comes at its end
      if (event.inputType === 'deleteContentBackward') press('Backspace');
      else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') press('Enter');
      else if (event.data) typeText(event.data);
      field.value = '';
    });
    field.addEventListener('compositionend', (event) => {
      if (event.data) typeText(event.data);
      field.value = '';
    });

    // The bar's buttons keep the focus in the field, so that the device's
    // keyboard stays up; they work from a keyboard too.
    keyBar.addEventListener('pointerdown', (event) => {
      if (event.target.closest('button') && touchMode) event.preventDefault();
    });
    keyBar.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (!button) return;
      if (button === shiftButton) setShift(!shiftOnce);
      else press(button.dataset.key);
      if (touchMode) field.focus({ preventScroll: true });
    });

    stage.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch' || event.pointerType === 'pen') enterTouchMode();
    });
    if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) enterTouchMode();

    return {
      showCapsLock: (on) => capsButton.setAttribute('aria-pressed', String(on)),
    };
  }

  return { create };
})();
