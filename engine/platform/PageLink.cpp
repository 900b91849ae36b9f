#include "engine/platform/PageLink.h"

namespace glimmora {

// No page asks a desktop game anything.
void SetPageAnswerer(PageAnswerer) {}

}  // namespace glimmora
