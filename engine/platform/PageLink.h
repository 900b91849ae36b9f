#pragma once
// The page around the game in the browser (web/glimmora-page.js) may ask the running game
// questions, such as where it is and where a node is on screen, for its own use and for
// driving the game from outside (the browser test). The game installs one answerer; the page
// calls the exported glimmora_ask(QUESTION, ARGUMENT) and reads the text it returns. A desktop
// build has no page: nothing ever asks (PageLink.cpp).
#include <functional>
#include <string>
#include <string_view>

namespace glimmora {

using PageAnswerer = std::function<std::string(std::string_view question, std::string_view argument)>;

// Installs the answerer; an empty one removes it (the page is then told the game is not there).
void SetPageAnswerer(PageAnswerer answerer);

// What the game does when the page is hidden or hands the game to another tab, before the page
// copies the data folder into IndexedDB (the exported glimmora_page_leaving()): bring what it
// is saving to the disk. An empty one removes it.
void SetPageLeavingHandler(std::function<void()> handler);

// Tells the page the language the game shows, so a page that cannot run the game (it is open in
// another tab) speaks the player's language too.
void TellPageLanguage(const std::string& language);

}  // namespace glimmora
