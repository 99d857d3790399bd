/*
 * Collects static helpers that screens use to restyle buttons, clear containers, apply the sound
 * switch, and format or parse display values. The sound helpers form a chain: the scene-level
 * overloads find root objects and pass them to the list overload, which sets each source. Many
 * helpers return quietly on null, and several log exceptions instead of passing them on, so a
 * failure in one cosmetic step does not stop the screen.
 */
#include "scenes/framework/UIHelper.h"

#include <cctype>
#include <cstdio>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchButtonSpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "scenes/audio/MusicController.h"
#include "scenes/widgets/ResText.h"

namespace kvl {

namespace {

// Missing settings count as sound off.
bool SoundOn() { return ZTContext::Settings && ZTContext::Settings->IsSoundOn; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Changes only the look: a disabled button turns grey and no longer grows to 1.25 when pressed. A
// button without the sprite animator is left as it is.
void UIHelper::SetDisabled(TouchButton* button, bool disabled) {
    if (!button) return;
    auto* look = button->GetComponent<TouchButtonSpriteAnimator>();
    if (!look) return;
    const Color tint = disabled ? Color(0.4f, 0.4f, 0.4f, 1) : Color(1, 1, 1, 1);
    look->neutral.color = tint;
    look->pressed.color = tint;
    const float scale = disabled ? 1.0f : 1.25f;
    look->pressed.scale = Vector3(scale, scale, scale);
}

void UIHelper::DestroyChildren(Transform* transform) {
    if (!transform) return;
    for (const auto& child : transform->gameObject().children()) Destroy(child.get());
}

void UIHelper::HideAndDestroyChildren(GameObject* object) {
    if (!object) return;
    for (const auto& child : object->children()) {
        // Deactivated first, so the child stops showing even if its destruction takes effect
        // later.
        child->SetActive(false);
        Destroy(child.get());
    }
}

void UIHelper::RefreshLayout(GameObject* object) {
    if (!object) return;
    // An object whose transform is not a RectTransform has no UI layout to rebuild and is skipped.
    if (auto* rect = dynamic_cast<RectTransform*>(&object->transform()))
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIHelper::SetButtonText(Button* button, const std::string& text) {
    try {
        if (!button) return;
        if (auto* label = button->GetComponentInChildren<Text>(true)) label->set_text(text);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error setting button text: ") + e.what());
    }
}

void UIHelper::InitSceneUI() { InitSceneSfx(); }

void UIHelper::InitSceneSfx() {
    try {
        InitSceneSfx(SceneManager::GetActiveScene().GetRootGameObjects());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, false);
    }
}

void UIHelper::InitSceneSfx(const std::vector<GameObject*>& objects) {
    try {
        const bool on = SoundOn();
        for (GameObject* object : objects) {
            if (!object) continue;
            for (AudioSource* source : object->GetComponentsInChildren<AudioSource>(true)) {
                // Music and looping ambience follow the music switch elsewhere.
                if (source->loop || source->GetComponent<MusicController>()) continue;
                // Writes the switch both ways, so calling this again after sound is turned on
                // enables the effects that an earlier call disabled.
                source->set_enabled(on);
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, false);
    }
}

void UIHelper::InitSceneSfx(const std::string& sceneName) {
    try {
        // An unknown scene name gives null, and nothing is changed.
        if (Scene* scene = SceneManager::GetSceneByName(sceneName)) InitSceneSfx(scene->GetRootGameObjects());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, false);
    }
}

// Unlike InitSceneSfx, this also switches looping and music sources. Without settings it leaves
// the sources alone, whereas InitSceneSfx disables them.
void UIHelper::InitComponentSfx(GameObject* object) {
    try {
        if (!object || !ZTContext::Settings) return;
        const bool on = SoundOn();
        for (AudioSource* source : object->GetComponentsInChildren<AudioSource>(true)) source->set_enabled(on);
    } catch (const std::exception& e) {
        LogHelper::LogException(e, false);
    }
}

std::string UIHelper::GetPlayTimeString(std::int64_t ticks) {
    const std::int64_t hours = ticks / DateTime::TicksPerHour;
    // The remainder drops the full hours already counted above. For 25 hours and 45 minutes, 1545
    // total minutes leave 45, giving "25H 45m"; hours are not wrapped into days.
    const std::int64_t minutes = (ticks / DateTime::TicksPerMinute) % 60;
    return std::to_string(hours) + "H " + std::to_string(minutes) + "m";
}

Color UIHelper::ParseColor(std::string hex) {
    const std::string original = hex;
    // The "#" goes before the "0x" check, so either prefix is accepted. "#FF8000" then reads as
    // red 255, green 128, blue 0 and, with no alpha digits, alpha 255.
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex.erase(0, 2);
    auto pair = [&hex](std::size_t at) {
        // Reports -1 for a pair that runs past the end or holds a non-hex character. A short form
        // such as "FFF" therefore fails at green and ends up white.
        if (at + 2 > hex.size()) return -1;
        const int high = HexDigit(hex[at]), low = HexDigit(hex[at + 1]);
        return high < 0 || low < 0 ? -1 : high * 16 + low;
    };
    const int r = pair(0), g = pair(2), b = pair(4);
    // Alpha needs both of its digits: with seven digits the last is ignored and the colour is
    // opaque. Digits after the eighth are not read.
    const int a = hex.size() > 7 ? pair(6) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) {
        // A colour from data that cannot be read must not stop the screen: white is visible on every look.
        Debug::LogError("Malformed colour text '" + original + "': white is used");
        return Color(1, 1, 1, 1);
    }
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// Month, day, year without leading zeros, in this fixed order whatever the system locale.
std::string UIHelper::ToShortDateString(const DateTime& date) {
    return std::to_string(date.month()) + "/" + std::to_string(date.day()) + "/" + std::to_string(date.year());
}

std::string UIHelper::ToShortTimeString(const DateTime& date) {
    // A 12-hour clock has no zero, so hours 0 and 12 both show as 12: 0:05 becomes "12:05 AM" and
    // 13:05 becomes "1:05 PM".
    const int hour12 = date.hour() % 12 == 0 ? 12 : date.hour() % 12;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d:%02d %s", hour12, date.minute(), date.hour() < 12 ? "AM" : "PM");
    return buffer;
}

void UIHelper::LoadCurrentSceneLanguageResources() {
    // One try surrounds both loops, so an exception from one label also skips the labels after it.
    try {
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
            for (ResText* label : root->GetComponentsInChildren<ResText>(true)) label->LoadLanguageResource();
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error loading language resources:") + e.what());
    }
}

void UIHelper::SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->VisitHierarchy([layer](GameObject& each) { each.set_layer(layer); });
}

void UIHelper::EnableProbesRecursively(GameObject* object) {
    if (!object) return;
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(false))
        renderer->lightProbeUsage = LightProbeUsage::BlendProbes;
}

std::string UIHelper::FormatString(const std::string& pattern, std::initializer_list<ZTHelper::FormatArg> values) {
    // The helper's result is compared with the pattern to detect a failure: if values were given
    // and a pattern with "{" comes back unchanged, that is logged. The caller still gets the
    // unchanged pattern to show.
    std::string result = ZTHelper::FormatString(pattern, values);
    if (result == pattern && pattern.find('{') != std::string::npos && values.size() > 0)
        LogHelper::LogDebug("Error formatting string: " + pattern);
    return result;
}

}  // namespace kvl
