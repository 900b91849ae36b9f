/*
 * Finds nodes by a slash-separated path, matched from its last name upwards through the parents,
 * so a path may start at any depth.
 */
#include "app/automation/NodePattern.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Tree.h"

namespace glimmora {
namespace {

template <class Visit>
void VisitAll(Node& node, const Visit& visit) {
  // Skips the whole subtree, so nodes about to go are never found.
  if (node.DestroyPending()) return;
  visit(node);
  for (Node* child : node.Children()) VisitAll(*child, visit);
}

}  // namespace

NodePattern::NodePattern(std::string_view path) {
  if (const std::size_t hash = path.rfind('#'); hash != std::string_view::npos) {
    const std::string_view number = path.substr(hash + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Only a whole number from 1 up counts as an ordinal: "Item#2" becomes "Item" with ordinal 2,
    // while "Item#0" stays a plain name.
    if (error == std::errc() && end == number.data() + number.size() && value >= 1) {
      ordinal = value;
      path = path.substr(0, hash);
    }
  }
  std::size_t start = 0;
  // With <=, an empty path or a trailing slash still adds an empty name.
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    names.emplace_back(path.substr(start, slash - start));
    start = slash + 1;
  }
}

bool NodePattern::Matches(const Node& node) const { return MatchesUpTo(names.size(), &node); }

bool NodePattern::MatchesUpTo(std::size_t count, const Node* node) const {
  if (count == 0) return true;  // the path may begin anywhere above
  const std::string& name = names[count - 1];
  if (name == "**") {
    // Stands for no name here, or for this node's name and perhaps more above it.
    return MatchesUpTo(count - 1, node) || (node && MatchesUpTo(count, node->Parent()));
  }
  // A null node means the path reached above the root with names left.
  if (!node || (name != "*" && name != node->Name())) return false;
  return MatchesUpTo(count - 1, node->Parent());
}

std::vector<Node*> NodePattern::FindAll(Tree& tree) const {
  std::vector<Node*> found;
  VisitAll(tree.Root(), [&](Node& node) {
    if (Matches(node)) found.push_back(&node);
  });
  return found;
}

Node* NodePattern::FindVisible(Tree& tree) const {
  int seen = 0;
  for (Node* node : FindAll(tree)) {
    // Hidden matches are not counted: with the first of three hidden, ordinal 2 gives the third.
    if (node->Visible() && ++seen == ordinal) return node;
  }
  return nullptr;
}

}  // namespace glimmora
