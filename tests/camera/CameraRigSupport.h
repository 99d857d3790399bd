#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "camera/controller/KVCameraController.h"
#include "camera/modes/CameraFollow.h"
#include "camera/modes/CameraFreeForm.h"
#include "camera/modes/CameraLockOnTarget.h"
#include "camera/modes/CameraOverTheShoulder.h"
#include "characters/hero/HeroController.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSettings.h"
#include "engine/input/TouchInput.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "support/StateGuard.h"

namespace kvl::testing {

// The game camera made from its template, following a hero on foot that the test moves by hand, with the
// player's settings at their defaults.
class CameraRigTest : public ::testing::Test {
protected:
    CameraRigTest() : engine(EngineSettings{30.0f, 7}) {
        ZTContext::Settings = std::make_shared<GameSettings>();
        GameObject* prefab = Resources::Load("GameScene/CAMERA");
        EXPECT_NE(prefab, nullptr);
        rig = &Instantiate(*prefab);
        cc = rig->GetComponent<KVCameraController>();
        hero = &GameObject::Create("Hero").AddComponent<HeroController>();
        hero->ColliderHeight = 2;
        cc->Initialize();
    }

    GameSettings& Settings() { return *ZTContext::Settings; }
    // Runs whole frames until the seconds of scaled time have passed.
    void RunScaled(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += Time::deltaTime()) engine.RunFrames(1);
    }
    CameraFollow& Follow() { return *cc->follow; }
    CameraFreeForm& FreeForm() { return *cc->freeForm; }
    CameraOverTheShoulder& Shoulder() { return *cc->overTheShoulder; }
    void FollowHero() { cc->SetModeCharacter(hero, true); }
    // The camera's heading and the hero's, degrees, the shorter way.
    float YawGap() const {
        return std::abs(Mathf::DeltaAngle(cc->cameraRotation.eulerAngles().y, hero->transform().eulerAngles().y));
    }
    static BoxCollider& Box(const std::string& name, Vector3 centre, Vector3 size) {
        auto& box = GameObject::Create(name).AddComponent<BoxCollider>();
        box.transform().set_position(centre);
        box.set_size(size);
        return box;
    }

    StateGuard guard_;
    Engine engine;
    GameObject* rig = nullptr;
    KVCameraController* cc = nullptr;
    HeroController* hero = nullptr;
};

}  // namespace kvl::testing
