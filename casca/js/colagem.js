// Pastes the shell reads itself, when the program turns them on: Ctrl+V, Shift+Insert and a middle
// click (X's primary selection) never reach the web view, which would hold the page while it reads
// a large clipboard. The element where the paste would land (the focused one; for a middle click,
// the one under the pointer) first gets a cancelable COLANDO event: cancelling it says the page
// takes the paste. The shell then reads the text without holding the page and dispatches a
// cancelable COLAR event at the same place, `detail.texto` the text and `detail.bytes` its size
// in UTF-8; the text is empty when it is longer than the shell lets a call carry. Cancelling COLAR
// takes the paste; otherwise, as when COLANDO is left alone, the web view pastes as ever, where
// the key or the click puts it. Keys pressed meanwhile act after the paste.

export const COLANDO = 'casca:colando';
export const COLAR = 'casca:colar';
