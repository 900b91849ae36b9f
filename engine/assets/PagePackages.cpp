/*
 * Gives native builds a ConnectPagePackages that can be called and does nothing.
 */
#include "engine/assets/PagePackages.h"

namespace glimmora {

void ConnectPagePackages() {}

}  // namespace glimmora
