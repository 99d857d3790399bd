#include "devtools/scenegen/ResourceCheck.h"

#include <algorithm>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "characters/base/CharAnimations.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "data/characters/Horse.h"
#include "data/characters/HorseStatsHelper.h"
#include "data/characters/Vehicle.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/scene/AssetIndex.h"
#include "engine/scene/ObjectDescription.h"
#include "engine/scene/ResourceStandIns.h"
#include "engine/scene/Resources.h"
#include "engine/ui/images/SpriteAtlas.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Enemy.h"
#include "rules/characters/Hero.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/quests/QuestsHelper.h"
#include "world/level/LevelPrefabs.h"
#include "world/objects/BreakableSpawner.h"

namespace kvl {

namespace {

using Kind = ResourceCheck::Kind;
using Need = ResourceCheck::Need;

// These serve twice: as part of the key that tells repeated icons apart, and as the path Resolves
// loads the atlas from. An icon need with a wrong atlas path therefore fails even when the sprite
// itself exists.
constexpr const char* kEquipAtlas = "Databases/equip_atlas";
constexpr const char* kSpellsAtlas = "Databases/spells_atlas";
constexpr const char* kItemsAtlas = "Databases/items_atlas";
constexpr const char* kGemsAtlas = "Databases/gems_atlas";

// Need::Text indexes this by the numeric value of Kind, so the names must stand in the order of
// the enum's values and a new kind needs its name here.
constexpr std::string_view kKindNames[] = {"template", "clip", "texture", "icon", "material"};

// The templates the scene and level code loads by a path written out whole, and the code that asks.
constexpr std::pair<const char*, const char*> kConstantTemplates[] = {
    {"GameScene/Minimap/HudGenericMarker", "the map markers of tasks, exits, enemies, chests, checkpoints, boats"},
    {"GameScene/Minimap/NavigationCanvas", "GameScene"},
    {"GameScene/Lights/BREAKABLE_LIGHT", "GameScene"},
    {"GameScene/Lights/CHARS_LIGHT", "GameScene"},
    {"GameScene/Lights/ENEMIES_LIGHT", "GameScene"},
    {"GameScene/Lights/PICKABLE_LIGHT", "GameScene"},
    {"GameScene/Lights/STATIC_GLOBAL_LIGHT", "GameScene"},
    {"GameScene/Minimap/HudWayfinder", "GameScene"},
    {"GameScene/Characters/HeroLight", "GameScene"},
    {"GameScene/Characters/CharHealthBar", "the characters' health bars"},
    {"GameScene/Characters/EnemyWakeMark", "EnemyWakeUp"},
    {"GameScene/Characters/DestroyableHealthBar", "DestroyableObject"},
    {"GameScene/Characters/Blob", "the characters' shadows"},
    {"GameScene/DialoguesCutscene", "GameScene"},
    {"GameScene/DialoguesEngine", "GameScene"},
    {"GameScene/GameHelpManager", "GameScene"},
    {"GameScene/Placeholders/Ally", "GameScene"},
    {"GameScene/Placeholders/EvokedAlly", "GameScene"},
    {"GameScene/Quests/DialogueCamera", "the dialogues"},
    {"GameScene/Quests/Task_GoToLocation", "GameScene"},
    {"GameScene/Spawners/CharsSpawner", "the region spawners"},
    {"GameScene/CAMERA", "GameScene"},
    {"GameScene/CONTROLS", "GameScene"},
    {"GameScene/CharacterTexts", "GameScene"},
    {"GameScene/SpellEffectTexts", "GameScene"},
    {"GameScene/ToastTexts", "GameScene"},
    {"GameScene/UI/GamePickupPanel", "GameScene"},
    {"GameScene/UI/Canvas_TargetController", "TargetController"},
    {"GameScene/UI/Canvas_WindowIAPConsumables", "GameScene"},
    {"GameScene/UI/GameSaveNotificationPanel", "the save notice"},
    {"GameScene/UI/WorldMapLocation", "the world map"},
    {"GameScene/FIGHT_CONTROLS", "the fist fight"},
    {"Fighting/HeroFight", "the fist fight"},
    {"Common/Prefabs/MusicManager", "MusicManager"},
    {"Common/Prefabs/SceneFader", "SceneFader"},
    {"Hero/HeroBase", "GameScene"},
    {"Hero/HeroDisplay", "the hero's preview stage"},
    {"Horse/HorseVisual", "HorseBaseController"},
    {"Horse/HeroHorseBase", "the horse chase"},
    {"Horse/StdHorseBase", "the horse chase"},
    {"MainMenu/UI/SavedSlotsListItem", "the saved-slots list"},
    {"NPC/Merchants/MerchantDisplay", "the merchant's preview stage"},
    {"Particles/Effects/OpenableOpen", "OpenableObject"},
    {"Particles/Hero/LevelUpEffect", "the hero's level-up"},
    {"Vehicles/ContactSparkles", "the vehicles' damage"},
    {"Vehicles/VehicleExplosion", "the vehicles' damage"},
    {"Vehicles/VehicleSmoke", "the vehicles' damage"},
};

// Only clips with a fixed path belong here. The horns, also vehicle sounds, differ by car and come
// from each vehicle's SfxHorn in GatherCatalogueClips.
constexpr std::pair<const char*, const char*> kConstantClips[] = {
    {"Sounds/Sfx/Game/CharacterDash", "CharSounds"}, {"Sounds/Sfx/Horse/HorseGallop", "the horses"},
    {"Sounds/Sfx/Horse/HorseArrived", "the horses"}, {"Vehicles/vehicle_damage1", "the vehicles' damage"},
    {"Vehicles/vehicle_engine", "VehicleAudio"},     {"Vehicles/vehicle_skid", "VehicleAudio"},
    {"Vehicles/vehicle_wind", "VehicleAudio"},       {"Vehicles/vehicle_impact", "VehicleAudio"},
    {"Vehicles/vehicle_bump", "VehicleAudio"},
};

// The sound names of the game, each under the folder it is played from.
constexpr std::pair<const char*, std::string_view> kSoundNames[] = {
    {"Sounds/Sfx/Steps/", ZTConsts::Sfx::HeroSfx::StepsDefault},
    {"Sounds/Sfx/Steps/", ZTConsts::Sfx::HeroSfx::StepsSand},
    {"Sounds/Sfx/Steps/", ZTConsts::Sfx::HeroSfx::StepsDirt},
    {"Sounds/Sfx/Steps/", ZTConsts::Sfx::HeroSfx::StepsStone},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::BarrelBreak},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::DestroyableDestroyed},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::DestroyableHit},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::UrnBreak},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::ChestOpen},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::DropCoin},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::DropOthers},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::DropPotion},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::PickupCoin},
    {"Sounds/Sfx/", ZTConsts::Sfx::Env::PickupKelvars},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::Coins},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::DisassembleWeapon},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::EnchantWeapon},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::EquipHollow},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::EquipWeapon},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::LearnSpell},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::LevelUpHollow},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::LoadHollow},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::LoadWeapon},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::LevelUpWeapon},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::UnequipHollow},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::UnequipWeapon},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::VehicleSpawn},
    {"Sounds/Sfx/", ZTConsts::Sfx::Scenes::Respec},
    {"Sounds/Sfx/", ZTConsts::Sfx::General::GameHelp},
    {"Sounds/Sfx/", ZTConsts::Sfx::General::AlertDialogOpen},
    {"Sounds/Sfx/", ZTConsts::Sfx::General::ConfirmDialogOpen},
    {"Sounds/Sfx/", ZTConsts::Sfx::General::GeneralDialogOpen},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::DialogueOpen},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::GameOver},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::NewQuestTask},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::QuestDialogOpen},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::Negative},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::LevelUp},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::SaveCheckpoint},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::QuestCompleted},
    {"Sounds/Sfx/", ZTConsts::Sfx::Game::ChangeHollow},
};

