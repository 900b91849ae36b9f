#pragma once
// Typing in the browser. A phone's keyboard, and an input method of any system, types into a
// text field of the page, not into the game's canvas; so while the game takes text, the page
// keeps a text field of its own focused (web/glimmora-page.js) and hands what is typed there to
// the game as the window's text input. Natively the window gets the typing itself and this
// does nothing.
namespace glimmora {

// The game takes text (true) or no longer does (false).
void SetPageTextEntry(bool active);

}  // namespace glimmora
