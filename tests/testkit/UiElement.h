#pragma once
// A UI element with an image under `parent`, centred at `center` (canvas units from the parent's
// top left) with `size`: the building block of the UI and automation fixtures.
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace glimmora::testkit {

inline Node& AddImageElement(Node& parent, const char* name, Vec2 center, Vec2 size) {
  Node& node = parent.CreateChild(name);
  RectTransform& rect = node.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.anchoredPosition = center;
  rect.sizeDelta = size;
  node.AddComponent<UiImage>();
  return node;
}

}  // namespace glimmora::testkit