// The characters' voices: clips numbered from 1 in a folder per voice.
constexpr const char* kVoices = "Sounds/Sfx/Characters/";

// A path ending in '/' excuses everything below it; one without must match the whole path. The
// entries excuse a need only in Missing: Gather still returns it. The kind of the need plays no
// part.
constexpr ResourceCheck::Optional kOptional[] = {
    {kVoices,
     "a character's voice folder may hold no clips: its hurt, death, attack and taunt lists then stay empty and the "
     "character is silent (CharSounds logs it as a developer trace)"},
};

// Collects needs in the order they are first asked for, without repeats. One instance serves one
// pass: it is filled by all the gathering functions and then emptied by Take.
class Gatherer {
public:
    // The first asker wins: a later request for the same atlas, path and kind is dropped along
    // with its askedBy text. An empty path is ignored, so callers may pass a catalogue field that
    // is not filled in.
    void Add(std::string path, Kind kind, std::string askedBy, std::string atlas = "") {
        // The key is built from a copy of the path before the next line moves the path away, so
        // the two lines cannot change places.
        if (path.empty() || !seen_.emplace(atlas + ":" + path, kind).second) return;
        needs_.push_back(Need{std::move(path), kind, std::move(askedBy), std::move(atlas)});
    }

    // The templates, clips and prefab fields a description names, at any depth.
    void Walk(const nlohmann::json& node, const std::string& askedBy) {
        // An array hands its own asker down to its items. A bare string in an array ends at the
        // object test below, as it has no key to tell its kind by; that is why lists of clips are
        // read where their key is still known.
        if (node.is_array()) {
            for (const auto& item : node) Walk(item, askedBy);
            return;
        }
        if (!node.is_object()) return;
        // The field is what follows the last dot: "Child/Path:Type.HitPrefab" gives "HitPrefab",
        // and a key without a dot stays whole. The "template" test uses the whole key instead, so
        // "Type.template" does not count as one.
        for (const auto& [key, value] : node.items()) {
            // A field set on a template's copy reads "Type.Field" or "Child/Path:Type.Field".
            const std::string field = key.substr(key.rfind('.') == std::string::npos ? 0 : key.rfind('.') + 1);
            if (value.is_string()) {
                const std::string text = value.get<std::string>();
                // A value beginning with "@" under a Prefab field is not taken as a path, though
                // under "template" it would be. The branches exclude each other, so one string
                // yields at most one need.
                if (key == "template" || (field.ends_with("Prefab") && !text.starts_with("@")))
                    Add(text, Kind::Template, askedBy);
                else if ((field == "clip" || field.ends_with("Clip")) && text.find('/') != std::string::npos)
                    Add(text, Kind::AudioClip, askedBy);
            } else if (field.ends_with("Clips") && value.is_array()) {
                // Unlike a single clip, a clip in a list needs no '/' to be taken. Items that are
                // not strings are passed over here and reached by the walk below.
                for (const auto& clip : value)
                    if (clip.is_string()) Add(clip.get<std::string>(), Kind::AudioClip, askedBy);
            }
            // Runs for each value, including those just recorded, so that objects nested under a
            // Prefab or Clips field are searched too. For a string or number the call returns at
            // once.
            Walk(value, askedBy);
        }
    }

