#include "game/scene/ScreenTree.h"

#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/SmartPool.h"

namespace glimmora {

void BuildScreenTree(Tree& tree) {
  Tree::BuildScope building(tree);
  Node& managers = tree.CreateNode("Managers");
  // GameManager chooses the language when it is created, before the first frame.
  managers.CreateChild("GameManager").AddComponent<GameManager>();
  managers.CreateChild("RxManager").AddComponent<RxManager>();
  managers.CreateChild("SmartPool").AddComponent<SmartPool>();
}

}  // namespace glimmora
