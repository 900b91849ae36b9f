/*
 * Ignores the flag, since there is no page field to focus.
 */
#include "engine/platform/PageTextEntry.h"

namespace glimmora {

void SetPageTextEntry(bool) {}

}  // namespace glimmora
