#pragma once
// How a piece is obtained: free to wear, or bought with gems (or a rewarded video).
namespace glimmora {

enum class TypeReceive {
  Free = 0,
  Buy = 1,
};

}  // namespace glimmora
