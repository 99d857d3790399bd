/*
 * Fills the animator slots of a character with clips loaded by path, and keeps clip sets per enemy
 * and folder in a static map. The full set-up gives the main animator a fresh override controller,
 * works out the replacements in a separate pair list, lets the spell casts overwrite their slots
 * in that list, and applies it in one go before InitAnimations gets the controller. A slot is
 * known by the name of its base clip, which normally is also the file name looked for. A clip that
 * comes back null leads to a fallback or a debug line.
 */
#include "characters/base/AnimationHelper.h"

#include "characters/base/CharBaseController.h"
#include "characters/enemy/EnemyController.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/runtime/EngineStatics.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

std::map<std::string, std::shared_ptr<AnimationClipOverrides>, std::less<>> AnimationHelper::CachedClips;

// The cache holds clips of one game; it goes with the game state, and with the memory clean-up.
KVL2_RESET_WITH_ENGINE([] { AnimationHelper::ClearCache(); });
namespace {
// Exists for its initializer, which registers the clean-up during static initialization; the value
// itself is not read, hence maybe_unused.
[[maybe_unused]] const bool kvl2CleanupRegistered = ZTHelper::AddMemoryCleanup(&AnimationHelper::ClearCache);
}  // namespace

namespace {

std::shared_ptr<const AnimationClip> LoadClip(const std::string& path) {
    // Folder and clip names may come from save files: Resources takes them only as index keys, and a
    // typed load accepts nothing but a clip.
    return Resources::Load<AnimationClip>(path);
}

}  // namespace

void AnimationHelper::SetupAnimationClips(CharBaseController& character) {
    Animator* main = character.GetMainAnimator();
    // GetMainAnimator has just checked the state machine list; a character without a main one, a
    // controller or a record is left as it was.
    if (!main || !main->runtimeAnimatorController() || !character.Char) return;
    auto current = main->runtimeAnimatorController();
    // An override controller loaded as an asset is shared by every character of that model: each character
    // edits a copy of its own, so one character's clips never change another's.
    std::shared_ptr<AnimatorOverrideController> editable;
    if (auto override = std::dynamic_pointer_cast<const AnimatorOverrideController>(current)) {
        // Wraps the controller under the override, not the override itself, so running the set-up
        // again does not pile one layer on another.
        editable = std::make_shared<AnimatorOverrideController>(override->runtimeAnimatorController());
        std::vector<AnimatorOverrideController::ClipPair> pairs;
        override->GetOverrides(pairs);
        editable->ApplyOverrides(pairs);
    } else {
        editable = std::make_shared<AnimatorOverrideController>(current);
    }
    main->set_runtimeAnimatorController(editable);
    auto equip = character.Weapon();
    GameScene* scene = GameScene::Instance.get();
    // Dropping the card selects the Unarmed folder for heroes and is passed on to InitAnimations
    // as well; display controllers keep their card.
    if (!character.IsDisplayController() && scene && scene->IsActionsDisabledInScene()) equip = nullptr;

    const LevelCharacter& record = *character.Char;
    std::string castFolder;
    AnimationClipOverrides overrides(0);
    if (record.UseCustomAnimations) {
        auto enemy = std::dynamic_pointer_cast<const Enemy>(character.Char);
        const ZTConsts::Environments era = enemy ? enemy->Environment : ZTConsts::Environments::Fantasy;
        std::string baseFolder = "Characters/" + std::string(EnumName(era)) + "/" + record.PrefabFolder;
        // With PrefabFolder Golem and PrefabName Golem2 the path ends in /Golem/Golem2; without a
        // PrefabName it ends at /Golem.
        if (!record.PrefabName.empty()) baseFolder += "/" + record.PrefabName;
        overrides = SetupAnimationClips(*editable, baseFolder, "", "", true, character.AnimUseWalkAsRun(),
                                        character.AnimUseIdleAsStun(), character.AnimUseIdleAsCombatIdle());
        castFolder = baseFolder;
    } else {
        overrides = SetupAnimationClips(*editable, "Animations/Hero", equip, "", true);
        castFolder = "Animations/Spells";
    }
    // Has to follow the general pass, which fills or clears the Cast slots by file name like the
    // others; the spell clips must have the last word.
    SetupCastAnimationClips(character, overrides, castFolder);
    editable->ApplyOverrides(overrides);
    character.InitAnimations(editable, equip);
}

AnimationClipOverrides AnimationHelper::SetupAnimationClips(const AnimatorOverrideController& controller,
                                                            const std::string& baseFolder,
                                                            const std::shared_ptr<GameCardEquipment>& equip,
                                                            const std::string& defaultFolder, bool overrideIfNull) {
    const std::string folder = equip ? equip->AnimationCategory : std::string("Unarmed");
    return SetupAnimationClips(controller, baseFolder, folder, defaultFolder, overrideIfNull, false, false, false);
}

