#pragma once
// The gem fly-in template, "Prefabs/GemPrefab": a root with ClaimCoinEffect and ten hidden gem
// icons with CoinClaim, placed in a burst pattern around the root's origin (the granting point).
namespace glimmora {

// Registers the template in the PrefabLibrary. Call it before GameManager is created: the
// manager looks the template up then.
void RegisterGemPrefab();

}  // namespace glimmora
