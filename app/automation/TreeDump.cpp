/*
 * Builds the dump in one depth-first walk from the root that appends to a single string, stopping
 * at switched-off nodes, whose descendants are counted instead.
 */
#include "app/automation/TreeDump.h"

#include "engine/core/Tree.h"
#include "engine/ui/UiText.h"

namespace glimmora {
namespace {

int CountBelow(const Node& node) {
  int count = 0;
  // A child with two leaves of its own adds 1 + 2 = 3.
  for (const Node* child : node.Children()) count += 1 + CountBelow(*child);
  return count;
}

// The text with its line breaks and quotes escaped, so each node stays on one line.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      // The backslash is escaped too, so a literal \n in the text can't be mistaken for a line
      // break.
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

void DumpNode(const Node& node, int depth, std::string& out) {
  // A node awaiting destruction drops out together with its whole subtree.
  if (node.DestroyPending()) return;
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += node.Name();
  if (!node.ActiveSelf()) {
    out += " [hidden]";
    if (const int below = CountBelow(node); below > 0) out += " (+" + std::to_string(below) + " below)";
    out += '\n';
    return;
  }
  if (const UiText* text = node.GetComponent<UiText>()) out += " \"" + Escaped(text->text) + "\"";
  out += '\n';
  for (const Node* child : node.Children()) DumpNode(*child, depth + 1, out);
}

}  // namespace

std::string DumpVisibleTree(Tree& tree) {
  std::string out;
  DumpNode(tree.Root(), 0, out);
  return out;
}

}  // namespace glimmora
