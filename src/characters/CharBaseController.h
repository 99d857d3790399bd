#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/CharAnimatedController.h"
#include "engine/math/Color.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace kvl {

class CharSounds;
class GameScene;
class LevelCharacter;

// The scene component of one fighting character: binds its rules state to its scene object and carries
// what hits, heals and their effects read of it (collider size, hit heights, blood look).
class CharBaseController : public CharAnimatedController {
public:
    std::shared_ptr<LevelCharacter> Char;      // the character's rules state
    std::string AttackedByProjectileAttackId;  // the last projectile attack that damaged this character
    std::shared_ptr<CharSounds> sounds;        // the character's sounds
    float ColliderHeight = 2.0f;
    float ColliderRadius = 0.5f;
    std::vector<float> HitYRange;  // empty, or the lowest and highest hit height as fractions of the height
    float BloodScale = 1.0f;
    float BloodSplatScale = 1.0f;
    Color BloodSplatColor = Color(0.5f, 0, 0, 1);
    bool IsMechanical = false;

    /// Raised on the killing hit with this character, the attacker (or null), and whether a spell or a
    /// vehicle dealt it. The game scene a character joins listens to it.
    Event<CharBaseController&, CharBaseController*, bool, bool> Died;

    CharBaseController();

    /// The rules state is the hero's.
    bool IsHero() const;
    /// The rules state is an ally's.
    bool IsAlly() const;
    /// The rules state is an enemy's.
    bool IsEnemy() const;
    /// The character has a rules state and it is alive.
    bool IsPlaying() const;
    /// The character is stunned now.
    bool IsStunned() const;

    /// Takes the amount from the rules state; on the killing hit raises Died. True only on the killing hit.
    virtual bool RemoveHealthPoints(int amount, CharBaseController* attacker, bool isSpell, bool isVehicle);
    /// The floating heal text of the amount (the spell's look when isSpell), and the heal particle when asked.
    void CreateHealEffect(int amount, bool playParticles, bool isSpell);
    /// The floating restore-magic text of the amount, and the mana particle when asked.
    void CreateManaEffect(int amount, bool playParticles);
    /// Whether the hand IK is on.
    bool IsHandsIKActive() const { return handsIKActive_; }
    /// Switches the hand IK off.
    void DeactivateHandsIK() { handsIKActive_ = false; }
    /// Switches the hand IK on (the weapon set-up does, for weapons held with both hands).
    void ActivateHandsIK() { handsIKActive_ = true; }

    /// The effect particles shown on this character so far, by name, until the effects land.
    const std::vector<std::string>& ShownParticles() const { return shownParticles_; }
    /// The game scene this character has joined (GameScene::AddCharacter), or null.
    GameScene* Scene() const { return scene_.get(); }

private:
    friend class GameScene;
    Ref<GameScene> scene_;
    bool handsIKActive_ = false;
    std::vector<std::string> shownParticles_;
};

}  // namespace kvl
