#pragma once

#include <string>

#include "engine/extras/cutscenes/CutsceneItems.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;

// The events a cutscene fires on the character of its actor group: animator values, a pose taken from a
// marker, a scale. Each acts on the actor the group is bound to when the sequencer reaches it.

/// Sets the animator bool Name of the actor's character to Value; nothing without a character.
class CharAnimatorBoolEvent : public CutsceneActorEvent {
public:
    std::string Name;
    bool Value = false;
    void Trigger(GameObject& actor) override;
    void ApplyDescription(const nlohmann::json& properties) override;
};

/// Sets the animator float Name of the actor's character to Value; nothing without a character.
class CharAnimatorFloatEvent : public CutsceneActorEvent {
public:
    std::string Name;
    float Value = 0;
    void Trigger(GameObject& actor) override;
    void ApplyDescription(const nlohmann::json& properties) override;
};

/// Fires the animator trigger Name of the actor's character; logged without a character.
class CharAnimatorTriggerEvent : public CutsceneActorEvent {
public:
    std::string Name;
    void Trigger(GameObject& actor) override;
    void ApplyDescription(const nlohmann::json& properties) override;
};

/// The actor takes the position and rotation of CopyFrom, which is then destroyed (used once).
class CopyTransformPosition : public CutsceneActorEvent {
public:
    Ref<GameObject> CopyFrom;
    void Trigger(GameObject& actor) override;
    void ApplyDescription(const nlohmann::json& properties) override;
};

/// The actor's local scale becomes (Scale, Scale, Scale).
class SetScale : public CutsceneActorEvent {
public:
    float Scale = 1;
    void Trigger(GameObject& actor) override;
    void ApplyDescription(const nlohmann::json& properties) override;
};

}  // namespace kvl
