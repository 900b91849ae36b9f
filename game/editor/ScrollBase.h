#pragma once
// The base of the editor's scrolling strips (tabs, items, colours): the scroll view on the same
// node, looked up on first use and kept.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/ScrollView.h"

namespace glimmora {

class ScrollBase : public Component {
 protected:
  ScrollView* scrollRect() {
    if (!_scrollRect) _scrollRect = GetNode().GetComponent<ScrollView>();
    return _scrollRect;
  }

 private:
  ScrollView* _scrollRect = nullptr;
};

}  // namespace glimmora
