#include "scenes/fading/SceneFaderHelper.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "scenes/fading/FaderHelper.h"
#include "scenes/fading/SceneFader.h"

namespace kvl {

SceneFaderHelper& SceneFaderHelper::Instance() {
    if (!instance) GameObject::Create("SceneFaderHelper").AddComponent<SceneFaderHelper>();
    return *instance;
}

bool SceneFaderHelper::IsFading() { return instance && instance->isFading; }

void SceneFaderHelper::Awake() {
    DontDestroyOnLoad(gameObject());
    instance = this;
}

void SceneFaderHelper::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool SceneFaderHelper::LoadLevel(const std::string& name, bool) {
    if (isFading) return false;
    // Refused before the fade, so that the caller can put its scene stack back as it was.
    if (!SceneRegistry::Contains(name)) throw std::invalid_argument("Scene '" + name + "' can't be loaded");
    sceneName = name;
    StartFade();
    return true;
}

void SceneFaderHelper::StartFade() {
    CreateFader();
    isFading = true;
    if (!fader) {
        // Without a fader template the change still happens, only without the fade.
        isFading = false;
        SceneManager::LoadScene(sceneName, LoadSceneMode::Single);
        return;
    }
    fader->gameObject().SetActive(true);
    fader->FadeIn(0.4f, 0.4f);
}

void SceneFaderHelper::CreateFader() {
    fader = FaderHelper::GetSimpleFader(&gameObject());
    if (!fader) return;
    fader->FadeInCompleted += [this] { SceneManager::LoadScene(sceneName, LoadSceneMode::Single); };
    fader->FadeOutCompleted += [this] {
        isFading = false;
        if (fader) fader->gameObject().SetActive(false);
    };
    fader->gameObject().SetActive(false);
}

void SceneFaderHelper::Update() {
    // A fader destroyed by anyone before it reported the clear screen must not refuse every later load.
    if (isFading && !fader) isFading = false;
}

}  // namespace kvl
