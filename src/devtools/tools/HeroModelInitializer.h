#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;

// Mounts the equipment meshes of two containers on the male and female hero models on its first frame.
class HeroModelInitializer : public Behaviour {
public:
    Ref<GameObject> male1;
    Ref<GameObject> female1;
    Ref<GameObject> maleEquipsContainer;
    Ref<GameObject> femaleEquipsContainer;

    void Start() override;
};

}  // namespace kvl
