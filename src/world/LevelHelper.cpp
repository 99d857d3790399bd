/*
 * Works out levels, prices, merchant eras and projectile kinds from the arguments and the current
 * hero, and builds or removes trails and navigation markers in the scene. The level getters all
 * lead back to HeroLevel, so their results move with the hero's level at the time of the call. The
 * scene methods put their copies under the object they are given, and later calls find them there
 * again by component type.
 */
#include "world/LevelHelper.h"

#include <algorithm>
#include <cctype>

#include "characters/CharAnimatedController.h"
#include "characters/CharBaseController.h"
#include "characters/HeroController.h"
#include "core/LogHelper.h"
#include "core/SaveSlotStatus.h"
#include "core/ZTContext.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/GameScene.h"
#include "hud/HudWayfinderElement.h"
#include "rules/EquipmentAffix.h"
#include "rules/GameCardEquipment.h"
#include "rules/GameLocationInfo.h"
#include "rules/QuestsHelper.h"
#include "world/WeaponController.h"
#include "world/WeaponTrail.h"

namespace kvl {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Keeps the loop within the text when it is shorter than the prefix. An empty prefix matches
    // every text.
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // toupper is undefined for negative values other than EOF, which a plain char may hold for
        // non-ASCII bytes, hence the casts.
        if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

int HeroLevel() {
    auto hero = ZTContext::Hero();
    // The fallback of 1 lets the level rules work without a hero.
    return hero ? hero->CharLevel : 1;
}

// The factor is multiplied by the area level, and the two bounds then limit the result.
struct GradeScaling {
    int lowestBonus, highestBonus;
    float factor;
};

GradeScaling ScalingOf(ZTConsts::CharacterGrades grade) {
    switch (grade) {
        case ZTConsts::CharacterGrades::leader:
            return {2, 6, 0.2f};
        case ZTConsts::CharacterGrades::miniboss:
            return {3, 8, 0.2f};
        case ZTConsts::CharacterGrades::boss:
            return {3, 9, 0.25f};
        // Every grade not listed above scales like this, including one added later.
        default:
            return {0, 3, 0.15f};
    }
}

}  // namespace

// ---- levels and rewards ----

int LevelHelper::GetMonstersAreaLevel() { return HeroLevel(); }

int LevelHelper::GetRewardAreaLevel() { return HeroLevel(); }

int LevelHelper::GetMercenaryMonstersAreaLevel(const Hero*, const MercenaryQuestInfo*) { return HeroLevel(); }

int LevelHelper::GetMercenaryRewardAreaLevel(const MercenaryQuestInfo*) { return HeroLevel(); }

// A hero of level 10 gives allies of level 8; at levels 1 and 2 the lower bound takes over and
// gives 1.
int LevelHelper::GetQuestAllyLevel(std::string_view) { return std::max(1, GetMonstersAreaLevel() - 2); }

int LevelHelper::GetEnemyLevel(const Hero*, std::string_view, ZTConsts::CharacterTypes, ZTConsts::CharacterVariants,
                               ZTConsts::CharacterGrades grade) {
    int level = GetMonstersAreaLevel();
    GradeScaling scaling = ScalingOf(grade);
    // A boss at area level 10 gets 0.25 x 10 = 2.5, rounded to 3, and so level 13.
    int bonus = Mathf::RoundToIntHalfAwayFromZero(scaling.factor * static_cast<float>(level));
    // The bounds matter at both ends: a leader at level 5 has a raw bonus of 1, raised to 2, for
    // level 7, while at level 40 the raw 8 is cut to 6, for level 46.
    bonus = std::min(std::max(bonus, scaling.lowestBonus), scaling.highestBonus);
    return level + bonus;
}

// ---- prices ----

void LevelHelper::GetExtractSocketsCosts(const EquipmentAffix& affix, int& goldCost, int& kelvarsCost) {
    goldCost = 0;
    // An affix of level 0 still costs 1.
    kelvarsCost = std::max(1, affix.Level);
}

// ---- merchants ----

ZTConsts::Environments LevelHelper::GetMerchantEnvironment(ZTConsts::MerchantTypes merchantType) {
    using M = ZTConsts::MerchantTypes;
    using E = ZTConsts::Environments;
    // MerchantHasVehicles and MerchantHasHollows rest on this mapping, so moving a merchant to
    // another era can also change whether it offers vehicles or hires.
    switch (merchantType) {
        case M::FantasyBlacksmith1:
        case M::FantasyBlacksmith2:
        case M::FantasyBlacksmith3:
        case M::FantasyBlacksmith4:
        case M::FantasyDwarf:
        case M::FantasyViking:
            return E::Fantasy;
        case M::Samurai1:
            return E::Samurai;
        case M::Pirate1:
            return E::Pirate;
        case M::WesternBusiness:
            return E::Western;
        case M::Modern1:
            return E::Modern;
        // A merchant type without a case lands here and therefore counts as offering hires too.
        default:
            return E::Underworld;
    }
}

