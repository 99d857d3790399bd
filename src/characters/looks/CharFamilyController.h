#pragma once

#include <string>
#include <string_view>

#include "characters/enemy/EnemyController.h"
#include "core/consts/ZTConsts.h"

namespace kvl {

// The controller of one art pack's characters ("Char" + family + "Controller" in the component registry).
// Every pack behaves as the enemy controller; its looks differ only in how SetupVisual makes one individual
// out of the pack's model, which the family table of CharFamilyLooks.cpp holds.
template <ZTConsts::CharacterControllers Family>
class CharFamilyController : public EnemyController {
public:
    static constexpr ZTConsts::CharacterControllers family = Family;
};

// The looks of the art-pack families: which model, attachments, accessories and texture variant a
// character of the family shows. Every choice is stored on the character's record at its first set-up and
// restored from it afterwards.
class CharFamilyLooks {
public:
    /// A family's look set-up on the character's model; nothing for a family with one look per type.
    static void SetupVisual(ZTConsts::CharacterControllers family, EnemyController& controller);
    /// A per-family hook of the catalogue; no family needs it.
    static void InitCharacter(Enemy& record) { (void)record; }
    /// The text after the last "_" (a two-digit part number in the packs), empty without one.
    static std::string GetSuffix(std::string_view name);
    /// The downward offset of the family's model (0: not lowered).
    static float Lowering(ZTConsts::CharacterControllers family);
};

/// The modular bandits, whose left-hand pieces follow the number of the right-hand ones.
using CharModularCharsController = CharFamilyController<ZTConsts::CharacterControllers::ModularChars>;

}  // namespace kvl