    // Leaves the list empty but not seen_, so a path added again after this would be dropped as a
    // repeat.
    std::vector<Need> Take() { return std::move(needs_); }

private:
    // The first part is "atlas:path", or ":path" without an atlas. The same sprite name in two
    // atlases thus makes two needs, as does one path asked for both as a template and as a clip.
    std::set<std::pair<std::string, Kind>> seen_;
    std::vector<Need> needs_;
};

// Walks the scenes and the template descriptions on disk. A description that ReadFile gives no
// result for is passed over without a report, so its own references do not show up among the
// needs.
void GatherDescriptions(Gatherer& gather) {
    for (const std::string& key : AssetIndex::Keys("Scenes"))
        if (auto node = ObjectDescription::ReadFile(*AssetIndex::Find("Scenes", key)))
            gather.Walk(*node, "the scene " + key);
    for (const std::string& key : AssetIndex::Keys("Resources")) {
        // The underscore test applies to the file name alone: "Some/Folder/_List" is skipped,
        // while "_Folder/Item" is not.
        const std::string file = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
        if (file.starts_with("_")) continue;  // a catalogue of typed assets
        auto node = ObjectDescription::ReadFile(*AssetIndex::Find("Resources", key));
        // A description without a "kind" counts as a template; one with another kind is left out.
        // The null test must come first, since the rest reads through the node.
        if (!node || (node->contains("kind") && (*node)["kind"] != "Template")) continue;
        gather.Walk(*node, "the template " + key);
    }
}

