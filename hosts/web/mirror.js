// The screen's text for screen readers. At each wait for a key the rows
// whose text changed since the last announcement go into a live region,
// without the box-drawing and block characters that draw frames and fill
// colour; while the student edits an entry nothing is said, and the entry
// is said with what follows it when it is judged. "Read the screen" puts
// every row into a region that can be read at leisure.
'use strict';

const DrillsMirror = (() => {
  // U+2500-U+259F: box drawing and block elements.
  const drawing = /[\u2500-\u259f]/g;

  // A row's text as a screen reader should say it.
  function spoken(row) {
    return row.replace(drawing, ' ').replace(/\s+/g, ' ').trim();
  }

  function rowsOf(text) {
    const rows = text.split('\n');
    if (rows[rows.length - 1] === '') rows.pop();
    return rows;
  }

  // Rows of `text` that differ from `before` (null: all of them), as said.
  function changedRows(before, text) {
    const rows = rowsOf(text);
    const old = before ? rowsOf(before) : [];
    return rows.filter((row, i) => row !== old[i]).map(spoken).filter((row) => row !== '');
  }

  // `log`: the live region; `maxEntries` keeps its length bounded.
  function create(log, maxEntries = 30) {
    let said = null;  // the screen's text at the last announcement
    let latest = '';

    // The program waits for a key with `text` on the screen and the cursor
    // on `cursorRow`; `editing` when the last key was one of an entry's
    // keys rather than the Enter that hands it in.
    function waiting(text, cursorRow, editing) {
      latest = text;
      const rows = rowsOf(text);
      const old = said ? rowsOf(said) : [];
      const changed = rows.map((row, i) => row !== old[i]);
      if (editing && said && changed.every((different, i) => !different || i === cursorRow - 1)) return;
      const lines = changedRows(said, text);
      said = text;
      if (!lines.length) return;
      const entry = document.createElement('div');
      for (const line of lines) {
        const p = document.createElement('p');
        p.textContent = line;
        entry.append(p);
      }
      log.append(entry);
      while (log.childElementCount > maxEntries) log.firstElementChild.remove();
    }

    // Every row of the screen as it stands, blank rows included.
    function screenRows() {
      return rowsOf(latest).map(spoken);
    }

    return { waiting, screenRows };
  }

  return { create, spoken, changedRows };
})();
