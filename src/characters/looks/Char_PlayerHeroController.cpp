/*
 * Dresses the hero's modular model by switching its named child objects on and off. A set-up turns
 * off every rendered part, turns on the face parts of the hero's record and the pieces of the worn
 * cards, and then hides the hair and face parts that the head piece covers. Names are built from
 * patterns with a number and a sex, and the list of all part names uses the same code. In play and
 * for fighters the result then gets a ragdoll and is merged into one mesh, so parts must be chosen
 * before that step.
 */
#include "characters/looks/Char_PlayerHeroController.h"

#include "characters/looks/CharFamilyController.h"

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "core/consts/ZTConstsContent.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SkinnedMeshCombiner.h"
#include "minigames/fighting/FightingHeroController.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/characters/Hero.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Char_PlayerHeroController);

namespace {

using Slot = ZTConsts::EquipCategories;
using Category = ZTConsts::HeroPartsCategories;

// The search resumes behind the inserted text, so a replacement that contains the searched text
// can't cause an endless loop. The searched text must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A right-hand piece always comes with its left-hand twin of the same number.
void AddWithTwin(std::vector<std::string>& names, std::string name) {
    // The twin's name is derived by text alone: "Chr_HandRight_Male_05" also adds
    // "Chr_HandLeft_Male_05". The copy is made before the original is moved into the list.
    if (name.find("Right") != std::string::npos) {
        std::string left = name;
        ReplaceAll(left, "Right", "Left");
        names.push_back(std::move(name));
        names.push_back(std::move(left));
    } else {
        names.push_back(std::move(name));
    }
}

// The card worn in the slot; the body, legs, boots and gloves fall back to the plain heavy piece numbered
// 00, so the hero is never shown without them.
std::shared_ptr<GameCardEquipment> WornOrDefault(const kvl::Hero& hero, Slot slot) {
    if (auto card = hero.GetCurrentEquipment(slot)) return card;
    ZTConsts::EquipCardTypes fallback;
    switch (slot) {
        case Slot::Body:
            fallback = ZTConsts::EquipCardTypes::BodyHeavy;
            break;
        case Slot::Lower:
            fallback = ZTConsts::EquipCardTypes::LowerHeavy;
            break;
        case Slot::Boots:
            fallback = ZTConsts::EquipCardTypes::BootsHeavy;
            break;
        case Slot::Gloves:
            fallback = ZTConsts::EquipCardTypes::GlovesHeavy;
            break;
        default:
            // Head, shoulders and back may stay bare, so callers must expect null for these slots.
            return nullptr;
    }
    auto card = std::make_shared<GameCardEquipment>(fallback, 1, 1);
    // Overrides the number that the card was created with, so the pattern's number becomes 00.
    card->ModularPartVariant = 0;
    return card;
}

// One hero part can consist of several model objects, which are switched together.
void SetPartObjects(GameObject& model, const PlayerHeroPart& part, bool enabled) {
    for (const std::string& name : part.ModelPartNames)
        Char_PlayerHeroController::EnableModularPart(model, name, enabled);
}

}  // namespace

void Char_PlayerHeroController::SetupVisual(HeroController& controller) {
    auto hero = std::dynamic_pointer_cast<kvl::Hero>(controller.Char);
    // Without a visual or a hero record nothing is dressed, but FinalizeSetup still runs and makes
    // its own check of the visual.
    if (controller.Visual && hero) SetupVisual(*controller.Visual, *hero);
    FinalizeSetup(controller);
}

void Char_PlayerHeroController::SetupVisual(FightingHeroController& fighter) {
    if (!fighter.Visual) return;
    if (fighter.Hero) SetupVisual(*fighter.Visual, *fighter.Hero);
    // The fighter takes these last steps here because FinalizeSetup accepts a HeroController only;
    // the lowering of 0.03 is the same in both.
    fighter.InitRagdoll(SceneObjectExtensions::FindChildRecursive(&fighter.Visual->transform(), "Root"));
    // As in play, the chosen parts are drawn as one mesh.
    SkinnedMeshCombiner::Combine(*fighter.Visual);
    fighter.Visual->transform().set_localPosition({0, -0.03f, 0});
}

