#pragma once
// Opening web links in the player's browser. Only http:// and https:// links are handed on;
// anything else (file:, javascript:, custom schemes, text with spaces or control characters) is
// refused with an error line. Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace glimmora {

// True for an http:// or https:// link with a host and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

// Opens `url` through the current opener (the system's browser by default). Returns whether it
// was handed on; refused links return false.
bool OpenUrl(std::string_view url);

// Replaces how accepted links are opened (tests and scenario runs record them instead of starting
// a browser); an empty opener restores the system's browser.
using UrlOpener = std::function<bool(const std::string& url)>;
void SetUrlOpener(UrlOpener opener);

}  // namespace glimmora
