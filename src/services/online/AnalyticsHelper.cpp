#include "services/online/AnalyticsHelper.h"

#include <cmath>

#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/device/GameStats.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "platform/services/AnalyticsService.h"
#include "rules/characters/Hero.h"
#include "rules/quests/QuestStatus.h"

namespace kvl {

namespace {

using Events = ZTConsts::AnalyticsEvents;
using Params = ZTConsts::AnalyticsParams;

// Keeps the order of the list but may return fewer entries. For example gold 5, an item without a
// value and a flag set to true become two parameters: 5 and "True".
std::vector<AnalyticsService::Parameter> ToServiceParameters(const AnalyticsParameters& parameters) {
    std::vector<AnalyticsService::Parameter> out;
    for (const auto& entry : parameters) {
        const std::string& name = entry.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The branch is chosen at compile time for each type the variant can hold, so a
                // type added to AnalyticsValue falls into the last branch and must be one the
                // service's parameter accepts.
                if constexpr (std::is_same_v<T, std::monostate>) {
                    // no value: left out
                } else if constexpr (std::is_same_v<T, bool>) {
                    out.push_back({name, std::string(v ? "True" : "False")});
                } else {
                    // Integers, doubles and strings pass with their own type, so numbers stay
                    // numbers at the service.
                    out.push_back({name, v});
                }
            },
            entry.second.value_);
    }
    return out;
}

// An ad event with its two parameters; analytics failures end here.
void LogAdEvent(std::string_view name, const std::string& placementId, bool isRewarded) {
    // LogEvent already catches errors from sending; this try also covers building the parameter
    // list.
    try {
        AnalyticsHelper::LogEvent(name, {{std::string(Params::AdsIsRewarded), isRewarded},
                                         {std::string(Params::AdsPlacementID), placementId}});
    } catch (const std::exception&) {
    }
}

// Halves to even, as the service's integer conversion of the figure rounds.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value))); }

}  // namespace

// Either condition alone closes the gate. It is asked anew for each event, and an event that meets
// a closed gate is dropped.
bool AnalyticsHelper::IsGateClosed() { return ZTContext::IsReplayActs() || !ZTContext::IsAnalyticsInitialized; }

void AnalyticsHelper::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (IsGateClosed()) return;
    try {
        // The conversion runs inside the try as well, so a failure there is logged like one from
        // the service.
        AnalyticsService::LogEvent(name, ToServiceParameters(parameters));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Analytics error:") + e.what());
    }
}

void AnalyticsHelper::LogEvent(std::string_view name) {
    if (IsGateClosed()) return;
    try {
        AnalyticsService::LogEvent(name);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Analytics error:") + e.what());
    }
}

// Appends five values behind those the caller has already put in the list. Slot and hero are
// tested separately, as either can be missing without the other.
void AnalyticsHelper::AddPlayerValues(AnalyticsParameters& parameters) {
    const auto& slot = ZTContext::Slot;
    auto hero = ZTContext::Hero();
    // -1 marks a missing slot and so stays distinct from a player who owns 0 gold.
    parameters.emplace_back(Params::PlayerGold, slot ? slot->PlayerGold : -1);
    parameters.emplace_back(Params::PlayerKelvars, slot ? slot->PlayerKelvars : -1);
    parameters.emplace_back(Params::HeroLevel, hero ? hero->CharLevel : 0);
    // Damage per second is a fraction but is sent as an integer. Under the default rounding mode
    // 2.5 gives 2 and 3.5 gives 4.
    parameters.emplace_back(Params::HeroDps, hero ? RoundHalfToEven(hero->GetCurrentDamagePerSecond(true)) : 0);
    parameters.emplace_back(Params::HeroHp, hero ? hero->GetMaxHealthPoints() : 0);
}

void AnalyticsHelper::LogQuestStarted(const std::string& questId, bool isSideQuest) {
    // LogEvent would drop the event anyway; returning here also avoids reading slot and hero while
    // acts are replayed.
    if (ZTContext::IsReplayActs()) return;
    try {
        // A side quest is sent as "s", any other as "p". The literal picks the const char*
        // constructor of AnalyticsValue, so it is kept as text and not turned into a boolean.
        AnalyticsParameters parameters{{std::string(Params::QuestId), questId},
                                       {std::string(Params::QuestType), isSideQuest ? "s" : "p"}};
        AddPlayerValues(parameters);
        LogEvent(Events::QuestStarted, parameters);
    } catch (const std::exception&) {
    }
}