void Char_PlayerHeroController::SetupVisual(GameObject& model, const kvl::Hero& hero) {
    // Inactive objects are included, and the blank start keeps pieces of an earlier look from
    // showing through. The face has to come before the equipment, since the equipment step hides
    // face parts again; in the reverse order hair would reappear through a helmet.
    for (Renderer* renderer : model.GetComponentsInChildren<Renderer>(true)) renderer->gameObject().SetActive(false);
    SetupFace(model, hero);
    SetupEquipment(model, hero);
}

void Char_PlayerHeroController::SetupFace(GameObject& model, const kvl::Hero& hero) {
    // An empty list is logged and the model stays without a face, but SetupVisual goes on to the
    // equipment.
    if (hero.HeroParts.empty()) {
        LogHelper::LogDebugError("ERROR! hero.HeroParts is still empty when create the controller!");
        return;
    }
    for (const auto& part : hero.HeroParts)
        if (part) SetPartObjects(model, *part, true);
}

void Char_PlayerHeroController::SetupEquipment(GameObject& model, const kvl::Hero& hero) {
    bool hideHair = false;
    bool hideFace = false;
    for (Slot slot : {Slot::Body, Slot::Head, Slot::Lower, Slot::Boots, Slot::Gloves, Slot::Shoulders, Slot::Back}) {
        auto card = WornOrDefault(hero, slot);
        if (!card) continue;
        if (slot == Slot::Head) {
            // The markers are read from the name pattern of the head card: "No_Elements" hides the
            // face and the hair, "No_Hair" the hair alone. With no head card both flags stay
            // false.
            hideFace = card->ModularPartName.find("No_Elements") != std::string::npos;
            hideHair = hideFace || card->ModularPartName.find("No_Hair") != std::string::npos;
        }
        for (const std::string& name : SlotPartNames(slot, *card, hero.IsFemale)) EnableModularPart(model, name, true);
    }
    if (hero.HeroParts.empty()) return;
    if (hideHair) {
        // Only the first hair part goes under the helmet; a second one stays as it was.
        for (const auto& part : hero.HeroParts) {
            if (part && part->Category == Category::Hair) {
                SetPartObjects(model, *part, false);
                break;
            }
        }
    }
    // All matching parts are hidden here, unlike the hair above, where the loop stops at the
    // first.
    if (hideFace) {
        for (const auto& part : hero.HeroParts) {
            if (part && (part->Category == Category::Head || part->Category == Category::Eyebrows ||
                         part->Category == Category::FacialHair))
                SetPartObjects(model, *part, false);
        }
    }
}

std::vector<std::string> Char_PlayerHeroController::SlotPartNames(ZTConsts::EquipCategories slot,
                                                                  const GameCardEquipment& card, bool isFemale) {
    std::vector<std::string> names;
    const int number = card.ModularPartVariant;
    // The card's own piece comes first; the cases below add neighbouring body parts whose numbers
    // are looked up from this one.
    AddWithTwin(names, ModularPartName(card.ModularPartName, number, isFemale));
    if (slot == Slot::Gloves) {
        const int hand = GameCardEquipmentHelper::GetHandIndexByLowerArm(number);
        AddWithTwin(names, ModularPartName("Chr_HandRight_SEX_NN", hand, isFemale));
    } else if (slot == Slot::Lower) {
        const int knee = GameCardEquipmentHelper::GetKneeIndexByHips(number);
        // An index of 0 or less means that these hips have no knee piece, so no name is added.
        if (knee > 0) AddWithTwin(names, ModularPartName("Chr_KneeAttachRight_NN", knee, isFemale));
    } else if (slot == Slot::Body) {
        const int arm = GameCardEquipmentHelper::GetArmIndexByTorso(number);
        AddWithTwin(names, ModularPartName("Chr_ArmUpperRight_SEX_NN", arm, isFemale));
    }
    return names;
}

