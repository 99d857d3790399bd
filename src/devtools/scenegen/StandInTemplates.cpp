/*
 * Builds substitute templates for the weapon, character, spell-effect and potion paths that the
 * game's catalogues name. The catalogue functions walk enumerations, construct a card or character
 * for each usable member and read its resource path; Generated pairs those paths with builders and
 * drops the ones that already exist. InstallFallbacks hands the result to the resource system and
 * adds folder-wide fallbacks last. Constructing characters and spells touches the global random
 * state and save slot, so those walks run under a guard that restores both.
 */
#include "devtools/scenegen/StandInTemplates.h"

#include <algorithm>
#include <set>

#include "characters/looks/CharacterTemplates.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/cards/GameCardSpellEffect.h"
#include "rules/characters/Enemy.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

namespace {

using Sub = ZTConsts::EquipSubCategories;

// Where a weapon's points lie along its length (metres forward of the hand): the tip, where trails end and
// shots leave, and the grip of the second hand. A shield has neither.
struct WeaponShape {
    float tip;
    float grip;
    bool hasTip = true;
};

WeaponShape ShapeOf(Sub sub) {
    switch (sub) {
        case Sub::Axe1H:
        case Sub::Mace1H:
        case Sub::Sword1H:
            return {0.9f, 0.3f};
        case Sub::Axe2H:
        case Sub::Mace2H:
        case Sub::Sword2H:
            return {1.3f, 0.45f};
        case Sub::Spear2H:
            return {1.9f, 0.7f};
        case Sub::Staff1H:
            return {1.0f, 0.3f};
        case Sub::Staff2H:
            return {1.6f, 0.5f};
        case Sub::Bow:
            return {0.35f, 0.0f};  // the arrow leaves at the rest, before the grip
        case Sub::Shield:
            // With hasTip false, WeaponBuilder stops after the model, so these two zeros are never
            // used as positions.
            return {0, 0, false};
        case Sub::Pistol:
        case Sub::Revolver:
            return {0.25f, 0.0f};
        case Sub::Smg:
            return {0.45f, 0.25f};
        case Sub::Rifle:
        case Sub::Shotgun:
        case Sub::Sniper:
            return {0.9f, 0.45f};
        case Sub::Machinegun:
        case Sub::Rocket:
            return {1.05f, 0.5f};
        // Any subcategory not listed gets the one-handed sword's points, so it still has a tip and
        // a grip.
        default:
            return {0.9f, 0.3f};
    }
}

// The builder is stored and run after this call has returned, so it captures the shape by value. A
// rifle's root, for example, gets a Model child, TIP 0.9 forward and HandPosition 0.45 forward.
ResourceStandIns::Builder WeaponBuilder(Sub sub) {
    const WeaponShape shape = ShapeOf(sub);
    return [shape](GameObject& root) {
        root.AddChild("Model").AddComponent<MeshRenderer>();
        if (!shape.hasTip) return;
        root.AddChild("TIP").transform().set_localPosition(Vector3(0, 0, shape.tip));
        root.AddChild("HandPosition").transform().set_localPosition(Vector3(0, 0, shape.grip));
    };
}

// A spell's effect: one second of particles that switches itself off, as the generic particle does.
void BuildSpellEffect(GameObject& root) {
    auto& particles = root.AddComponent<ParticleSystem>();
    particles.main.duration = 1;
    particles.main.loop = false;
    particles.main.startLifetime = 1.0f;
    particles.main.stopAction = ParticleSystemStopAction::Disable;
}

// A potion as the shop's stand shows it: the bottle alone, nothing to pick up.
void BuildPotionModel(GameObject& root) { root.AddChild("Model").AddComponent<MeshRenderer>(); }

// Building a character or a spell draws game-rule values and reads the game's difficulty: both are put back
// after, so that listing the catalogues changes nothing a seeded run draws.
class CatalogueReading {
public:
    // The random state is copied, so draws made during the reading move only the global one. The
    // caller's slot is held here while a fresh one takes its place, and the constructors see that
    // slot instead of the running game's.
    CatalogueReading() : draws_(ZTGameContext::Rnd), slot_(ZTContext::Slot) {
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    }
    // Being a destructor, this also runs when a constructor throws in the middle of a catalogue
    // walk.
    ~CatalogueReading() {
        ZTContext::Slot = slot_;
        ZTGameContext::Rnd = draws_;
    }
    // A copy would write the saved state back a second time, undoing draws and slot changes made
    // after the first restore.
    CatalogueReading(const CatalogueReading&) = delete;
    CatalogueReading& operator=(const CatalogueReading&) = delete;

private:
    GameRandom draws_;
    std::shared_ptr<SaveSlotStatus> slot_;
};

bool IsHeld(ZTConsts::EquipCategories category) {
    using C = ZTConsts::EquipCategories;
    return category == C::Weapon || category == C::Firearm || category == C::Shield;
}

}  // namespace

const std::vector<Resources::PrefixFallback>& StandInTemplates::Fallbacks() {
    static const std::vector<Resources::PrefixFallback> table = {
        {"Characters/", "Characters/Generic/GenericHumanoid"},
        {"Equipment/", "Equipment/Generic/GenericWeapon"},
        {"Particles/", "Particles/Generic/GenericParticle"},
        {"Trails/", "Trails/slash_medium_default"},
    };
    return table;
}

