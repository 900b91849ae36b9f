#pragma once
// A scenario's PATH: node names separated by '/', matched against the end of a node's path
// (Node::Path(), "Root/HomePanel/buttonPlay"), with "*" standing for any one name. So
// "buttonPlay", "HomePanel/buttonPlay" and "HomePanel/*" all match that node.
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

class Node;
class Tree;

class NodePattern {
 public:
  explicit NodePattern(std::string_view path);

  bool Matches(const Node& node) const;
  // Every matching node in hierarchy order, hidden ones included; nodes waiting to be destroyed
  // are left out.
  std::vector<Node*> FindAll(Tree& tree) const;
  // The first visible match, or none.
  Node* FindVisible(Tree& tree) const;

 private:
  std::vector<std::string> names;  // from the root side to the node's own name
};

}  // namespace glimmora