void AnalyticsHelper::LogQuestCompleted(const std::string& questId) {
    if (ZTContext::IsReplayActs()) return;
    try {
        const auto& slot = ZTContext::Slot;
        auto hero = ZTContext::Hero();
        // Null when there are no stats at all or none for this quest; both cases send a deaths
        // count of -1.
        auto questStats = ZTContext::Stats ? ZTContext::Stats->GetQuest(questId) : nullptr;
        // Repeats the five values of AddPlayerValues, with the deaths count between the slot's and
        // the hero's figures. A change to how those values are computed has to be made in both
        // places.
        AnalyticsParameters parameters{
            {std::string(Params::QuestId), questId},
            {std::string(Params::PlayerGold), slot ? slot->PlayerGold : -1},
            {std::string(Params::PlayerKelvars), slot ? slot->PlayerKelvars : -1},
            {std::string(Params::DeathsCount), questStats ? questStats->DeathsCount : -1},
            {std::string(Params::HeroLevel), hero ? hero->CharLevel : 0},
            {std::string(Params::HeroDps), hero ? RoundHalfToEven(hero->GetCurrentDamagePerSecond(true)) : 0},
            {std::string(Params::HeroHp), hero ? hero->GetMaxHealthPoints() : 0},
            {std::string(Params::RewardVidCount), slot ? slot->GetStatsWatchedRewardedVideos() : -1},
            {std::string(Params::IAPCount), slot ? slot->GetStatsPurchasedIAPs() : -1},
        };
        LogEvent(Events::QuestCompleted, parameters);
    } catch (const std::exception&) {
    }
}

void AnalyticsHelper::LogGameOver() {
    if (ZTContext::IsReplayActs()) return;
    try {
        auto quest = ZTContext::ActiveQuest();
        AnalyticsParameters parameters{{std::string(Params::QuestId), quest ? quest->QuestId : std::string("???")}};
        AddPlayerValues(parameters);
        LogEvent(Events::GameOver, parameters);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Analytics error: ") + e.what());
    }
}

// Has no replay test of its own; the gate in LogEvent covers it.
void AnalyticsHelper::LogReviewAnwswered(const std::string& answer) {
    try {
        LogEvent(Events::ReviewAnswered, {{"Answer", answer}});
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Analytics error: ") + e.what());
    }
}

void AnalyticsHelper::LogFacebookLikeReward() {
    try {
        LogEvent(Events::FBLikeRewardCompleted);
    } catch (const std::exception&) {
    }
}

void AnalyticsHelper::LogVideoRewardOffered(const std::string& placementId, bool isRewarded) {
    // Offered, started and skipped differ only in the event name; LogAdEvent gives all three the
    // same two parameters.
    LogAdEvent(Events::AdOffer, placementId, isRewarded);
}

void AnalyticsHelper::LogVideoRewardStarted(const std::string& placementId, bool isRewarded) {
    LogAdEvent(Events::AdStart, placementId, isRewarded);
}

void AnalyticsHelper::LogVideoRewardSkipped(const std::string& placementId, bool isRewarded) {
    LogAdEvent(Events::AdSkip, placementId, isRewarded);
}

void AnalyticsHelper::LogVideoRewardCompleted(const std::string& placementId, const std::string& category,
                                              const std::string& itemId, int bonusGold, int bonusKelvars) {
    try {
        // The rewarded flag is fixed to true here, unlike in the three events above, where the
        // caller passes it. A bonus of 0 is still sent, since only parameters without a value are
        // left out.
        LogEvent(Events::AdComplete, {{std::string(Params::AdsIsRewarded), true},
                                      {std::string(Params::AdsPlacementID), placementId},
                                      {std::string(Params::AdsCategory), category},
                                      {std::string(Params::AdsItem), itemId},
                                      {std::string(Params::AdsBonusGold), bonusGold},
                                      {std::string(Params::AdsBonusKelvars), bonusKelvars}});
    } catch (const std::exception&) {
    }
}

// The second argument is not sent, so rewarded and interstitial impressions can be told apart only
// by the placement id.
void AnalyticsHelper::LogAdShow(const std::string& placementId, bool) {
    LogEvent(AnalyticsService::EventAdImpression, {{std::string(AnalyticsService::ParameterAdUnitName), placementId}});
}

void AnalyticsHelper::LogIAPPurchase(const std::string& productId) {
    LogEvent(AnalyticsService::EventPurchase, {{std::string(AnalyticsService::ParameterItemId), productId}});
}

void AnalyticsHelper::LogInGameItemPurchase(const std::string& itemName) {
    LogEvent(AnalyticsService::EventSpendVirtualCurrency,
             {{std::string(AnalyticsService::ParameterItemName), itemName}});
}

}  // namespace kvl