AnimationClipOverrides AnimationHelper::SetupAnimationClips(const AnimatorOverrideController& controller,
                                                            const std::string& baseFolder, const std::string& folder,
                                                            const std::string&, bool overrideIfNull, bool useWalkAsRun,
                                                            bool useIdleAsStun, bool useIdleAsCombatIdle) {
    AnimationClipOverrides overrides(controller.overridesCount());
    controller.GetOverrides(overrides);
    for (auto& [base, replacement] : overrides) {
        if (!base) continue;
        const std::string name = base->name();
        std::string clipName = name;
        // The slot keeps its name and loads another file: with useWalkAsRun the Run slot gets the
        // Walk clip of the same folder.
        if ((useIdleAsStun && name == "Stunned") || (useIdleAsCombatIdle && name == "CombatIdle"))
            clipName = "Idle";
        else if (useWalkAsRun && name == "Run")
            clipName = "Walk";
        // Animations/Hero, Bow and Attack1 give Animations/Hero/Bow/Attack1; an empty folder drops
        // the middle part.
        std::string path = baseFolder;
        if (!folder.empty()) path += "/" + folder;
        path += "/" + clipName;
        auto clip = LoadClip(path);
        // With overrideIfNull a missing clip empties the replacement, which puts the slot back to
        // its base clip; without it the earlier replacement stays.
        if (overrideIfNull || clip) replacement = clip;
    }
    return overrides;
}

// Needs the character's state machines collected beforehand: with an empty list the outer loop
// does not run and no Cast slot is filled.
void AnimationHelper::SetupCastAnimationClips(CharBaseController& character, AnimationClipOverrides& overrides,
                                              const std::string& folder) {
    if (!character.Char) return;
    auto spells = character.Char->GetSpellsCastableInGame();
    if (spells.empty()) return;
    const bool enemyFamily = dynamic_cast<EnemyController*>(&character) != nullptr;
    // The walk runs once per collected state machine, as the parts share the main one's controller; the
    // result is the same each time.
    for (std::size_t pass = 0; pass < character.animators.size(); ++pass) {
        for (std::size_t i = 0; i < spells.size(); ++i) {
            const auto& spell = spells[i];
            if (!spell || spell->IsPassive || spell->CasterAnimation.empty()) continue;
            const std::string path = folder + "/" + spell->CasterAnimation;
            auto clip = LoadClip(path);
            if (!clip) {
                LogHelper::LogDebug("SPELL ANIMATION DOES NOT EXIST: " + path);
                continue;
            }
            // Stored on the spell before the slot is looked up, so the length is known even when
            // the animator has no such slot.
            spell->CasterAnimationLength = clip->length;
            // Enemies number slots by place in the spell list, skipped spells included; others by
            // button, counted from 1. An enemy's third spell and a hero's spell on button 3 both
            // go to Cast2.
            const int k = enemyFamily ? static_cast<int>(i) : spell->ButtonBinding - 1;
            if (!overrides.Set("Cast" + std::to_string(k), clip))
                LogHelper::LogDebug("WARNING: Cast index not found in animator: " + std::to_string(i));
        }
    }
}

void AnimationHelper::CacheClips(const EnemyController& enemy, const std::string& folder,
                                 std::shared_ptr<AnimationClipOverrides> overrides) {
    // try_emplace keeps an entry that is already there, so a second set for the same enemy key and
    // folder is ignored until the cache is cleared.
    CachedClips.try_emplace(enemy.CacheKey() + "_" + folder, std::move(overrides));
}

std::shared_ptr<AnimationClipOverrides> AnimationHelper::GetClipsFromCache(const EnemyController& enemy,
                                                                           const std::string& folder) {
    auto it = CachedClips.find(enemy.CacheKey() + "_" + folder);
    // A hit hands out the cached object itself, not a copy, so a change made through it shows up
    // for later callers.
    return it == CachedClips.end() ? nullptr : it->second;
}

// Sets still held by a caller live on through their shared_ptr.
void AnimationHelper::ClearCache() { CachedClips.clear(); }

std::shared_ptr<const RuntimeAnimatorController> AnimationHelper::GetEffectiveController(const Animator& animator) {
    auto controller = animator.runtimeAnimatorController();
    // Peels off nested overrides one by one; the result is null when the animator has no
    // controller.
    while (auto override = std::dynamic_pointer_cast<const AnimatorOverrideController>(controller))
        controller = override->runtimeAnimatorController();
    return controller;
}

}  // namespace kvl
