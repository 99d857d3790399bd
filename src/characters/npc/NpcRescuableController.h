#pragma once

#include <optional>

#include "characters/npc/NpcSimpleController.h"
#include "core/consts/ZTConsts.h"
#include "engine/navigation/NavMeshAgent.h"

namespace kvl {

class GameObject;

// A character a quest task asks the hero to rescue. Once the hero reaches it, it counts for the task and
// either thanks the hero and runs off to its escape point, or cheers and turns into a quest ally.
class NpcRescuableController : public NpcSimpleController {
public:
    bool IsRescued = false;
    int QuestCounterId = 0;             // the task counter it counts for
    Ref<GameObject> EscapeSceneObject;  // where it runs to
    Ref<NavMeshAgent> agent;
    bool IsConvertedToAlly = false;
    ZTConsts::CharacterTypes ConvertToAllyType{};
    ZTConsts::CharacterVariants ConvertToAllyVariant{};

    void Initialize() override;
    /// Runs off after an optional gesture and disappears 8 s later; the scene asks for it without the
    /// gesture once a closing dialogue or cutscene has ended.
    /// A character hidden meanwhile (its task's objects are hidden once the task completes) leaves when it is
    /// shown again: a hidden object runs no routine.
    void AnimateAndRemove(bool playAnimations);
    void OnEnable() override;

    // Receivers of the models' animation events; nothing follows them.
    void ActivateEffect() {}
    void ActivateCharacterEffect() {}
    void ActivateCharacterEffect2() {}
    void ActivateAdditionalEffect() {}

private:
    bool OnRescue(Collider& other);
    std::optional<bool> pendingRemoval_;  // the gesture flag of a removal asked for while hidden
    Routine DoAnimateAndConvertToAlly();
    Routine DoAnimateAndRemove(bool playAnimations);
};

}  // namespace kvl
