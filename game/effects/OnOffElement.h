#pragma once
// Marks a node as one of the elements an OnOffUI above it shows and hides together.
#include "engine/core/Component.h"

namespace glimmora {

class OnOffElement : public Component {};

}  // namespace glimmora
