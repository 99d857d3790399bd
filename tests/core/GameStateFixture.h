#pragma once

#include <string>
#include <vector>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Debug.h"
#include "support/StateGuard.h"

namespace kvl::testing {

// A fresh game state over a fresh data folder: context loaded, clock pinned, draws seeded, log lines kept.
class GameStateTest : public StateGuardTest {
protected:
    GameStateTest() {
        previousCulture_ = Application::cultureName();
        Application::SetCultureName("en-US");
        Clock::SetFixed(DateTime::FromParts(2026, 3, 1, 12, 0, 0));
        ZTGameContext::Seed(77);
        ZTContext::Initialize();
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
    }
    ~GameStateTest() override {
        token_.Unsubscribe();
        Clock::UseSystem();
        Application::SetCultureName(previousCulture_);
    }

    /// A new game of a new hero, as the hero-creation scene makes it.
    void NewGame(int difficulty = ZTConsts::GameDifficulties::NORMAL, const std::string& name = "Venli") {
        ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), name, difficulty);
    }
    /// Whether a log line contains the text.
    bool Logged(const std::string& text) const {
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines_;

private:
    std::string previousCulture_;
    EventToken token_;
};

}  // namespace kvl::testing
