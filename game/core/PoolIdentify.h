#pragma once
// Tells a pooled object which pool it belongs to.
#include "engine/core/Component.h"

namespace glimmora {

class Pool;

class PoolIdentify : public Component {
 public:
  Pool* pool = nullptr;
};

}  // namespace glimmora
