/*
 * Turns a node path into a node, and then into a pixel position that a tap could use.
 * FindVisibleNode picks the node; TapPointOf raycasts at its centre and judges what was hit. The
 * first signals failure by a null result with `error` filled, the second by returning the reason
 * as text.
 */
#include "app/automation/TapPoint.h"

#include <cstdio>
#include <vector>

#include "app/automation/NodePattern.h"
#include "engine/core/Tree.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace glimmora {
namespace {

// How many example paths a failure message names.
constexpr std::size_t kExamples = 3;

std::string PointText(Vec2 pixels) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f) px", static_cast<double>(pixels.x), static_cast<double>(pixels.y));
  return text;
}

}  // namespace

Node* FindVisibleNode(Tree& tree, const std::string& path, std::string& error) {
  const NodePattern pattern(path);
  if (Node* node = pattern.FindVisible(tree)) return node;
  const std::vector<Node*> hidden = pattern.FindAll(tree);
  error = "no visible node matches " + path;
  if (hidden.empty()) return nullptr;
  error += " (hidden: ";
  for (std::size_t i = 0; i < hidden.size() && i < kExamples; ++i) error += (i ? ", " : "") + hidden[i]->Path();
  if (hidden.size() > kExamples) error += ", ...";
  error += ")";
  return nullptr;
}

std::string TapPointOf(Tree& tree, Node& target, const std::string& path, Vec2& pixels) {
  const RectTransform* rect = target.GetComponent<RectTransform>();
  if (!rect) return target.Path() + " has no RectTransform, so it has no place on screen to tap";
  const Rect r = rect->LocalRect();
  // LocalRect is in the node's own space, so the middle is found there first (x -20 and width 100
  // give 30) and then taken through the world matrix.
  const Vec3 centre = target.WorldMatrix().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
  pixels = {centre.x, centre.y};

  const Graphic* hit = EventSystem::Raycast(tree, pixels);
  if (!hit) return path + " is inert: nothing at its centre " + PointText(pixels) + " receives pointers";
  Node& hitNode = hit->GetNode();
  // A hit on a descendant still counts as the target, while a hit on an ancestor counts as
  // covered.
  if (&hitNode != &target && !target.IsAncestorOf(hitNode)) {
    return path + " is covered by " + hitNode.Path() + " at its centre " + PointText(pixels);
  }
  // The button a tap there reaches: the nearest one from the element hit upwards.
  for (const Node* n = &hitNode; n; n = n->Parent()) {
    // Only the nearest button decides, even one above the target; with no button at all the tap
    // still passes.
    if (const Button* button = n->GetComponent<Button>()) {
      if (button->IsInteractable()) break;
      return "the button on " + n->Path() + " is not interactable";
    }
  }
  return {};
}

}  // namespace glimmora
