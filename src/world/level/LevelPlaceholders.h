#pragma once

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// An invisible position marker: its models are editor-only.
class Placeholder : public Behaviour {
public:
    void Awake() override;
};

// A marker switched off as the level starts.
class DestroyOnStartPlaceholder : public Behaviour {
public:
    void Awake() override;
};

// A quest ally of an allies group; the scene turns the marker into the ally when the quest needs it.
class AllyQuestCharacter : public Behaviour {
public:
    ZTConsts::CharacterTypes AllyType{};
    ZTConsts::CharacterVariants AllyVariant{};
    bool IsInvulnerable = false;
    Ref<GameObject> Placeholder;  // editor model
    Ref<GameObject> DestinationsContainer;

    /// Removes the editor model.
    void DestroyPlaceholder();
    void OnDestroy() override { DestroyPlaceholder(); }
};

}  // namespace kvl