// Gathers mainly the templates, images and voices the catalogues lead to. It runs before the clip
// and icon passes, so a weapon icon found here keeps the weapon catalogue as its asker when the
// equipment pass meets it again.
void GatherCatalogues(Gatherer& gather) {
    for (const auto& card : StandInTemplates::CatalogueWeapons()) {
        const std::string askedBy = "the weapon catalogue (" + std::string(EnumName(card->EquipmentType)) +
                                    " variant " + std::to_string(card->EquipVariant) + ")";
        gather.Add(LevelPrefabs::WeaponPrefabPath(*card), Kind::Template, askedBy);
        gather.Add(LevelPrefabs::EquipmentIconName(card.get()), Kind::Icon, askedBy, kEquipAtlas);
    }
    for (const std::string& path : StandInTemplates::CatalogueCharacterPaths())
        gather.Add(path, Kind::Template, "the character catalogue");
    // Asks only for the first hurt and the first death clip of a voice, as a sample of the
    // numbered set. Both lie under kVoices, which kOptional lists, so they appear in Gather but
    // not in Missing.
    for (const auto& character : StandInTemplates::CatalogueCharacters())
        if (!character->SfxFolder.empty())
            for (const char* clip : {"/hurt1", "/dead1"})
                gather.Add(std::string(kVoices) + character->SfxFolder + clip, Kind::AudioClip,
                           "the character catalogue (" + std::string(EnumName(character->Type)) + ")");
    // A shot is a container of its kind carrying the particles of its projectile type.
    for (const auto& card : StandInTemplates::CatalogueWeapons())
        if (const ProjectileStats& shot = card->RangedStats.ProjectileStats; !shot.ProjectileType.empty()) {
            const std::string askedBy = "the weapon catalogue (" + std::string(EnumName(card->EquipmentType)) + ")";
            // The two helpers take opposite flags: false then true for a weapon's shot, true then
            // false for a spell's below. A call copied from one loop to the other needs its flag
            // turned round.
            gather.Add(LevelPrefabs::ProjectileContainerPath(shot, false), Kind::Template, askedBy);
            gather.Add(LevelPrefabs::ProjectileParticlePath(shot.ProjectileType, true), Kind::Template, askedBy);
        }
    for (const auto& spell : StandInTemplates::CatalogueSpells())
        if (const ProjectileStats& shot = spell->ProjectileStats; !shot.ProjectileType.empty()) {
            const std::string askedBy = "the spell catalogue (" + std::string(EnumName(spell->SpellType)) + ")";
            gather.Add(LevelPrefabs::ProjectileContainerPath(shot, true), Kind::Template, askedBy);
            gather.Add(LevelPrefabs::ProjectileParticlePath(shot.ProjectileType, false), Kind::Template, askedBy);
        }
    for (const std::string& path : StandInTemplates::CatalogueSpellEffectPaths())
        gather.Add(path, Kind::Template, "the spell catalogue");
    for (const std::string& path : StandInTemplates::CataloguePotionModelPaths())
        gather.Add(path, Kind::Template, "the shop's potion stand");
    // An era without environment info, or with an empty image name, asks for nothing. The name
    // test here is needed because the folder is put in front, so Add would no longer see an empty
    // path.
    for (const auto& entry : EnumEntries<ZTConsts::Environments>())
        if (auto era = QuestsHelper::GetEnvironmentInfo(entry.value); era && !era->ImageName.empty())
            gather.Add("Environments/Backgrounds/" + era->ImageName, Kind::Material,
                       "the eras' backgrounds (" + std::string(entry.name) + ")");
    std::vector<std::shared_ptr<Horse>> horses = HorseStatsHelper::GetHorsesList();
    horses.insert(horses.begin(), std::make_shared<Horse>());  // a record read without a type: coat 0
    for (const auto& horse : horses) {
        // Pads to two digits: texture number 7 gives "Horse_07" and 12 gives "Horse_12". Horses
        // that share a number make one need, under the first horse's name.
        const std::string number = (horse->TextureNumber < 10 ? "0" : "") + std::to_string(horse->TextureNumber);
        gather.Add("Horse/Textures/Horse_" + number, Kind::Texture,
                   "the horse catalogue (" + std::string(EnumName(horse->HorseType)) + ")");
    }
}

