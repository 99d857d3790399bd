#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/helpers/LogHelper.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshTypes.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/DateTime.h"

namespace kvl {

class AudioClip;
class CharAnimatedController;
class LevelCharacter;
class RenderTexture;
class Sprite;
class Transform;

// Small services many subsystems share: the text language from the device, number and date texts in the
// device's culture, rounding, the standard price curve and a few scene-object helpers. Keeps no state.
class ZTHelper {
public:
    ZTHelper() = delete;

    // One value handed to FormatString: an integer, a floating-point number or a text. A float is kept as
    // such, so that its plain text is its own shortest one ("0.1", not the digits of the widened double).
    class FormatArg {
    public:
        template <std::integral T>
        FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
        FormatArg(float value) : value_(value) {}
        FormatArg(double value) : value_(value) {}
        FormatArg(long double value) : value_(static_cast<double>(value)) {}
        FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
        FormatArg(std::string_view value) : value_(std::string(value)) {}
        FormatArg(std::string value) : value_(std::move(value)) {}
        // A flag has no agreed text; say which one is meant.
        FormatArg(bool) = delete;

        /// The value held.
        const std::variant<std::int64_t, double, float, std::string>& value() const { return value_; }

    private:
        std::variant<std::int64_t, double, float, std::string> value_;
    };

    // ---- language ----
    /// Two-letter text language of the device ("it", "fr", "de", "es", "ru", "id", "pt", "ph"), else "en".
    static std::string GetApplicationLanguage();
    /// Whether the device's culture is Filipino or Tagalog ("fil", "tl").
    static bool IsFilipinoLanguage();
    /// The chosen text language (ZTContext::CurrentCulture), else the device's.
    static std::string GetCurrentLanguage();

    // ---- numbers and texts ----
    /// Nearest integer, halves away from zero.
    static int ToInt(float value);
    /// Nearest integer, halves away from zero, in double precision.
    static int ToInt(double value);
    /// The value with the device culture's group separators and no decimals ("1,234,567").
    static std::string FormatValue(int value);
    /// The same text as FormatValue; addSymbol is accepted and ignored.
    static std::string FormatCost(int value, bool addSymbol = false);
    /// step - 1 + value - ((step - 1 + value) mod step): a whole value raised to the next multiple of step.
    static float RoundValueUp(float value, float step);
    /// step * ((value + step - 1) / step), truncating: value raised to the next multiple of step.
    static int RoundValueUp(int value, int step);
    /// Frees what a scene change leaves unused: unreferenced assets, then the caches of the game; every step
    /// swallows its own failure (logged), so a clean-up never stops a scene change.
    static void CleanupMemory();
    /// Adds a cache clearing of a scene-side subsystem to CleanupMemory (registered once, at start-up);
    /// returns true so that it can initialise a static.
    static bool AddMemoryCleanup(void (*cleanup)());
    /// The standard price curve: base * level^perLevel, floored to a multiple of roundTo, rounded half to even.
    static int GetStandardPrice(int basePrice, float perLevel, int level, int roundTo);
    /// Composite formatting ("{0}", "{1,5}", "{0:N0}", "{0:F2}", "{0:D3}", "{{", "}}") in the device culture;
    /// the format itself when it does not fit the values.
    static std::string FormatString(std::string_view format, std::initializer_list<FormatArg> values);
    /// FormatString over a sequence of values.
    static std::string FormatString(std::string_view format, std::span<const FormatArg> values);
    /// Replaces every occurrence of from, left to right and never inside a replacement; nothing for an empty from.
    static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
    /// The opaque colour of components on a 0 to 255 scale.
    static Color GetColor(float r, float g, float b);
    /// The date's own local day in the device culture's short date pattern (four-digit year).
    static std::string DateToShortDateString(const DateTime& date);
    /// The date's own local time of day in the device culture's short time pattern.
    static std::string DateToShortTimeString(const DateTime& date);

    // ---- geometry and scene objects ----
    /// pivot + rotation(angles in degrees) applied to (point - pivot).
    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);
    /// Whether a screen point lies in front of the camera and strictly inside the screen.
    static bool IsVisibleOnScreen(Vector3 screenPoint);
    /// A new copy of a scene object template in the active scene.
    static GameObject& Instantiate(const GameObject& templateObject);

