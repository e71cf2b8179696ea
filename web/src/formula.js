// The formula row: one line of token cells, each a whole number of character columns wide,
// with the caret, scrolled in whole columns. A finger drags the line past the drag threshold
// and throws it on release; the throw slows by the theme's deceleration and ends on a column.
// A tap on a cell places the caret where the core's geometry says.
'use strict';

const CARET_INSERT = '\u258F';
const CARET_REPLACE = '_';
const columnsOf = (text) => [...text].length;

class FormulaRow {
  constructor(core, session, elements) {
    this.core = core;
    this.geometry = core.geometry;
    this.scrolling = core.geometry.scrolling;
    this.session = session;
    this.view = elements.view;
    this.cells = elements.cells;
    this.caret = elements.caret;
    this.c = 1;
    this.viewWidth = 0;
    this.scroll = 0;
    this.offsets = [0];
    this.shown = [];
    this.touch = null;
    this.animation = 0;
    this.wire();
  }

  // The column width (CSS px) and the line's inner width, measured when the size changes.
  setMetrics(c, viewWidth) {
    const changed = c !== this.c;
    this.c = c;
    this.viewWidth = viewWidth;
    if (changed) this.shown.forEach((cell, i) => { this.cells.children[i].style.width = cell.columns * c + 'px'; });
  }

  render(snapshot) {
    this.renderCells(snapshot.cells);
    this.data = snapshot.cells;
    const caretShown = snapshot.caretShown;
    this.caret.hidden = !caretShown;
    if (caretShown) {
      const glyph = snapshot.insertMode ? CARET_INSERT : CARET_REPLACE;
      if (this.caret.textContent !== glyph) this.caret.textContent = glyph;
      this.caret.style.transform = `translateX(${this.x(snapshot.caret)}px)`;
    }
    const focus = snapshot.callout ? snapshot.errorIndex : snapshot.caret;
    // The line's width is known after the first layout (a ResizeObserver reports it).
    if (!this.touch && !this.animation && this.viewWidth > 0) this.scrollToCell(focus);
  }

  // Only the cells whose text or look changed are touched.
  renderCells(cells) {
    const spans = this.cells.children;
    let x = 0;
    this.offsets = [0];
    cells.forEach((cell, i) => {
      const old = this.shown[i];
      // The caret is the row's last child, after the cells.
      let span = old ? spans[i] : null;
      if (!span) {
        span = document.createElement('span');
        span.className = 'cell';
        span.dataset.index = i;
        this.cells.insertBefore(span, this.caret);
      }
      const columns = columnsOf(cell.text);
      if (!old || old.text !== cell.text) span.textContent = cell.text;
      if (!old || old.columns !== columns) span.style.width = columns * this.c + 'px';
      if (!old || old.color !== cell.color) span.style.color = `var(--${cell.color})`;
      if (!old || old.face !== cell.face) span.dataset.face = cell.face;
      this.shown[i] = { text: cell.text, columns, color: cell.color, face: cell.face };
      x += columns;
      this.offsets.push(x);
    });
    while (this.shown.length > cells.length) {
      this.shown.pop();
      spans[this.shown.length].remove();
    }
  }

  // The left edge of cell index (the end of the line past the last cell).
  x(index) { return this.offsets[Math.min(index, this.offsets.length - 1)] * this.c; }
  // The line is one column longer than its cells: the caret's place at the end.
  maxScroll() { return Math.max(0, this.x(this.offsets.length) + this.c - this.viewWidth); }

  scrollToCell(index) {
    const last = this.offsets.length - 1;
    const x = this.x(index);
    const w = index < last ? this.x(index + 1) - x : this.c;
    const to = this.geometry.scrollTarget(x, w, this.scroll, this.viewWidth, Math.round(this.c), this.maxScroll());
    if (to !== null) this.setScroll(this.clamp(to));
    else if (this.scroll > this.maxScroll()) this.setScroll(this.maxScroll());
  }

  setScroll(position) {
    this.scroll = position;
    this.cells.style.transform = `translateX(${-position}px)`;
  }

  clamp(position) { return Math.max(0, Math.min(position, this.maxScroll())); }
  snap(position) { return this.geometry.snapToColumn(position, Math.round(this.c), this.maxScroll()); }

