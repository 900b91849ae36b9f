#pragma once
// Finding what a scenario names and where a finger would press it: the scenario runner's `tap`,
// `drag` and checks use these, and so does the page's question of where to tap (PageProbe).
#include <string>

#include "engine/core/Math.h"

namespace glimmora {

class Node;
class Tree;

// The first visible match of `path` (NodePattern), or none with `error` saying what was found
// instead (the hidden matches, a few of them).
Node* FindVisibleNode(Tree& tree, const std::string& path, std::string& error);

// Where a finger would press `target` (its rectangle's centre, in the pixels the UI is laid out
// in), or the reason no tap could reach it there: covered by something else, inert, or a button
// that is not interactable. Empty on success. `path` is what the caller asked for, for messages.
std::string TapPointOf(Tree& tree, Node& target, const std::string& path, Vec2& pixels);

}  // namespace glimmora