    // ---- the navigation mesh ----
    /// A mesh point (for the agent type and areas) near a random point of the disc; after 15 misses, false
    /// and the last raw point.
    static bool RandomPointInCircle(Vector3 center, float radius, int agentTypeId, int areaMask, Vector3& result);
    /// A mesh point near a random point of the circle's edge; after 15 misses, false and the raw edge point.
    static bool RandomPointOnCircleBounds(Vector3 center, float radius, Vector3& result);
    /// Whether the mesh of the agent type has any point in the areas; hit is the nearest at any distance.
    static bool SamplePosition(Vector3 position, int agentTypeId, int areaMask, NavMeshHit& hit);
    /// Computes a path over the passable areas into path (its corners cleared first); whether one was found.
    static bool GetPath(NavMeshPath& path, Vector3 from, Vector3 to, int passableMask);
    /// The sum of the straight distances between the path's corners; 0 for an invalid path.
    static float GetPathLength(const NavMeshPath& path);

    // ---- portraits ----
    /// The dialogue portrait of a speaker: the sprite "Portraits/" + id, or null when there is none.
    static std::shared_ptr<const Sprite> GetCharacterPortraitByCharId(const std::string& charId);
    /// Size in pixels of a character icon, on each side.
    static constexpr int CharacterIconSize = 200;
    /// Size in pixels of a portrait of the short form, on each side.
    static constexpr int CharacterPortraitSize = 300;
    /// Renders the character once into the target (or into a new one of width by height, kept until
    /// RenderTexture::Release) under flat black ambient with the scene's lights off: from the camera point
    /// when given, else from before the head bone of its main animator. The target, or null on failure (the
    /// error is logged); the lights and ambient are back as they were either way.
    static RenderTexture* GetCharacterPortrait(CharAnimatedController& controller, Vector3 cameraOffset,
                                               Vector3 lookAtOffset, Transform* cameraPoint, RenderTexture* target,
                                               int width, int height);
    /// A new 300 by 300 portrait from the character's portrait camera point, or null on failure.
    static RenderTexture* GetCharacterPortrait(CharAnimatedController& controller);
    /// A 200 by 200 sprite (pivot at its corner) of the character, rendered from a display copy of its model
    /// built far from the world and gone afterwards; null when it cannot be rendered.
    static std::shared_ptr<const Sprite> GetCharacterIcon(const std::shared_ptr<LevelCharacter>& character);

    /// Whether sound is on in the player's settings (off before the settings are read).
    static bool IsSoundOn();
    /// Readies a projectile or effect taken from the pool again: its sound plays (with sound on, unless
    /// skipAudio) and an area generator in it restarts. Nothing for null.
    static void PrepareProjectileFromPool(GameObject* object, bool skipAudio);
    /// Readies a particle object such as a dialogue effect: rays pass through it, and it stays silent while
    /// sound is off. Nothing for null.
    static void PrepareGenericParticles(GameObject* object);
    /// Prepares a newly made projectile, spell, muzzle-flash or explosion effect: no lights or shadows, hierarchy
    /// scaling, its 3D sound, and a 3-second end for an explosion that has no timer of its own. Nothing for
    /// null; a failure is logged and leaves the object as far as it got.
    static void PrepareProjectileParticlesFirstTime(GameObject* object, bool isSpell, bool isMuzzle, bool isExplosion,
                                                    const std::shared_ptr<const AudioClip>& audioClip,
                                                    bool keepExistingPrefabAudio, bool isPooledObject, bool isPreLoad,
                                                    bool skipAudio);

    /// Whether the component is null or destroyed or its scene object is; a failing access logs a
    /// debug error and counts as null.
    template <typename T>
    static bool IsSceneObjectNull(const Ref<T>& component) {
        try {
            if (!component) return true;
            return !component->gameObject().alive();
        } catch (...) {
            LogHelper::LogDebugError("ObjectHelper - MissingReferenceException.");
            return true;
        }
    }

private:
    // Function pointers registered by static initialisers; they hold no game state.
    static std::vector<void (*)()>& MemoryCleanups();
};

}  // namespace kvl
