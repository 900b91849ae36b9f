#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Tree.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace glimmora {
namespace {

// The canvases of one tree, in creation order.
struct CanvasList {
  std::vector<Canvas*> canvases;
};

std::vector<Canvas*>& Registry(Tree& tree) { return tree.Registry<CanvasList>().canvases; }

float GroupAlpha(const Node& node) {
  const CanvasGroup* group = node.GetComponent<CanvasGroup>();
  return group ? group->alpha : 1.0f;
}

bool IsLayerRoot(const Node& node) {
  const CanvasOverride* override = node.GetComponent<CanvasOverride>();
  return override && override->overrideSorting;
}

// The clip rectangle, in whole pixels, of a mask's rectangle on the target.
IntRect MaskClip(const RectTransform& rect) {
  const Rect r = rect.PixelBounds();
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  return {x0, y0, static_cast<int>(std::ceil(r.Right())) - x0, static_cast<int>(std::ceil(r.Bottom())) - y0};
}

}  // namespace

const std::vector<Canvas*>& Canvas::All(Tree& tree) { return Registry(tree); }

void Canvas::OnCreate() {
  Registry(GetNode().GetTree()).push_back(this);
  RectTransform* rect = GetNode().GetComponent<RectTransform>();
  if (!rect) rect = &GetNode().AddComponent<RectTransform>();
  rect->pivot = {0, 0};
}

void Canvas::OnDestroy() { std::erase(Registry(GetNode().GetTree()), this); }

float Canvas::ScaleFactor() const {
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // The plain ratios at the ends: every element's size asks for the scale, every frame.
  if (match == 0) return screenSize.x / referenceResolution.x;
  if (match == 1) return screenSize.y / referenceResolution.y;
  const float byWidth = std::log2(screenSize.x / referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(Lerp(byWidth, byHeight, match));
}

Vec2 Canvas::CanvasSize() const { return ScreenToCanvas(screenSize); }

void Canvas::Layout() {
  Node& root = GetNode();
  const float scale = ScaleFactor();
  root.localPosition = {0, 0, 0};
  root.localScale = {scale, scale, 1};
  // Sizes that follow their content first, children before parents, so a fitted parent sees
  // the fitted sizes of its children.
  auto fit = [scale](auto& self, Node& node) -> void {
    if (!node.Visible()) return;
    for (Node* child : node.Children()) self(self, *child);
    if (auto* fitter = node.GetComponent<ContentSizeFitter>()) fitter->FitSize(scale);
  };
  fit(fit, root);
  // Then placement, pre-order over what is visible: every parent is placed before its children
  // read it, and a layout group places its children before they apply their own layout.
  auto place = [](auto& self, Node& node) -> void {
    if (!node.Visible()) return;
    if (auto* rect = node.GetComponent<RectTransform>()) rect->ApplyLayout();
    if (auto* group = node.GetComponent<LayoutGroup>()) group->PlaceChildren();
    for (Node* child : node.Children()) self(self, *child);
  };
  place(place, root);
}

void Canvas::CollectLayers(Node& node, float alpha, bool isRoot) {
  if (!node.Visible()) return;
  if (!isRoot && IsLayerRoot(node)) layers.push_back({&node, node.GetComponent<CanvasOverride>()->sortingOrder, alpha});
  alpha *= GroupAlpha(node);
  for (Node* child : node.Children()) CollectLayers(*child, alpha, false);
}

void Canvas::Draw(DrawList& list) {
  layers.clear();
  layers.push_back({&GetNode(), 0, 1});
  for (Node* child : GetNode().Children()) CollectLayers(*child, GroupAlpha(GetNode()), false);
  // A stable insertion sort: layers are few, and std::stable_sort would allocate every frame.
  for (std::size_t i = 1; i < layers.size(); ++i) {
    for (std::size_t j = i; j > 0 && layers[j].order < layers[j - 1].order; --j) std::swap(layers[j], layers[j - 1]);
  }
  const float scale = ScaleFactor();
  for (const Layer& layer : layers) {
    const Node* parent = layer.root->Parent();
    DrawNode(*layer.root, list, parent ? parent->WorldMatrix() : Mat4{}, layer.alpha, scale, true);
  }
}

void Canvas::DrawNode(Node& node, DrawList& list, const Mat4& parentToPixels, float alpha, float scale, bool isRoot) {
  if (!node.Visible() || (!isRoot && IsLayerRoot(node))) return;
  alpha *= GroupAlpha(node);
  if (alpha <= 0) return;
  const Mat4 toPixels = parentToPixels * node.LocalMatrix();
  for (const auto& component : node.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Visible()) {
      graphic->Draw({list, toPixels, alpha, scale});
    }
  }
  const RectMask* mask = node.GetComponent<RectMask>();
  const RectTransform* rect = node.GetComponent<RectTransform>();
  if (mask && rect) list.PushClip(MaskClip(*rect));
  for (Node* child : node.Children()) DrawNode(*child, list, toPixels, alpha, scale, false);
  if (mask && rect) list.PopClip();
}

Graphic* Canvas::Raycast(Vec2 pixels) {
  // Layers were sorted by the last Draw; the top-most layer is asked first.
  if (layers.empty()) layers.push_back({&GetNode(), 0, 1});
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    if (Graphic* hit = RaycastNode(*it->root, pixels, true)) return hit;
  }
  return nullptr;
}

Graphic* Canvas::RaycastNode(Node& node, Vec2 pixels, bool isRoot) {
  if (!node.Visible() || (!isRoot && IsLayerRoot(node))) return nullptr;
  // Groups above a layer root were not visited on the way down: ask them once there.
  const CanvasGroup* group = node.GetComponent<CanvasGroup>();
  if (isRoot ? !GroupsBlockRaycasts(node) : (group && !group->blocksRaycasts)) return nullptr;
  const RectTransform* rect = node.GetComponent<RectTransform>();
  if (node.GetComponent<RectMask>() && rect) {
    const Vec3 local = node.WorldMatrix().AffineInverse().TransformPoint({pixels.x, pixels.y, 0});
    const Rect r = rect->LocalRect();
    if (local.x < r.x || local.x >= r.Right() || local.y < r.y || local.y >= r.Bottom()) return nullptr;
  }
  const auto children = node.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (Graphic* hit = RaycastNode(**it, pixels, false)) return hit;
  }
  const auto& components = node.Components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    auto* graphic = dynamic_cast<Graphic*>(it->get());
    if (!graphic || !graphic->raycastTarget || !graphic->Visible()) continue;
    const Vec3 local = node.WorldMatrix().AffineInverse().TransformPoint({pixels.x, pixels.y, 0});
    if (graphic->Contains({local.x, local.y})) return graphic;
  }
  return nullptr;
}

}  // namespace glimmora
