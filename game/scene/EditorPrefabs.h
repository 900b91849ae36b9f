#pragma once
// The editor's object templates: the item button ("Prefabs/Button_Item"), the no-piece button
// ("Prefabs/Button_None") and the palette swatch ("Prefabs/Button_Color").
#include "engine/core/Prefab.h"

namespace glimmora {

inline constexpr const char* kButtonNonePath = "Prefabs/Button_None";
inline constexpr const char* kButtonColorPath = "Prefabs/Button_Color";

// Registers the three templates in the prefab library.
void RegisterEditorPrefabs();

}  // namespace glimmora