bool LevelHelper::MerchantHasVehicles(ZTConsts::MerchantTypes merchantType) {
    return GetMerchantEnvironment(merchantType) == ZTConsts::Environments::Modern;
}

bool LevelHelper::MerchantHasHollows(ZTConsts::MerchantTypes merchantType) {
    return GetMerchantEnvironment(merchantType) == ZTConsts::Environments::Underworld;
}

// ---- random choices ----

std::optional<std::string> LevelHelper::GetRandomElement(int pct, const std::vector<std::string>& elements) {
    // The percent test comes first, so it is made even for an empty list. The list must not be
    // empty below, where there would be no valid index to draw.
    if (!ZTGameContext::RndPct(pct) || elements.empty()) return std::nullopt;
    // The upper bound is exclusive: three texts give an index of 0, 1 or 2.
    return elements[static_cast<std::size_t>(ZTGameContext::Rnd.Next(0, static_cast<int>(elements.size())))];
}

// ---- projectile names ----

bool LevelHelper::IsArrowOrBullet(std::string_view projectileType) {
    return IsArrow(projectileType) || IsBullet(projectileType);
}

bool LevelHelper::IsArrow(std::string_view projectileType) { return StartsWithIgnoringCase(projectileType, "Arrow"); }

bool LevelHelper::IsBullet(std::string_view projectileType) { return StartsWithIgnoringCase(projectileType, "Bullet"); }

bool LevelHelper::IsSpellProjectile(std::string_view projectileType) {
    // Only the second test ignores case: "spellFire" passes, while "projectilespellFire" does not.
    return projectileType.starts_with("ProjectileSpell") || StartsWithIgnoringCase(projectileType, "SPELL");
}

bool LevelHelper::IsAreaProjectile(std::string_view projectileType) {
    // With the length fixed at 4, the prefix test becomes a comparison of the whole name, so
    // "area" passes and "Area1" does not.
    return projectileType.size() == 4 && StartsWithIgnoringCase(projectileType, "AREA");
}

// ---- mounting, speakers and cameras ----

std::string LevelHelper::GetEquipmentMountPoint(const GameCardEquipment& equip) {
    return equip.EquipmentCategory == ZTConsts::EquipCategories::Shield ? "LShield" : "RHand";
}

void LevelHelper::CreateTrail(bool isHero, GameObject& parent, WeaponController& weapon,
                              const std::shared_ptr<GameCardEquipment>& equip) {
    // The old trails go before new ones are made, since a search after the loop would find the new
    // copies as well.
    for (WeaponTrail* old : parent.GetComponentsInChildren<WeaponTrail>(true)) Destroy(&old->gameObject());
    std::string suffix = "_enemy";
    if (isHero) {
        // The first match wins, so a card with both fire and ice damage gets the fire trail. The
        // null test has to stay in front, as the later ones read the card.
        suffix = !equip                        ? "_default"
                 : equip->HasFireDamage()      ? "_fire"
                 : equip->HasPoisonDamage()    ? "_poison"
                 : equip->HasIceDamage()       ? "_ice"
                 : equip->HasLightningDamage() ? "_lightning"
                                               : "_default";
    }
    // Each name is compared as a string_view below because comparing two char pointers would
    // compare addresses, not text.
    for (const char* trailName : {"slash_medium", "slash_heavy"}) {
        const std::string name = std::string(trailName) + suffix;
        const std::string path = "Trails/" + name;
        // Asking Exists first turns an absent template into null, which the branch below logs.
        GameObject* prefab = Resources::Exists(path) ? Resources::Load(path) : nullptr;
        if (!prefab) {
            LogHelper::LogDebugError("TRAIL NOT FOUND: " + name);
            // Moves on to the other trail, so a missing medium one does not cost the weapon its
            // heavy one.
            continue;
        }
        GameObject& copy = Instantiate(*prefab, &parent.transform());
        WeaponTrail* trail = copy.GetComponentInChildren<WeaponTrail>(true);
        if (!trail) continue;
        trail->Init(&parent, equip);
        (std::string_view(trailName) == "slash_medium" ? weapon.TrailMedium : weapon.TrailHeavy) = trail;
    }
}

