#pragma once
// A node's generational id: the slot it lives in and that slot's generation. Anything that
// outlives a frame (tweens, routines, pending callbacks) holds one of these instead of a
// pointer; once the node is destroyed the slot's generation moves on and the id resolves to none.
#include <cstdint>

namespace glimmora {

struct NodeId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no node

  bool Valid() const { return generation != 0; }
  friend bool operator==(NodeId, NodeId) = default;
};

}  // namespace glimmora
