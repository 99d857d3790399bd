#pragma once

#include <memory>

#include "engine/object/Ref.h"

namespace kvl {

class CharBaseController;
class GameObject;
class LevelCharacter;
class Transform;

// A character as the AI targets it; the hero's wrapper follows the hero into vehicles and boats.
class CharTargetController {
public:
    Ref<CharBaseController> Character;
    bool isHero = false;

    /// Wraps the game scene's hero.
    CharTargetController();
    /// Wraps the character (none allowed).
    explicit CharTargetController(CharBaseController* character);

    /// The hero's scene transform (the vehicle's or boat's while in one), else the character's own.
    Transform* transform() const;
    GameObject* gameObject() const;
    /// The wrapped character's object is gone.
    bool IsDestroyed() const;
    float ColliderRadius() const;
    bool IsPlaying() const;
    bool IsDead() const { return !IsPlaying(); }
    bool IsAlly() const;
    std::shared_ptr<LevelCharacter> Char() const;
    /// The same character by identity.
    bool Equals(const CharTargetController* other) const;
    /// Both none, or equal.
    static bool Same(const CharTargetController* a, const CharTargetController* b);
};

// A candidate target with its weight in the enemy's target choice.
class AITarget {
public:
    std::shared_ptr<CharTargetController> Controller;
    int ChancesValue = 0;

    AITarget() = default;
    explicit AITarget(std::shared_ptr<CharTargetController> controller) : Controller(std::move(controller)) {}
    bool IsPlaying() const { return Controller && Controller->IsPlaying(); }
    std::shared_ptr<LevelCharacter> Char() const;
};

}  // namespace kvl