std::vector<std::shared_ptr<GameCardEquipment>> StandInTemplates::CatalogueWeapons() {
    std::vector<std::shared_ptr<GameCardEquipment>> cards;
    for (const auto& entry : EnumEntries<ZTConsts::EquipCardTypes>()) {
        if (entry.value == ZTConsts::EquipCardTypes::Unarmed) continue;
        // This first card serves only to read the type's category and its number of variants.
        const GameCardEquipment first(entry.value);
        if (!IsHeld(first.EquipmentCategory) || first.IsUnarmed) continue;
        // Variants count from 1: a TotalVariants of 3 gives cards 1, 2 and 3, and 0 gives none.
        for (int variant = 1; variant <= first.TotalVariants; ++variant) {
            auto card = std::make_shared<GameCardEquipment>(entry.value, variant);
            // The path becomes the key in Generated, so a card without one is left out.
            if (!LevelPrefabs::WeaponPrefabPath(*card).empty()) cards.push_back(std::move(card));
        }
    }
    return cards;
}

std::vector<std::shared_ptr<Enemy>> StandInTemplates::CatalogueCharacters() {
    // Must stay alive for the whole loop, since each Enemy constructed below may draw random
    // values.
    const CatalogueReading reading;
    std::vector<std::shared_ptr<Enemy>> characters;
    for (const auto& entry : EnumEntries<ZTConsts::CharacterTypes>()) {
        std::vector<ZTConsts::CharacterVariants> variants = CharStatsHelper::GetCharacterVariants(entry.value);
        // A type that lists no variants is still built once, as a warrior, so that its model path
        // is not lost.
        if (variants.empty()) variants.push_back(ZTConsts::CharacterVariants::warrior);
        for (ZTConsts::CharacterVariants variant : variants) {
            auto character = std::make_shared<Enemy>(entry.value, variant, ZTConsts::CharacterGrades::normal, 1);
            // Either name is enough to keep the character; it is dropped only when both are empty.
            if (!character->PrefabFolder.empty() || !character->PrefabName.empty())
                characters.push_back(std::move(character));
        }
    }
    return characters;
}

std::vector<std::string> StandInTemplates::CatalogueCharacterPaths() {
    // The set merges characters that share a model and leaves the paths in sorted order.
    std::set<std::string> paths;
    for (const auto& character : CatalogueCharacters()) paths.insert(LevelPrefabs::CharacterPrefabPath(*character));
    return {paths.begin(), paths.end()};
}

std::vector<std::shared_ptr<GameCardSpell>> StandInTemplates::CatalogueSpells() {
    const CatalogueReading reading;
    std::vector<std::shared_ptr<GameCardSpell>> spells;
    for (const auto& entry : EnumEntries<ZTConsts::SpellCardTypes>()) {
        // The try sits inside the loop, so a member that cannot be built costs only itself and the
        // walk goes on.
        try {
            spells.push_back(std::make_shared<GameCardSpell>(entry.value, 1));
        } catch (const std::exception&) {
            // A member that is no spell of the catalogue (the enumeration's none).
        }
    }
    return spells;
}

std::vector<std::string> StandInTemplates::CatalogueSpellEffectPaths() {
    std::set<std::string> paths;
    auto add = [&paths](const std::vector<GameCardSpellParticle>& entries) {
        for (const auto& entry : entries)
            if (!entry.EffectName.empty() && entry.EffectName != "*")
                paths.insert("Particles/Spells/" + entry.EffectName);
    };
    for (const auto& spell : CatalogueSpells()) {
        add(spell->CasterEffects);
        for (const auto& effect : spell->Effects)
            if (effect) add(effect->TargetEffects);
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> StandInTemplates::CataloguePotionModelPaths() {
    std::vector<std::string> paths;
    // None is ruled out before the card is constructed. The last part of the path is the
    // enumerator's own name, so the enumerators must be spelled like the models.
    for (const auto& entry : EnumEntries<ZTConsts::ItemCardTypes>())
        if (entry.value != ZTConsts::ItemCardTypes::None &&
            GameCardItem(entry.value).ItemCategory == ZTConsts::ItemCardCategories::potion)
            paths.push_back("Pickable/ItemsOnly/" + std::string(entry.name));
    return paths;
}

ResourceStandIns::Table StandInTemplates::Generated() {
    ResourceStandIns::Table table;
    for (const auto& card : CatalogueWeapons())
        table.emplace(LevelPrefabs::WeaponPrefabPath(*card), WeaponBuilder(card->EquipmentSubCategory));
    for (const std::string& path : CatalogueCharacterPaths())
        table.emplace(path, CharacterTemplates::BuildGenericHumanoid);
    for (const std::string& path : CatalogueSpellEffectPaths()) table.emplace(path, BuildSpellEffect);
    for (const std::string& path : CataloguePotionModelPaths()) table.emplace(path, BuildPotionModel);
    // A path the content builds itself keeps its own template.
    std::erase_if(table, [](const auto& entry) { return Resources::Exists(entry.first); });
    return table;
}

void StandInTemplates::InstallFallbacks() {
    Resources::SetPrefixFallbacks({});
    ResourceStandIns::Set({});
    ResourceStandIns::Set(Generated());
    Resources::SetPrefixFallbacks(Fallbacks());
}

}  // namespace kvl