// The clips the catalogues name by a sound key, each under the folder it is played from: an attack's swing, a
// firearm's reload, a spell's casting and impact ("*" drawn as the caster's "M" or "F"), a potion's use, a car's
// horn, and the hits and deaths the characters draw by number.
void GatherCatalogueClips(Gatherer& gather) {
    // A sound type that is empty or "NA" means no clip to ask for. The asker's text names a row by
    // its first category only, even when the row serves several.
    for (const auto& row : CharAnimations::BuiltInCategories())
        for (const auto& [animation, properties] : row.entries)
            if (!properties.SfxType.empty() && properties.SfxType != "NA")
                gather.Add("Sounds/Sfx/Weapons/" + properties.SfxType, Kind::AudioClip,
                           "the attack animations (" + std::string(row.categories.front()) + " " +
                               std::string(animation) + ")");
    // Only weapons with a clip capacity above zero are asked for a reload sound. The clip is named
    // by subcategory, so weapons of one subcategory share it and the first one found is named as
    // the asker.
    for (const auto& card : StandInTemplates::CatalogueWeapons())
        if (card->Effects.ClipCapacity > 0)
            gather.Add("Sounds/Sfx/Weapons/Reload/reload_" + std::string(EnumName(card->EquipmentSubCategory)),
                       Kind::AudioClip, "the weapon catalogue (" + std::string(EnumName(card->EquipmentType)) + ")");
    for (const auto& spell : StandInTemplates::CatalogueSpells()) {
        const std::string askedBy = "the spell catalogue (" + std::string(EnumName(spell->SpellType)) + ")";
        for (const std::string* key : {&spell->SfxImmediate, &spell->SfxCast, &spell->SfxOnColliderActivated}) {
            if (key->empty()) continue;
            // Both casters are tried for each key: "cast*" gives "castM" and "castF". A key
            // without "*" gives the same name twice, and Add drops the second.
            for (char caster : {'M', 'F'}) {
                std::string name = *key;
                std::replace(name.begin(), name.end(), '*', caster);
                gather.Add("Sounds/Sfx/Spells/" + name, Kind::AudioClip, askedBy);
            }
        }
    }
    // None is not skipped here, as a card without a sound name drops out by itself. The loop below
    // must skip it, since there the path is built from the entry's name and is never empty.
    for (const auto& entry : EnumEntries<ZTConsts::ItemCardTypes>())
        if (const GameCardItem item(entry.value); !item.SfxName.empty())
            gather.Add("Sounds/Sfx/Items/" + item.SfxName, Kind::AudioClip,
                       "the item catalogue (" + std::string(entry.name) + ")");
    // The loot a character or a chest drops.
    using Category = ZTConsts::ItemCardCategories;
    for (const auto& entry : EnumEntries<ZTConsts::ItemCardTypes>()) {
        if (entry.value == ZTConsts::ItemCardTypes::None) continue;
        const GameCardItem item(entry.value);
        const std::string askedBy = "the item catalogue (" + std::string(entry.name) + ")";
        // Quest items ask for no pickup template. For the others the template carries the enum
        // entry's name, so renaming an entry also changes the file that is looked for.
        if (item.ItemCategory != Category::quest)
            gather.Add("Pickable/" + std::string(entry.name), Kind::Template, askedBy);
    }
    for (const auto& entry : EnumEntries<ZTConsts::VehicleEnvironments>())
        gather.Add("Vehicles/TrafficVehicle" + std::string(entry.name), Kind::Template,
                   "the traffic of every vehicle era");
    for (const auto& entry : EnumEntries<ZTConsts::VehicleTypes>()) {
        const Vehicle vehicle(entry.value);
        const std::string askedBy = "the vehicle catalogue (" + std::string(entry.name) + ")";
        if (!vehicle.SfxHorn.empty()) gather.Add("Sounds/Sfx/Vehicles/" + vehicle.SfxHorn, Kind::AudioClip, askedBy);
        gather.Add("Vehicles/Physics/" + std::string(EnumName(vehicle.ControllerPrefab)), Kind::Template, askedBy);
    }
    // Numbers run from 1 up to and including the count: "Impact_Hit" with 6 asks for Impact_Hit1
    // to Impact_Hit6, and the four stems make 16 clips. The first entry is spelled out as
    // std::pair to give the braced list its element type.
    for (const auto& [stem, count] :
         {std::pair{"Impact_Hit", 6}, {"Impact_Death", 5}, {"Ranged_Hit", 2}, {"Ranged_Death", 3}})
        for (int number = 1; number <= count; ++number)
            gather.Add("Sounds/Sfx/Impact/" + std::string(stem) + std::to_string(number), Kind::AudioClip,
                       "the characters' hits and deaths");
}

