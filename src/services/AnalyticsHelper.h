#pragma once

#include <string>

namespace kvl {

// The game's analytics events. Nothing is sent before the analytics service has started
// (ZTContext::IsAnalyticsInitialized) or during an act replay; errors never reach the caller.
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    /// The event "QuestStarted" of a primary (or side) quest.
    static void LogQuestStarted(const std::string& questId, bool isSideQuest);
    /// The event "QuestCompleted".
    static void LogQuestCompleted(const std::string& questId);
};

}  // namespace kvl
