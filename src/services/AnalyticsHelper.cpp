#include "services/AnalyticsHelper.h"

#include "core/ZTContext.h"

namespace kvl {

// This build has no analytics service: once one starts, these send their events to it.
void AnalyticsHelper::LogQuestStarted(const std::string&, bool) {
    if (!ZTContext::IsAnalyticsInitialized || ZTContext::IsReplayActs()) return;
}

void AnalyticsHelper::LogQuestCompleted(const std::string&) {
    if (!ZTContext::IsAnalyticsInitialized || ZTContext::IsReplayActs()) return;
}

}  // namespace kvl
