#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameObject;

// Scatters copies of its templates over a disc around it, spread over a time. A run makes one object more
// than thisManyTimes (the count is compared with "at most"), which the effects are tuned to.
class PrefabInAreaGenerator : public Behaviour {
public:
    std::vector<Ref<GameObject>> createThis;
    int thisManyTimes = 3;
    float overThisTime = 1;
    float radius = 0;
    float xWidth = 0, yWidth = 0, zWidth = 0;
    float xRotMax = 0, yRotMax = 180, zRotMax = 0;
    bool allUseSameRotation = false;
    bool detachToWorld = true;
    Vector3 fixedRotation;
    float yFixed = 0;
    int pctAudioEnabled = 0;

    void Start() override;
    void Update() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;
    /// Starts the run again and removes what the last run left under it.
    void ResetEffect();
    /// The objects made in this run.
    int effectCounter() const { return effectCounter_; }

private:
    void CreateOne();
    int rndNr_ = 0;
    bool allRotationDecided_ = false;
    float xRotCur_ = 0, yRotCur_ = 0, zRotCur_ = 0;
    float timeCounter_ = 0;
    int effectCounter_ = 0;
    float trigger_ = 0;
};

}  // namespace kvl
