#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/helpers/ZTHelper.h"
#include "engine/math/Color.h"

namespace kvl {

class Button;
struct DateTime;
class GameObject;
class TouchButton;
class Transform;

// Small operations every screen uses: button looks, the sound switch applied to a scene's effect sources,
// time and colour texts, language refresh, layers.
class UIHelper {
public:
    UIHelper() = delete;

    /// Grey and unpressable-looking when disabled, white with a 1.25 pressed scale otherwise.
    static void SetDisabled(TouchButton* button, bool disabled);
    /// Destroys every child object.
    static void DestroyChildren(Transform* transform);
    /// Hides every child object at once and destroys it at the end of the frame, so that a list rebuilt in
    /// the same call shows only its new entries.
    static void HideAndDestroyChildren(GameObject* object);
    /// Rebuilds the object's layout at once when it is a UI element.
    static void RefreshLayout(GameObject* object);
    /// Sets the first text under the button.
    static void SetButtonText(Button* button, const std::string& text);
    /// What every screen's first frame applies: the sound switch to the active scene's sources.
    static void InitSceneUI();
    /// Applies the sound switch to the sound-effect sources of the active scene.
    static void InitSceneSfx();
    /// Enables every non-looping, non-music source under the objects exactly when sound is on.
    static void InitSceneSfx(const std::vector<GameObject*>& objects);
    /// The same for a loaded scene given by name.
    static void InitSceneSfx(const std::string& sceneName);
    /// Enables every source under the object (looping ones too) exactly when sound is on.
    static void InitComponentSfx(GameObject* object);
    /// "<hours>H <minutes>m" of a duration in 100 ns ticks, hours truncated.
    static std::string GetPlayTimeString(std::int64_t ticks);
    /// "#RRGGBB[AA]" or "0xRRGGBB[AA]"; a malformed text gives white and is logged.
    static Color ParseColor(std::string hex);
    /// The date in the short date pattern of the culture.
    static std::string ToShortDateString(const DateTime& date);
    /// The time in the short time pattern of the culture.
    static std::string ToShortTimeString(const DateTime& date);
    /// Refreshes every localised label of the active scene.
    static void LoadCurrentSceneLanguageResources();
    /// Sets the render layer of the object and all its descendants.
    static void SetLayerRecursively(GameObject* object, int layer);
    /// Makes every active renderer under the object blend light probes.
    static void EnableProbesRecursively(GameObject* object);
    /// Composite formatting; the pattern itself (logged) when the values do not fit.
    static std::string FormatString(const std::string& pattern, std::initializer_list<ZTHelper::FormatArg> values);
};

}  // namespace kvl
