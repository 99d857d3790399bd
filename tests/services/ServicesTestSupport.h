#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameStateFixture.h"
#include "core/context/ZTContext.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "platform/services/AdsMediationService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PlayerServices.h"
#include "platform/services/PurchaseService.h"
#include "services/online/AdsEngine.h"
#include "services/store/IAPEngine.h"

namespace kvl::testing {

// A fresh headless engine, data folder and loaded context per test, the service stand-ins as a new process
// finds them, analytics ready, and every log line kept.
class ServicesTest : public GameStateTest {
protected:
    ServicesTest() : engine(EngineSettings{30.0f, 1234}) {
        ResetServices();
        ZTContext::IsAnalyticsInitialized = true;
        token_ = Debug::LogMessageReceived().Subscribe(
            [this](LogType, const std::string& line) { logLines.push_back(line); });
    }
    ~ServicesTest() override {
        token_.Unsubscribe();
        ResetServices();
    }

    static void ResetServices() {
        AdsEngine::ResetInstance();
        AdsMediationService::Reset();
        PlayerServices::Reset();
        PurchaseService::Reset();
        IAPEngine::Instance().Reset();
    }

    /// The events written to the analytics file, in order.
    std::vector<nlohmann::ordered_json> AnalyticsEvents() const {
        std::vector<nlohmann::ordered_json> events;
        std::ifstream in(AnalyticsService::FilePath());
        std::string line;
        while (std::getline(in, line)) events.push_back(nlohmann::ordered_json::parse(line));
        return events;
    }

    /// Whether any log line holds the text.
    bool Logged(const std::string& text) const {
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    Engine engine;
    std::vector<std::string> logLines;

private:
    EventToken token_;
};

}  // namespace kvl::testing
