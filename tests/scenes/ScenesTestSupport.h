#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "platform/services/AdsMediationService.h"
#include "services/online/AdsEngine.h"

namespace kvl::testing {

// A headless engine over a fresh game state, with the ads stand-ins reset, for screens and their parts.
class ScreenTest : public GameStateTest {
protected:
    ScreenTest() : engine(EngineSettings{30.0f, 1234}) {
        AdsEngine::ResetInstance();
        AdsMediationService::Reset();
    }
    ~ScreenTest() override {
        AdsEngine::ResetInstance();
        AdsMediationService::Reset();
    }

    /// The one component of type T in the loaded scenes, or null.
    template <typename T>
    static T* Find() {
        auto all = GameObject::FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }

    Engine engine;
};

}  // namespace kvl::testing
