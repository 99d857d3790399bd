#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/EngineStatics.h"

namespace kvl::testing {

// Every test starts and ends on the state of a fresh process: an empty context (with the seams that read
// it), the engine's process-wide values at their defaults (an engine puts those back once more as it stops),
// the rule draws on one fixed seed, and a temporary data folder of its own, removed afterwards. A test that
// needs other draws seeds after the guard; one that forgets is reproducibly, not randomly, wrong.
class StateGuard {
public:
    /// The seed of the rule draws at the start and the end of every test.
    static constexpr std::uint64_t RuleSeed = 20260301;

    StateGuard() : previous_(Application::persistentDataPath()) {
        // The folder's name is not a rule draw: it only has to differ from every other test's.
        std::random_device unique;
        folder_ = std::filesystem::temp_directory_path() /
                  ("kvl2-test-" + std::to_string(::getpid()) + "-" + std::to_string(unique()));
        std::filesystem::create_directories(folder_);
        Application::SetPersistentDataPath(folder_.string());
        Fresh();
    }
    ~StateGuard() {
        Fresh();
        Application::SetPersistentDataPath(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;

    /// The test's data folder.
    const std::filesystem::path& DataFolder() const { return folder_; }
    /// The save folder inside it.
    std::filesystem::path SaveFolder() const { return folder_ / "kvl2svs"; }

    /// Puts the context, the engine's process-wide values and the draws back.
    static void Fresh() {
        ZTContext::Reset();
        EngineStatics::ResetAll();
        ZTGameContext::Seed(RuleSeed);
    }

private:
    std::filesystem::path folder_;
    std::string previous_;
};

// The base of fixtures over game state: the guard, with its data folder at hand.
class StateGuardTest : public ::testing::Test {
protected:
    std::filesystem::path SaveFolder() const { return guard_.SaveFolder(); }

    StateGuard guard_;
    /// The test's data folder.
    const std::filesystem::path folder_ = guard_.DataFolder();
};

}  // namespace kvl::testing
