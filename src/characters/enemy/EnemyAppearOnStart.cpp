/*
 * Fires AppearTrigger on an animator found on the object or its children, inactive ones included.
 * Without an animator nothing happens, and an exception is logged rather than passed on.
 */
#include "characters/enemy/EnemyAppearOnStart.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "engine/animation/Animator.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EnemyAppearOnStart);

void EnemyAppearOnStart::Start() {
    try {
        if (Animator* animator = gameObject().GetComponentInChildren<Animator>(true))
            animator->SetTrigger("AppearTrigger");
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what(), this);
    }
}

}  // namespace kvl
