#include "app/automation/NodePattern.h"

#include <algorithm>

#include "engine/core/Tree.h"

namespace glimmora {
namespace {

template <class Visit>
void VisitAll(Node& node, const Visit& visit) {
  if (node.DestroyPending()) return;
  visit(node);
  for (Node* child : node.Children()) VisitAll(*child, visit);
}

}  // namespace

NodePattern::NodePattern(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    names.emplace_back(path.substr(start, slash - start));
    start = slash + 1;
  }
}

bool NodePattern::Matches(const Node& node) const {
  const Node* current = &node;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!current || (*name != "*" && *name != current->Name())) return false;
    current = current->Parent();
  }
  return true;
}

std::vector<Node*> NodePattern::FindAll(Tree& tree) const {
  std::vector<Node*> found;
  VisitAll(tree.Root(), [&](Node& node) {
    if (Matches(node)) found.push_back(&node);
  });
  return found;
}

Node* NodePattern::FindVisible(Tree& tree) const {
  for (Node* node : FindAll(tree)) {
    if (node->Visible()) return node;
  }
  return nullptr;
}

}  // namespace glimmora
