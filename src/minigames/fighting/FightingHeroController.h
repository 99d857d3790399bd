#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "minigames/fighting/FightingBaseController.h"

namespace kvl {

class GameObject;
class Hero;
class RuntimeAnimatorController;
class Transform;

// The hero's fighter, played from the touch buttons "Right", "Left", "FBlock1" and "FAttack1" to "FAttack3".
// It reads no input until the count-down has activated it.
class FightingHeroController : public FightingBaseController {
public:
    /// The hero record, the same as Char.
    std::shared_ptr<kvl::Hero> Hero;
    Ref<GameObject> Visual;  // the fighter's model
    Vector3 inputVec;
    bool isActivated = false;
    bool inputRight = false;
    bool inputLeft = false;
    bool inputBlockH = false;
    bool inputAttack1 = false;
    bool inputAttack2 = false;
    bool inputAttack3 = false;

    bool IsHero() const override { return true; }
    std::string SfxWin() const override { return "Game/FightVictory"; }
    std::string SfxDeath() const override { return GetCharacterSfx("dead", 1); }
    std::string SfxHurtLow() const override { return GetCharacterSfx("hurt", 1); }
    std::string SfxHurtMed() const override { return GetCharacterSfx("hurt", 2); }
    std::string SfxHurtHigh() const override { return GetCharacterSfx("hurt", 3); }
    std::string SfxAttackLow() const override { return "Weapons/BladeShort2"; }
    std::string SfxAttackMed() const override { return "Weapons/BladeMed1"; }
    std::string SfxAttackHigh() const override { return "Weapons/BladeMed3"; }
    std::string SfxBlockMed() const override { return "Weapons/Block_metal_01"; }

    /// Takes the hero; the first time also builds its model and initialises the fighter.
    void InitHero(std::shared_ptr<kvl::Hero> hero, std::shared_ptr<const RuntimeAnimatorController> heroAnimator);
    /// Starts reading input.
    void Activate() { isActivated = true; }
    /// The fighter's own animator takes the state machine and the model's avatar; the model's animator goes.
    void MoveAnimatorIntoController(std::shared_ptr<const RuntimeAnimatorController> heroAnimator);
    /// A fighter has no ragdoll: removes every joint, collider and rigid body under the root bone; without a
    /// root bone it logs and does nothing.
    void InitRagdoll(Transform* rootBone);
    /// "Characters/<folder>/<name><k>" for the highest k from variant down to 1 whose clip exists; empty when none.
    std::string GetCharacterSfx(const std::string& sfxName, int variant) const;

    void Update() override;
    void FixedUpdate() override;

private:
    void InitVisual(std::shared_ptr<const RuntimeAnimatorController> heroAnimator);
};

}  // namespace kvl