// The icons the inventory, the shops and the spell book show: every card of the equipment catalogue (armour by the
// hero's sex, as its icon names the body it is drawn on), every spell, item and gem.
void GatherCatalogueIcons(Gatherer& gather) {
    // EquipmentIconName is handed only the card, so the hero's sex has to reach it through the
    // global slot. The current slot is kept here and put back after the loops; a return added in
    // between would leave the game on the made-up one.
    const std::shared_ptr<SaveSlotStatus> slot = ZTContext::Slot;
    for (bool female : {false, true}) {
        // Each sex gets a new slot and hero, with IsFemale set before any card is built or icon
        // named. Icons that come out the same for both sexes are dropped as repeats in the second
        // round.
        ZTContext::Slot = std::make_shared<SaveSlotStatus>();
        ZTContext::Slot->Hero = std::make_shared<Hero>();
        ZTContext::Slot->Hero->IsFemale = female;
        for (const auto& entry : EnumEntries<ZTConsts::EquipCardTypes>()) {
            if (entry.value == ZTConsts::EquipCardTypes::Unarmed) continue;
            // Variants count from 1 and the total is included: a total of 3 gives variants 1, 2
            // and 3. The card built without a variant serves only to read that total.
            for (int variant = 1; variant <= GameCardEquipment(entry.value).TotalVariants; ++variant) {
                const GameCardEquipment card(entry.value, variant);
                gather.Add(
                    LevelPrefabs::EquipmentIconName(&card), Kind::Icon,
                    "the equipment catalogue (" + std::string(entry.name) + " variant " + std::to_string(variant) + ")",
                    kEquipAtlas);
            }
        }
    }
    // The spells, items and gems below are named under the caller's own slot again.
    ZTContext::Slot = slot;
    for (const auto& spell : StandInTemplates::CatalogueSpells())
        gather.Add(spell->GetImageFileNameNoPath(), Kind::Icon,
                   "the spell catalogue (" + std::string(EnumName(spell->SpellType)) + ")", kSpellsAtlas);
    for (const auto& entry : EnumEntries<ZTConsts::ItemCardTypes>())
        if (entry.value != ZTConsts::ItemCardTypes::None)
            gather.Add(GameCardItem(entry.value).GetImageFileNameNoPath(), Kind::Icon,
                       "the item catalogue (" + std::string(entry.name) + ")", kItemsAtlas);
    // A gem's sprite has the plain name of its affix entry, so a new affix needs a sprite of
    // exactly that name in the gems atlas.
    for (const auto& entry : EnumEntries<ZTConsts::EquipmentAffixesTypes>())
        if (entry.value != ZTConsts::EquipmentAffixesTypes::none)
            gather.Add(std::string(entry.name), Kind::Icon, "the gems", kGemsAtlas);
}

