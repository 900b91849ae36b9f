#include "engine/platform/PageLink.h"

#include <emscripten.h>

namespace glimmora {
namespace {

PageAnswerer& Answerer() {
  static PageAnswerer answerer;
  return answerer;
}

std::function<void()>& LeavingHandler() {
  static std::function<void()> handler;
  return handler;
}

EM_JS(void, GlimmoraTellPageLanguage, (const char* language), {
  if (Module.glimmoraLanguage) Module.glimmoraLanguage(UTF8ToString(language));
});

}  // namespace

void SetPageAnswerer(PageAnswerer answerer) { Answerer() = std::move(answerer); }
void SetPageLeavingHandler(std::function<void()> handler) { LeavingHandler() = std::move(handler); }
void TellPageLanguage(const std::string& language) { GlimmoraTellPageLanguage(language.c_str()); }

}  // namespace glimmora

// The page's way in (Module.ccall('glimmora_ask', 'string', ...)). The answer stays valid until
// the next question; the page copies it at once.
extern "C" EMSCRIPTEN_KEEPALIVE const char* glimmora_ask(const char* question, const char* argument) {
  static std::string answer;
  const glimmora::PageAnswerer& answerer = glimmora::Answerer();
  answer = answerer ? answerer(question, argument) : R"({"error":"the game is not running"})";
  return answer.c_str();
}

// The page is hidden or hands the game to another tab (Module.ccall('glimmora_page_leaving')).
extern "C" EMSCRIPTEN_KEEPALIVE void glimmora_page_leaving() {
  if (const std::function<void()>& handler = glimmora::LeavingHandler()) handler();
}
