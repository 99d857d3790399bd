#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/quests/QuestTaskController.h"
#include "rules/quests/QuestInfo.h"

namespace kvl {

class AudioClip;

/// The object's name without surrounding blanks: the id quest objects are named by.
std::string TrimmedObjectName(const GameObject& object);

// One quest that touches this level, bound to its definition: its task controllers below it, and the objects
// it shows and hides while it is the active quest.
class QuestController : public Behaviour {
public:
    std::string QuestId;
    std::shared_ptr<kvl::QuestInfo> QuestInfo;  // none when the catalogue has no such quest
    std::vector<Ref<QuestTaskController>> Tasks;
    bool IsActivated = false;
    bool IsCompleted = false;
    std::vector<Ref<GameObject>> ActiveObjects;    // scene data
    std::vector<Ref<GameObject>> InactiveObjects;  // scene data
    std::vector<std::shared_ptr<const AudioClip>> MusicClips;
    bool ReturnToBgMusicImmediate = false;  // scene data

    /// Binds the quest to its definition and takes every task controller below, each hidden.
    void Initialize();
    /// Shows the quest's objects as the active quest (or as an offer), with its music and its own light
    /// settings unless an offer.
    void ActivateQuestIfInactive(bool isQuestActivator);
    /// Hides the quest and its tasks when it was the active quest.
    void DeactivateQuestIfActive();
    /// Shows the quest only for the offer of its task 0.
    void EnableQuestActivator();
};

}  // namespace kvl
