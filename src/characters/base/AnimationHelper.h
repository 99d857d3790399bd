#pragma once

#include <map>
#include <memory>
#include <string>

#include "characters/base/AnimationClipOverrides.h"

namespace kvl {

class Animator;
class AnimatorOverrideController;
class CharBaseController;
class EnemyController;
class GameCardEquipment;
class RuntimeAnimatorController;

// The clip set-up of fighting characters: the main state machine runs an override controller whose slots
// are filled from resource folders (the hero's by weapon category, custom characters' from their model
// folder, casts by spell). The clip cache lives with the game state and is emptied by the memory clean-up.
class AnimationHelper {
public:
    /// Cached overrides by enemy cache key and folder.
    static std::map<std::string, std::shared_ptr<AnimationClipOverrides>, std::less<>> CachedClips;

    /// The full clip set-up of a character, ending with its animation tables.
    static void SetupAnimationClips(CharBaseController& character);
    /// The overrides of the card's animation category ("Unarmed" without a card) under the base folder.
    static AnimationClipOverrides SetupAnimationClips(const AnimatorOverrideController& controller,
                                                      const std::string& baseFolder,
                                                      const std::shared_ptr<GameCardEquipment>& equip,
                                                      const std::string& defaultFolder, bool overrideIfNull);
    /// The overrides of one folder, with the walk-as-run, idle-as-stun and idle-as-combat-idle substitutions.
    static AnimationClipOverrides SetupAnimationClips(const AnimatorOverrideController& controller,
                                                      const std::string& baseFolder, const std::string& folder,
                                                      const std::string& defaultFolder, bool overrideIfNull,
                                                      bool useWalkAsRun, bool useIdleAsStun, bool useIdleAsCombatIdle);
    /// Puts the clips of the character's castable spells into the "Cast<k>" slots.
    static void SetupCastAnimationClips(CharBaseController& character, AnimationClipOverrides& overrides,
                                        const std::string& folder);
    static void CacheClips(const EnemyController& enemy, const std::string& folder,
                           std::shared_ptr<AnimationClipOverrides> overrides);
    static std::shared_ptr<AnimationClipOverrides> GetClipsFromCache(const EnemyController& enemy,
                                                                     const std::string& folder);
    static void ClearCache();
    /// The controller under every wrapping override controller.
    static std::shared_ptr<const RuntimeAnimatorController> GetEffectiveController(const Animator& animator);
};

}  // namespace kvl
