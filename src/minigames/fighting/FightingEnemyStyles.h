/*
 * Supplies the sound names of three opponents as relative paths without a file extension.
 * FightingEnemyStyle holds the attack sounds they share and builds the voice paths, while each
 * derived class names its own win, death, hurt and block sounds. How they fight comes unchanged
 * from FightingEnemyController.
 */
#pragma once

#include <string>

#include "minigames/fighting/FightingEnemyController.h"

namespace kvl {

// The opponents of the three fight styles: they differ only in their sounds.
class FightingEnemyStyle : public FightingEnemyController {
public:
    std::string SfxAttackLow() const override { return "Weapons/BladeShort2"; }
    std::string SfxAttackMed() const override { return "Weapons/BladeMed1"; }
    std::string SfxAttackHigh() const override { return "Weapons/BladeMed3"; }

protected:
    // Sound("PirateFight", "hurt2") gives "Characters/PirateFight/hurt2". The first part has to be
    // a std::string, because two character pointers cannot be added.
    static std::string Sound(const char* style, const char* name) {
        return std::string("Characters/") + style + "/" + name;
    }
};

// The one style with a wooden block sound; the other two use metal.
class FantasyFight1Controller : public FightingEnemyStyle {
public:
    std::string SfxWin() const override { return Sound("FantasyFight", "taunt1"); }
    std::string SfxDeath() const override { return Sound("FantasyFight", "dead1"); }
    std::string SfxHurtLow() const override { return Sound("FantasyFight", "hurt1"); }
    std::string SfxHurtMed() const override { return Sound("FantasyFight", "hurt2"); }
    std::string SfxHurtHigh() const override { return Sound("FantasyFight", "hurt3"); }
    std::string SfxBlockMed() const override { return "Weapons/Block_wood_02"; }
};

// The block sound is the same as the samurai's but written out in both classes, so a change here
// does not carry over.
class PirateFight1Controller : public FightingEnemyStyle {
public:
    std::string SfxWin() const override { return Sound("PirateFight", "taunt1"); }
    std::string SfxDeath() const override { return Sound("PirateFight", "dead1"); }
    std::string SfxHurtLow() const override { return Sound("PirateFight", "hurt1"); }
    std::string SfxHurtMed() const override { return Sound("PirateFight", "hurt2"); }
    std::string SfxHurtHigh() const override { return Sound("PirateFight", "hurt3"); }
    std::string SfxBlockMed() const override { return "Weapons/Block_metal_02"; }
};

// A further style follows this pattern: six overrides here, plus a registration and an inherited
// field table beside the others.
class SamuraiFight1Controller : public FightingEnemyStyle {
public:
    std::string SfxWin() const override { return Sound("SamuraiFight", "taunt1"); }
    std::string SfxDeath() const override { return Sound("SamuraiFight", "dead1"); }
    std::string SfxHurtLow() const override { return Sound("SamuraiFight", "hurt1"); }
    std::string SfxHurtMed() const override { return Sound("SamuraiFight", "hurt2"); }
    std::string SfxHurtHigh() const override { return Sound("SamuraiFight", "hurt3"); }
    std::string SfxBlockMed() const override { return "Weapons/Block_metal_02"; }
};

}  // namespace kvl
