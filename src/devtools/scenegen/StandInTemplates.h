#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ResourceStandIns.h"
#include "engine/scene/Resources.h"

namespace kvl {

class Enemy;
class GameCardEquipment;
class GameCardSpell;

// The templates that stand in for the character models, weapons and potions a headless run has no asset for: one
// under each path the catalogues name, built for its kind (a one-handed sword, a bow, a staff, a rifle ... with the tip
// and grip points its mount and trails use; a humanoid with its bones and mount points; a spell's particles; a potion's
// bottle), and generic ones for the folders of models, weapons, particles and trails whatever else they lack. Unit
// tests run without them, so that a missing path still yields null there as callers expect.
class StandInTemplates {
public:
    StandInTemplates() = delete;

    /// The folders served by a stand-in and the template serving each.
    static const std::vector<Resources::PrefixFallback>& Fallbacks();
    /// A stand-in under every weapon, character model, spell effect and potion model path of the catalogues that has no
    /// template of its own.
    static ResourceStandIns::Table Generated();
    /// Serves the generated stand-ins, and every missing template of the fallbacks' folders by its stand-in, until
    /// the engine stops.
    static void InstallFallbacks();

    /// One card of every weapon, firearm and shield type of the catalogue in each of its variants.
    static std::vector<std::shared_ptr<GameCardEquipment>> CatalogueWeapons();
    /// One character of every type of the catalogue in each of its variants (those with a model).
    static std::vector<std::shared_ptr<Enemy>> CatalogueCharacters();
    /// The model path of every character type of the catalogue in each of its variants, without repeats.
    static std::vector<std::string> CatalogueCharacterPaths();
    /// Every spell of the catalogue at its first level.
    static std::vector<std::shared_ptr<GameCardSpell>> CatalogueSpells();
    /// The model path of every potion of the item catalogue, as the shop's stand shows it.
    static std::vector<std::string> CataloguePotionModelPaths();
    /// The effect path of every particle a spell of the catalogue shows on its caster or its targets.
    static std::vector<std::string> CatalogueSpellEffectPaths();
};

}  // namespace kvl
