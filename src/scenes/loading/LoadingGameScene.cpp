/*
 * Builds the loading screen in code and runs a coroutine that asks SceneManager for the scene
 * named in ZTContext::TmpGameScene. That value and ZTContext::TmpGameEnv have to be set before
 * Start, because the target and the picture are read from them. Start resets the bar and picks the
 * picture first, then starts the routine, which polls the load once a frame and feeds
 * UpdateFillBar. If the first request yields no operation, the routine rewrites both context
 * values and tries once more.
 */
#include "scenes/loading/LoadingGameScene.h"

#include <cmath>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/texts/ZUIRes.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/widgets/Text.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

GameObject& UIChild(GameObject& parent, const char* name) {
    GameObject& child = parent.AddChild(name);
    child.UseTransform<RectTransform>();
    return child;
}

}  // namespace

KVL2_SCENE("LoadingGameScene", -1, [](Scene&) {
    GameObject& root = GameObject::Create("LoadingGameScene");
    root.UseTransform<RectTransform>();
    root.AddComponent<Canvas>();
    GameObject& background = UIChild(root, "bgImage");
    GameObject& bar = UIChild(root, "barFill");
    GameObject& label = UIChild(root, "labelProgress");
    auto& bgImage = background.AddComponent<Image>();
    auto& barFill = bar.AddComponent<Image>();
    // UpdateFillBar moves the bar through its fill amount alone, so the image has to be of the
    // filled type.
    barFill.type = Image::Type::Filled;
    barFill.fillMethod = Image::FillMethod::Horizontal;
    auto& text = label.AddComponent<Text>();
    auto& screen = root.AddComponent<LoadingGameScene>();
    screen.bgImage = &bgImage;
    screen.barFill = &barFill;
    screen.labelProgress = &text;
});

void LoadingGameScene::Start() {
    BaseUIScene::Start();
    if (barFill) barFill->set_fillAmount(0);
    MusicFadeOut(2.5f);
    InitBackground();
    UpdateFillBar(0);
    StartRoutine(LoadGameScene());
}

void LoadingGameScene::InitBackground() {
    const std::string envName(EnumName(ZTContext::TmpGameEnv));
    // The picture is optional: a missing entry, a missing sprite or an exception is logged and
    // goes no further, so Start still reaches the load.
    try {
        auto info = QuestsHelper::GetEnvironmentInfo(ZTContext::TmpGameEnv);
        if (!info) {
            LogHelper::LogDebug("Environment not found for env name: " + envName);
            return;
        }
        auto sprite = GetSprite("Environments/" + info->ImageName);
        if (sprite && bgImage)
            bgImage->sprite = sprite;
        else if (!sprite)
            LogHelper::LogDebug("Environment image not found for env: " + envName);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error init background: ") + e.what());
    }
}

void LoadingGameScene::UpdateFillBar(float pct) {
    try {
        if (pct > 1) pct = 1;
        const long percent = std::lround(pct * 100.0f);
        if (labelProgress)
            labelProgress->set_text(ZUIRes::GetString("loadinggameLoadingText") + " " + std::to_string(percent) + "%");
        if (barFill) barFill->set_fillAmount(pct);
    } catch (const std::exception&) {
    }
}

Routine LoadingGameScene::LoadGameScene() {
    // The bar stands at 0% for this tenth of a second, as the load is requested only afterwards.
    co_await WaitForSeconds{0.1f};
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(ZTContext::TmpGameScene, LoadSceneMode::Single);
    if (!load) {
        // A scene that cannot load would leave the player on this screen for good: the hero goes where the
        // story goes on instead.
        auto fallback = GetLoadableGameScene();
        // A fallback equal to the scene that has just failed is not tried again; load then stays
        // null and the routine ends with the error below.
        if (fallback && fallback->SceneName != ZTContext::TmpGameScene) {
            ZTContext::TmpGameScene = fallback->SceneName;
            ZTContext::TmpGameEnv = fallback->Environment;
            load = SceneManager::LoadSceneAsync(ZTContext::TmpGameScene, LoadSceneMode::Single);
        }
        if (!load) {
            Debug::LogError("No location can be loaded from the loading screen: " + ZTContext::TmpGameScene);
            co_return;
        }
    }
    while (true) {
        if (load->isDone()) {
            gameObject().SetActive(false);
            co_return;
        }
        // The added 0.1 keeps the bar ahead of the reported progress: 0 shows as 10%, 0.45 as 55%,
        // and from 0.9 on the cap holds it at 100%.
        UpdateFillBar(load->progress() + 0.1f);
        co_await NextFrame{};
    }
}

}  // namespace kvl
