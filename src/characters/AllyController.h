#pragma once

#include <memory>

#include "characters/EnemyController.h"
#include "rules/Ally.h"

namespace kvl {

class GameObject;

// A hired companion in the level, on the AI of the other characters.
class AllyController : public EnemyController {
public:
    /// Makes the object an ally character of the record.
    static AllyController& Generate(GameObject& object, std::shared_ptr<kvl::Ally> ally);

    /// The rules state as an ally record.
    std::shared_ptr<kvl::Ally> Ally() const { return std::dynamic_pointer_cast<kvl::Ally>(Char); }
};

}  // namespace kvl
