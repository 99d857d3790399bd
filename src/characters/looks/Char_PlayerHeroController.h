#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/hero/HeroController.h"
#include "core/consts/ZTConsts.h"

namespace kvl {

class FightingHeroController;
class GameCardEquipment;
class GameObject;
class Hero;

// The player's hero built from the modular hero model: every part off, then the face chosen at creation,
// then the pieces of each worn armour card, with helmets hiding hair or the whole face. The result depends
// only on the hero's parts, sex and equipment, so a stage, a location and a reload all show the same hero.
class Char_PlayerHeroController : public HeroController {
public:
    /// The hero's set-up: the model set-up on the controller's Visual, then FinalizeSetup.
    static void SetupVisual(HeroController& controller);
    /// The fist-fight hero's set-up: the model set-up on the fighter's Visual, its ragdoll parts under "Root"
    /// removed, and the model lowered by 3 cm onto the ring's floor.
    static void SetupVisual(FightingHeroController& fighter);
    /// The model set-up alone: every renderer's object off, then the face, then the equipment.
    static void SetupVisual(GameObject& model, const kvl::Hero& hero);
    /// Switches on every model object named by the hero's face parts, in list order.
    static void SetupFace(GameObject& model, const kvl::Hero& hero);
    /// Switches on the pieces of each armour slot's card and hides what its helmet covers.
    static void SetupEquipment(GameObject& model, const kvl::Hero& hero);
    /// Sets the named part (found anywhere under the model, case ignored) on or off; switching on also wakes
    /// its switched-off ancestors up to the first active one. A missing part is logged.
    static void EnableModularPart(GameObject& model, std::string_view partName, bool enabled);
    /// The pieces a card in the slot shows: its own (with the left twin of a right-hand piece) and the
    /// companion hand, knee or upper-arm pieces.
    static std::vector<std::string> SlotPartNames(ZTConsts::EquipCategories slot, const GameCardEquipment& card,
                                                  bool isFemale);
    /// Every model part the look can ask for, of both sexes: the face parts of the part catalogue and the
    /// pieces of every armour card and of the empty slots. The hero's model is built with these names.
    static std::vector<std::string> ModularPartNames();
    /// Lowers the model onto the ground, except on a preview stage, where the hero keeps its height.
    static void FinalizeSetup(HeroController& controller);
    /// The part name of a card's pattern: "NN" becomes the two-digit number, "SEX" "Female" or "Male".
    static std::string ModularPartName(std::string_view pattern, int number, bool isFemale);
    /// A hook of the catalogue; the hero needs nothing.
    static void InitCharacter(kvl::Hero& hero) { (void)hero; }
    /// The text after the last "_", empty without one.
    static std::string GetSuffix(std::string_view name);
};

}  // namespace kvl
