#include "devtools/tools/BuildManager.h"

#include "engine/input/Input.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(BuildManager);

void BuildManager::Update() {
    if (!Input::GetKeyDown(KeyCode::F1)) return;
    const auto first = SceneRegistry::FirstScene();
    if (!first) {
        Debug::LogError("BuildManager: no scene is in the build order");
        return;
    }
    SceneManager::LoadScene(*first);
}

}  // namespace kvl
