#include "devtools/testenv/ZTestEnemiesGameScene.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ZTestEnemiesGameScene);

void ZTestEnemiesGameScene::Awake() { Instance = this; }

}  // namespace kvl
