#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "rules/characters/PlayerHeroPart.h"
#include "rules/characters/PlayerHeroPartCategory.h"

namespace kvl {

class CharBaseController;
class Enemy;
class EnemyBuildRow;
class EnemyController;
class GameObject;
class HeroController;
class LevelCharacter;

// The character catalogue: enemy builds and the common initialisation of every non-player character,
// names and variants, and the hero's face parts. Keeps no state; the only shared state it touches is the
// game's random generator, so the number and order of its draws are part of its behaviour.
class CharStatsHelper {
public:
    // ---- enemy catalogue ----
    /// Fills the character's model data, build record and spells from its type and variant, then draws its
    /// look once and sets its level-scaled base values.
    static void InitEnemyStats(Enemy& chr);
    /// Writes the type's build into the character; false for a type without a build.
    static bool ApplyEnemyBuild(EnemyBuildRow& row);

    // ---- names and variants ----
    /// The display name of a character type and variant; the type's member name (or number) without a text.
    static std::string GetCharName(ZTConsts::CharacterTypes type, ZTConsts::CharacterVariants variant);
    /// The variants in which a type occurs, in catalogue order.
    static std::vector<ZTConsts::CharacterVariants> GetCharacterVariants(ZTConsts::CharacterTypes type);
    /// A variant drawn for a character whose variant is random.
    static ZTConsts::CharacterVariants GetCharacterRandomVariant(ZTConsts::CharacterTypes type);

    // ---- hero face parts ----
    /// The parts of one category for one sex, in catalogue order.
    static std::shared_ptr<PlayerHeroPartCategory> GetPlayerHeroParts(ZTConsts::HeroPartsCategories category,
                                                                      bool isFemale);
    /// The four categories for one sex, in fixed order; a category may have no parts.
    static std::vector<std::shared_ptr<PlayerHeroPartCategory>> GetAllPlayerHeroParts(bool isFemale);
    /// Gives every saved part the model part names of its catalogue entry; unknown parts are logged.
    static void InitPlayerHeroParts(std::vector<std::shared_ptr<PlayerHeroPart>>& parts, bool isFemale);

    // ---- model families and visual set-up ----
    /// The family set-up of one character's look.
    using FamilySetupVisual = void (*)(CharBaseController& controller);
    /// The family of a character type, or none for a type without one.
    static std::optional<ZTConsts::CharacterControllers> GetCharFamily(ZTConsts::CharacterTypes type);
    /// The controller class of the type's family ("Char" + family + "Controller"), or empty without a family.
    static std::string GetCharController(ZTConsts::CharacterTypes type);
    /// The player hero's controller class.
    static std::string GetHeroController();
    /// Registers a family's look set-up (the looks do, at start-up); a family without one gets no look.
    static void RegisterFamilySetupVisual(ZTConsts::CharacterControllers family, FamilySetupVisual setup);
    /// The hero's look and polygon model, or an enemy's family look.
    static void SetupCharVisual(CharBaseController& controller);
    static void SetupHeroVisual(HeroController& controller);
    /// The family look, the polygon model when the record asks for one, and the record marked as looked.
    static void SetupEnemyVisual(EnemyController& controller);
    static void InitPolygonModel(CharBaseController& controller);
    /// A default capsule when the model has none; the three anchors on its bones unless it has mounts.
    static void InitPolygonModel(const LevelCharacter& character, GameObject& model);

private:
    // One builder per group of the catalogue; each answers the types of its group.
    static bool ApplyFantasyBuild(EnemyBuildRow& row);
    static bool ApplyOtherErasBuild(EnemyBuildRow& row);
    static bool ApplyFantasyCreaturesBuild(EnemyBuildRow& row);
    static bool ApplyFantasyBossesBuild(EnemyBuildRow& row);
    static bool ApplyModernSciFiBuild(EnemyBuildRow& row);
};

}  // namespace kvl
