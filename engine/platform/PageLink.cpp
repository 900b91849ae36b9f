#include "engine/platform/PageLink.h"

namespace glimmora {

// A desktop game has no page around it.
void SetPageAnswerer(PageAnswerer) {}
void SetPageLeavingHandler(std::function<void()>) {}
void TellPageLanguage(const std::string&) {}

}  // namespace glimmora