// Gathers the paths that are fixed in code or built from short fixed lists. The trails are each
// weight with each ending, 2 times 6, so 12 templates, "Trails/slash_heavy_ice" among them.
void GatherConstants(Gatherer& gather) {
    for (const auto& [path, askedBy] : kConstantTemplates) gather.Add(path, Kind::Template, askedBy);
    for (const auto& [path, askedBy] : kConstantClips) gather.Add(path, Kind::AudioClip, askedBy);
    for (const auto& [folder, name] : kSoundNames)
        gather.Add(folder + std::string(name), Kind::AudioClip, "the game's sound names");
    for (const char* trail : {"slash_medium", "slash_heavy"})
        for (const char* kind : {"_default", "_fire", "_poison", "_ice", "_lightning", "_enemy"})
            gather.Add(std::string("Trails/") + trail + kind, Kind::Template, "the weapons' trails");
    using B = ZTConsts::BreakableTypes;
    // These breakables lie in a folder per set, while the dungeon markers below lie directly under
    // "GameObjects/Breakables/".
    for (const char* set : {"Fantasy", "Modern"})
        for (B type : {B::Breakable, B::ChestHidden, B::ChestEnemies, B::ChestBoss})
            for (const std::string& name : LevelPrefabs::BreakableNames(set, type))
                gather.Add("GameObjects/Breakables/" + std::string(set) + "/" + name, Kind::Template,
                           "the breakables of the " + std::string(set) + " set");
    for (const std::string& name : DGBreakable::DrawnNames())
        gather.Add("GameObjects/Breakables/" + name, Kind::Template, "the random dungeons' markers");
}

bool Resolves(const Need& need) {
    switch (need.Type) {
        case Kind::Template:
            return Resources::Exists(need.Path);
        case Kind::AudioClip:
            return Resources::Exists<AudioClip>(need.Path);
        case Kind::Texture:
            return Resources::Exists<Texture2D>(need.Path);
        case Kind::Material:
            return Resources::Exists<Material>(need.Path);
        // A sprite has no path of its own, so the atlas is loaded and asked for it by name. If the
        // atlas does not load, each icon that belongs to it counts as missing.
        case Kind::Icon: {
            auto atlas = Resources::Load<SpriteAtlas>(need.Atlas);
            return atlas && atlas->GetSprite(need.Path);
        }
    }
    // Reached only by a kind without a case above, which is then reported as missing rather than
    // passed over.
    return false;
}

}  // namespace

// Gives, for example, "icon 'x' of 'Databases/items_atlas' (asked by the gems)"; the "of" part is
// left out when the need has no atlas.
std::string ResourceCheck::Need::Text() const {
    return std::string(kKindNames[static_cast<int>(Type)]) + " '" + Path + "'" +
           (Atlas.empty() ? "" : " of '" + Atlas + "'") + " (asked by " + AskedBy + ")";
}

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const ResourceCheck::Optional> ResourceCheck::OptionalPaths() { return kOptional; }

bool ResourceCheck::IsOptional(const std::string& path) {
    // With the one entry listed, "Sounds/Sfx/Characters/a/hurt1" is optional, while
    // "Sounds/Sfx/Characters" without the last slash is not.
    return std::any_of(std::begin(kOptional), std::end(kOptional), [&path](const Optional& optional) {
        const std::string_view listed = optional.Path;
        return listed.ends_with('/') ? path.starts_with(listed) : path == listed;
    });
}

// The order settles which asker a shared path is reported under. The descriptions come last, so a
// template that both the code and a scene name is listed under the code's entry.
std::vector<ResourceCheck::Need> ResourceCheck::Gather() {
    Gatherer gather;
    GatherConstants(gather);
    GatherCatalogues(gather);
    GatherCatalogueClips(gather);
    GatherCatalogueIcons(gather);
    GatherDescriptions(gather);
    return gather.Take();
}

std::vector<ResourceCheck::Need> ResourceCheck::Missing() {
    // What a run serves by name, never what a whole folder's generic stand-in would cover.
    Resources::SetPrefixFallbacks({});
    ResourceStandIns::Set({});
    ResourceStandIns::Set(StandInTemplates::Generated());
    std::vector<Need> missing;
    // The vector Gather returns lives until the loop ends, so its needs can be moved out. The
    // optional test comes first and spares those paths a lookup.
    for (Need& need : Gather())
        if (!IsOptional(need.Path) && !Resolves(need)) missing.push_back(std::move(need));
    ResourceStandIns::Set({});
    return missing;
}

}  // namespace kvl
