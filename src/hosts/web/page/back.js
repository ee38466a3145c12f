// The browser's back gesture (a phone's swipe or Back button, a desktop's Back) closes the
// window on top, as Escape does on the desktop. The page keeps one history entry of its own on
// top while the game runs: going back pops it, the game hears Back, and the entry comes back
// so the next gesture reaches the game too. When nothing on screen wanted it (the bare main
// screen), the page lets the browser go back for real. Browsers skip entries added before the
// player touched the page, so the entry is set when a touch ends.
export class BackGesture {
  constructor(back) {
    this.back = back;
    this.armed = false;
    this.leaving = false;
    window.addEventListener('popstate', () => this.onPopState());
  }

  // Called on every touch or click: makes sure our entry is on top.
  arm() {
    if (this.armed || this.leaving) return;
    history.pushState({ zembraBack: true }, '');
    this.armed = true;
  }

  onPopState() {
    if (!this.armed || this.leaving) return;
    this.armed = false;
    if (this.back()) {
      this.arm();
      return;
    }
    // With no page before this one the browser stays here; the next touch arms again.
    this.leaving = true;
    history.back();
    setTimeout(() => { this.leaving = false; }, 1000);
  }
}