HudWayfinderElement* LevelHelper::CreateHudMarker(GameObject& target, ZTConsts::HudMarkerTypes markerType,
                                                  const std::string& indicatorTemplateName, GameObject* linkedObject,
                                                  GameObject* inverseLinkedObject, const std::string& indicatorIcon,
                                                  bool showOffscreenIndicator, float indicatorIconScale,
                                                  const std::string& minimapIcon,
                                                  const std::string& minimapDirectionalIcon, float minimapIconScale) {
    GameObject* prefab = Resources::Load("GameScene/Minimap/" + indicatorTemplateName);
    if (!prefab) return nullptr;
    GameObject& marker = Instantiate(*prefab, &target.transform());
    // The offset is local to the target, so the marker moves along with it.
    marker.transform().set_localPosition(indicatorIcon == "Dock" ? Vector3::zero : Vector3(0, 1, 0));
    marker.transform().set_localRotation(Quaternion::identity);
    auto* element = marker.GetComponentInChildren<HudWayfinderElement>(true);
    if (!element) return nullptr;
    element->linkedObject = linkedObject;
    element->inverseLinkedObject = inverseLinkedObject;
    element->MarkerType = markerType;
    element->showIndicator = !indicatorIcon.empty();
    // The caller's wish for an offscreen indicator counts only together with an icon; without one
    // both indicators stay off.
    element->showOffscreenIndicator = !indicatorIcon.empty() && showOffscreenIndicator;
    element->indicatorIcon = indicatorIcon;
    element->useIndicatorDistanceText = false;
    element->showOffscreenIndicatorDistance = false;
    element->ignoreIndicatorRadius = false;
    element->ignoreIndicatorHideDistance = false;
    element->ignoreIndicatorScaling = false;
    element->ignoreIndicatorFading = false;
    element->indicatorIconScale = indicatorIconScale;
    element->minimapIcon = minimapIcon;
    element->minimapDirectionalIcon = minimapDirectionalIcon;
    element->minimapIconScale = minimapIconScale;
    // Called once the settings above are in place, so that it can work from them.
    element->Initialize();
    // Written after Initialize, so this value stands whatever Initialize does with the field. A
    // marker with a directional minimap icon ignores the minimap radius.
    element->ignoreMinimapRadius = !minimapDirectionalIcon.empty();
    return element;
}

void LevelHelper::DestroyHudMarker(GameObject& target, bool firstLevelOnly) {
    try {
        // The default mode searches the whole subtree but removes a single marker, so a target
        // with several needs several calls.
        if (!firstLevelOnly) {
            if (auto* element = target.GetComponentInChildren<HudWayfinderElement>(true))
                Destroy(&element->gameObject());
            return;
        }
        // Looks only at components of the children themselves; a marker on the target or deeper
        // down stays.
        for (const auto& child : target.children())
            for (auto* element : child->GetComponents<HudWayfinderElement>()) Destroy(&element->gameObject());
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Err: ") + e.what());
    }
}

std::shared_ptr<GameLocationInfo> LevelHelper::GetCurrentGameScene() {
    if (!ZTContext::Slot) return nullptr;
    return QuestsHelper::GetLocationById(ZTContext::Slot->LocationId);
}

CharAnimatedController* LevelHelper::GetDialogueNpcByCharId(const std::vector<CharAnimatedController*>* characters,
                                                            std::string_view charId) {
    // The hero is settled before the list is looked at, so this code works with a null list too.
    // Without a scene the answer is null, and the list is not searched instead.
    if (charId == "CHS0") {
        GameScene* scene = GameScene::Instance;
        return scene ? scene->heroController : nullptr;
    }
    if (!characters) return nullptr;
    // Null entries are skipped, and among characters sharing a code the order of the list decides.
    for (CharAnimatedController* character : *characters)
        if (character && character->DialogueCharacterCode == charId) return character;
    return nullptr;
}

void LevelHelper::PlaceCameraOnChar(GameObject& camera, GameObject& character) {
    Transform& target = character.transform();
    if (auto* controller = character.GetComponentInChildren<CharBaseController>(true)) {
        // TransformPoint works in the character's own space, so the camera stays in front however
        // the character is turned. Unrotated and unscaled at (10, 0, 5), the character puts it at
        // (10, 1.5, 8.5).
        camera.transform().set_position(target.TransformPoint(Vector3(0, 1.5f, 3.5f)));
        // This offset is added in world space, straight up: a collider 1.8 high is looked at 0.9
        // above the character's position.
        camera.transform().LookAt(target.position() + Vector3(0, controller->ColliderHeight / 2, 0));
    } else {
        // Without a controller there is no collider height to aim by, so fixed values serve: the
        // camera stands higher and 1 to the side, looking at a point 0.75 up.
        camera.transform().set_position(target.TransformPoint(Vector3(1, 2, 3.5f)));
        camera.transform().LookAt(target.position() + Vector3(0, 0.75f, 0));
    }
}

}  // namespace kvl