std::vector<std::string> Char_PlayerHeroController::ModularPartNames() {
    // The set removes names shared by several cards or parts and returns the rest in sorted order.
    std::set<std::string> names;
    for (bool female : {false, true}) {
        for (const auto& category : CharStatsHelper::GetAllPlayerHeroParts(female))
            for (const auto& part : category ? category->Parts : std::vector<std::shared_ptr<PlayerHeroPart>>{})
                if (part) names.insert(part->ModelPartNames.begin(), part->ModelPartNames.end());
        // Walks the enum by number, so the equipment types from BodyHeavy to ShouldersLight must
        // stay contiguous; a type placed outside that range would be missed.
        for (int type = static_cast<int>(ZTConsts::EquipCardTypes::BodyHeavy);
             type <= static_cast<int>(ZTConsts::EquipCardTypes::ShouldersLight); ++type) {
            // Variant 1 is created just to learn how many variants the type has.
            GameCardEquipment first(static_cast<ZTConsts::EquipCardTypes>(type), 1, 1);
            const int variants = static_cast<int>(first.VariantsLevels.size());
            for (int variant = 1; variant <= variants; ++variant) {
                GameCardEquipment card(static_cast<ZTConsts::EquipCardTypes>(type), variant, 1);
                for (auto& name : SlotPartNames(card.EquipmentCategory, card, female)) names.insert(std::move(name));
            }
        }
        // Adds the pieces for the four slots that have a fallback. For these WornOrDefault doesn't
        // return null, so the dereference holds.
        for (Slot slot : {Slot::Body, Slot::Lower, Slot::Boots, Slot::Gloves})
            for (auto& name : SlotPartNames(slot, *WornOrDefault(kvl::Hero(), slot), female))
                names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}

void Char_PlayerHeroController::EnableModularPart(GameObject& model, std::string_view partName, bool enabled) {
    GameObject* part = SceneObjectExtensions::FindByNameInParent(&model, partName, true);
    if (!part) {
        LogHelper::LogDebugError("WARNING! Cannot find equipment modular part to enable: " + std::string(partName));
        return;
    }
    part->SetActive(enabled);
    // Switching off touches the part alone, because its parents may carry other visible parts.
    // Switching on climbs upwards until it meets a parent that is active in the hierarchy, as a
    // part under an inactive parent wouldn't show.
    if (!enabled) return;
    for (GameObject* parent = part->parent(); parent && !parent->activeInHierarchy(); parent = parent->parent())
        parent->SetActive(true);
}

void Char_PlayerHeroController::FinalizeSetup(HeroController& controller) {
    // A preview stage shows the hero standing at its own height, without ragdoll or merged meshes.
    if (controller.IsDisplayController() || !controller.Visual) return;
    controller.InitRagdoll(SceneObjectExtensions::FindChildRecursive(&controller.Visual->transform(), "Root"));
    // The parts are chosen by now: the active ones are drawn as one mesh.
    SkinnedMeshCombiner::Combine(*controller.Visual);
    controller.Visual->transform().set_localPosition(Vector3(0, -0.03f, 0));
}

std::string Char_PlayerHeroController::ModularPartName(std::string_view pattern, int number, bool isFemale) {
    std::string name(pattern);
    char digits[16];
    // At least two digits are written, so 5 becomes "05". With number 5 and a female hero,
    // "Chr_HandRight_SEX_NN" becomes "Chr_HandRight_Female_05"; a pattern without SEX passes
    // through with just its number filled in.
    std::snprintf(digits, sizeof digits, "%02d", number);
    ReplaceAll(name, "NN", digits);
    ReplaceAll(name, "SEX", isFemale ? "Female" : "Male");
    return name;
}

std::string Char_PlayerHeroController::GetSuffix(std::string_view name) { return CharFamilyLooks::GetSuffix(name); }

namespace {
// Runs during static initialisation. The registration loop in CharFamilyLooks.cpp skips
// _PlayerHero, so the two don't compete for this family; controllers that aren't hero controllers
// are ignored.
const bool registered = [] {
    CharStatsHelper::RegisterFamilySetupVisual(ZTConsts::CharacterControllers::_PlayerHero,
                                               [](CharBaseController& controller) {
                                                   if (auto* hero = dynamic_cast<HeroController*>(&controller))
                                                       Char_PlayerHeroController::SetupVisual(*hero);
                                               });
    return true;
}();
}  // namespace

}  // namespace kvl
