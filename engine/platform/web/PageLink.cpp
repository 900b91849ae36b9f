#include "engine/platform/PageLink.h"

#include <emscripten.h>

namespace glimmora {
namespace {

PageAnswerer& Answerer() {
  static PageAnswerer answerer;
  return answerer;
}

}  // namespace

void SetPageAnswerer(PageAnswerer answerer) { Answerer() = std::move(answerer); }

}  // namespace glimmora

// The page's way in (Module.ccall('glimmora_ask', 'string', ...)). The answer stays valid until
// the next question; the page copies it at once.
extern "C" EMSCRIPTEN_KEEPALIVE const char* glimmora_ask(const char* question, const char* argument) {
  static std::string answer;
  const glimmora::PageAnswerer& answerer = glimmora::Answerer();
  answer = answerer ? answerer(question, argument) : R"({"error":"the game is not running"})";
  return answer.c_str();
}
