/*
 * Wraps a character for targeting and answers with neutral defaults when there is none, so callers
 * can query an empty wrapper.
 */
#include "characters/base/CharTargetController.h"

#include "characters/base/CharBaseController.h"
#include "characters/hero/HeroController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/scene/GameScene.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

CharTargetController::CharTargetController() : isHero(true) {
    // Without a scene the wrapper stays empty but is still marked as the hero's.
    if (GameScene* scene = GameScene::Instance.get()) Character = scene->heroController.get();
}

CharTargetController::CharTargetController(CharBaseController* character)
    : Character(character), isHero(dynamic_cast<HeroController*>(character) != nullptr) {}

Transform* CharTargetController::transform() const {
    // Asks the scene on each call instead of caching, which is how a change of the hero's
    // transform is picked up.
    if (isHero) {
        if (GameScene* scene = GameScene::Instance.get())
            if (Transform* hero = scene->HeroTransform()) return hero;
    }
    return Character ? &Character->transform() : nullptr;
}

GameObject* CharTargetController::gameObject() const {
    Transform* t = transform();
    return t ? &t->gameObject() : nullptr;
}

bool CharTargetController::IsDestroyed() const { return !Character; }
float CharTargetController::ColliderRadius() const { return Character ? Character->ColliderRadius : 0.0f; }
// An empty wrapper is not playing, so IsDead reports it as dead.
bool CharTargetController::IsPlaying() const { return Character && Character->IsPlaying(); }
bool CharTargetController::IsAlly() const { return Character && Character->IsAlly(); }
std::shared_ptr<LevelCharacter> CharTargetController::Char() const { return Character ? Character->Char : nullptr; }

// Compares the wrapped characters, so two separate wrappers of one character are equal.
bool CharTargetController::Equals(const CharTargetController* other) const {
    return other && CharBaseController::Same(Character.get(), other->Character.get());
}

bool CharTargetController::Same(const CharTargetController* a, const CharTargetController* b) {
    // Covers two nulls as well, leaving a single null for the next line to reject.
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(b);
}

std::shared_ptr<LevelCharacter> AITarget::Char() const { return Controller ? Controller->Char() : nullptr; }

}  // namespace kvl
