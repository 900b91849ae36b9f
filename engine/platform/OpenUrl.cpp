/*
 * Checks a link, then hands it to the custom opener if one is set, else to SDL. Both get only
 * links that passed IsOpenableUrl; a refused one is logged and OpenUrl returns false. Setting an
 * empty opener brings SDL's back.
 */
#include "engine/platform/OpenUrl.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace glimmora {
namespace {

UrlOpener& CustomOpener() {
  static UrlOpener opener;
  return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool IsSpaceOrControl(char c) {
  // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and count as control
  // characters.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

// The link as it can go into a log line: control characters would forge or break lines.
std::string Printable(std::string_view url) {
  std::string text(url);
  std::replace_if(text.begin(), text.end(), IsSpaceOrControl, '?');
  return text;
}

bool OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error("OpenUrl: cannot open " + url + ": " + SDL_GetError());
  return false;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  const bool hasHost = !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
  return hasHost && std::none_of(url.begin(), url.end(), IsSpaceOrControl);
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Error("OpenUrl: refused \"" + Printable(url) + "\": only http:// and https:// links are opened");
    return false;
  }
  // A string_view need not end in a null, which SDL's C string needs, hence the copy.
  const std::string link(url);
  return CustomOpener() ? CustomOpener()(link) : OpenInBrowser(link);
}

void SetUrlOpener(UrlOpener opener) { CustomOpener() = std::move(opener); }

}  // namespace glimmora
