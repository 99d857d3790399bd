#pragma once

#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"

namespace kvl {

class GameObject;

// The scene's pool of effect objects. Copies are children of the pool's object named by folder and effect
// name; until the effect templates and the timed release land, a copy is a bare object with the component the
// rules initialise, and one copy per effect is taken again for every request.
class PoolManager : public Behaviour {
public:
    /// A hit particle of the folder, activated for use.
    GameObject* GetHitEffect(std::string_view folder, std::string_view effectName);
    /// A blood effect of the folder, activated for use.
    GameObject* GetBloodEffect(std::string_view folder, std::string_view effectName);
    /// A ground splat of the folder, activated for use.
    GameObject* GetBloodSplat(std::string_view folder, std::string_view effectName);

private:
    GameObject* GetPooledItem(std::string_view folder, std::string_view effectName, int kind);
};

}  // namespace kvl