  wire() {
    this.view.addEventListener('pointerdown', (e) => {
      if (this.touch) return;
      this.stopThrow();
      this.view.setPointerCapture(e.pointerId);
      this.touch = { id: e.pointerId, x0: e.clientX, from: this.scroll, dragging: false, samples: [[e.timeStamp, e.clientX]] };
    });
    this.view.addEventListener('pointermove', (e) => {
      const t = this.touch;
      if (!t || t.id !== e.pointerId) return;
      t.samples.push([e.timeStamp, e.clientX]);
      while (t.samples.length > 2 && t.samples[t.samples.length - 1][0] - t.samples[0][0] > 200) t.samples.shift();
      const dx = e.clientX - t.x0;
      if (!t.dragging) {
        if (Math.abs(dx) <= this.scrolling.dragThreshold) return;
        // The drag starts here, so the line does not jump by the threshold.
        t.dragging = true;
        t.x0 = e.clientX;
        t.from = this.scroll;
        return;
      }
      this.setScroll(this.clamp(t.from - dx));
    });
    this.view.addEventListener('pointerup', (e) => {
      const t = this.touch;
      if (!t || t.id !== e.pointerId) return;
      this.touch = null;
      t.samples.push([e.timeStamp, e.clientX]);
      if (t.dragging) this.throwWith(-this.velocity(t.samples));
      else this.tap(e);
    });
    this.view.addEventListener('pointercancel', () => {
      if (this.touch && this.touch.dragging) this.setScroll(this.snap(this.scroll));
      this.touch = null;
    });
  }

  // px/ms over the last 100 ms of the touch, within the largest throw.
  velocity(samples) {
    const [t1, x1] = samples[samples.length - 1];
    for (const [t0, x0] of samples) {
      const dt = t1 - t0;
      if (dt > 0 && dt <= 100) {
        const v = (x1 - x0) / dt;
        const max = this.scrolling.maxThrowVelocity;
        return Math.max(-max, Math.min(max, v));
      }
    }
    return 0;
  }

  // The free throw's exponential decay, cut short at an end of the line, ending on a column.
  throwWith(v) {
    const r = this.scrolling.decelerationRate;
    const lnr = Math.log(r);
    const start = this.scroll;
    const min = this.scrolling.minThrowVelocity;
    if (Math.abs(v) < min) { this.setScroll(this.snap(start)); return; }
    let duration = Math.log(min / Math.abs(v)) / lnr;
    let target = start + (v * (1 - Math.pow(r, duration))) / -lnr;
    const edge = this.clamp(target);
    if (edge !== target) {
      const arg = 1 - ((edge - start) * -lnr) / v;
      if (arg > 0) duration = Math.min(duration, Math.log(arg) / lnr);
      target = edge;
    }
    target = this.snap(target);
    if (duration < 16 || target === start) { this.setScroll(target); return; }
    const t0 = performance.now();
    const step = (now) => {
      const t = Math.min(now - t0, duration);
      const p = (1 - Math.pow(r, t)) / (1 - Math.pow(r, duration));
      this.setScroll(this.clamp(start + (target - start) * p));
      this.animation = t < duration ? requestAnimationFrame(step) : 0;
    };
    this.animation = requestAnimationFrame(step);
  }

  stopThrow() {
    if (!this.animation) return;
    cancelAnimationFrame(this.animation);
    this.animation = 0;
    this.setScroll(this.snap(this.scroll));
  }

  // The pointer is captured by the line, so the cell is found from the tap's column.
  tap(e) {
    const left = this.view.getBoundingClientRect().left + this.view.clientLeft;
    const position = e.clientX - left + this.scroll;
    const last = this.offsets.length - 1;
    let index = 0;
    while (index < last && this.x(index + 1) <= position) ++index;
    if (index >= last) return;
    const width = Math.round(this.x(index + 1) - this.x(index));
    const caret = this.geometry.tapCaretIndex(index, this.data[index].funJuxtaParen, width, Math.round(this.c),
      Math.round(position - this.x(index)));
    this.session.moveCaret(caret);
  }

  // Where a cell's left edge is in the display's coordinates (for the error callout).
  cellLeft(index) { return this.x(index) - this.scroll; }
}

window.AbacorFormulaRow = FormulaRow;
