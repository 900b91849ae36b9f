#pragma once
// A scenario's PATH: node names separated by '/', matched against the end of a node's path
// (Node::Path(), "Root/HomePanel/buttonPlay"), with "*" standing for any one name and "**" for
// any number of names, none included. So "buttonPlay", "HomePanel/buttonPlay", "HomePanel/*"
// and "Root/**/buttonPlay" all match that node, and "TopicPanel/**/buttonOK" finds the button
// however deep below the panel it sits. A "#N" at the end picks the N-th visible match (from 1,
// in hierarchy order): "scrollItem/content/*#3" is the third item shown in a grid.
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
  // The first visible match (the N-th with "#N"), or none.
  Node* FindVisible(Tree& tree) const;

 private:
  // Whether the first `count` names match the path that ends at `node` (none: above the root).
  bool MatchesUpTo(std::size_t count, const Node* node) const;

  std::vector<std::string> names;  // from the root side to the node's own name
  int ordinal = 1;                 // which visible match FindVisible returns
};

}  // namespace glimmora
