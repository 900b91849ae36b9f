#pragma once
// Gives the text on its node the outline of a shared style asset, at its first frame. Each text
// owns its style, so other texts in the same font keep theirs. Without a text on the node or
// without a style asset it does nothing.
#include <optional>

#include "engine/core/Component.h"
#include "game/effects/TextMaterialSO.h"

namespace glimmora {

class UiText;

class OutlineText : public Component {
 public:
  std::optional<TextMaterialSO> _textMaterialSO;  // authored, e.g. straight from LoadRecord

  const std::optional<TextMaterialSO>& SO() const { return _textMaterialSO; }

 protected:
  void OnFrame() override;

 private:
  bool started = false;
  UiText* _textField = nullptr;  // the text on the same node, taken at the first frame
};

}  // namespace glimmora
