#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace kvl::testing {

// A fresh headless engine per test, so no object, routine or time outlives its test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(EngineSettings{30.0f, 1234}) {}
    Engine engine;
};

// Writes "<object>:<hook>" for every life-cycle hook it receives into a shared journal.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::shared_ptr<std::vector<std::string>> journal) : journal_(std::move(journal)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFixed) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    bool recordFixed = false;

private:
    void Note(const char* hook) { journal_->push_back(gameObject().name() + ":" + hook); }
    std::shared_ptr<std::vector<std::string>> journal_;
};

}  // namespace kvl::testing
