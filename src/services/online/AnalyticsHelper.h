#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kvl {

// One value of an analytics parameter as the caller has it: none (the parameter is left out), an integer,
// a floating-point number, a boolean or a text.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(int value) : value_(static_cast<std::int64_t>(value)) {}
    AnalyticsValue(std::int64_t value) : value_(value) {}
    AnalyticsValue(float value) : value_(static_cast<double>(value)) {}
    AnalyticsValue(double value) : value_(value) {}
    AnalyticsValue(bool value) : value_(value) {}
    AnalyticsValue(const char* value) {
        if (value) value_ = std::string(value);
    }
    AnalyticsValue(std::string_view value) : value_(std::string(value)) {}
    AnalyticsValue(std::string value) : value_(std::move(value)) {}

    std::variant<std::monostate, std::int64_t, double, bool, std::string> value_;
};

/// Parameter names and values in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// What players do, reported to the analytics service as named events with typed parameters. Nothing is
// sent, or kept for later, before the service is ready (ZTContext::IsAnalyticsInitialized) or while acts
// are replayed; analytics never disturbs play, so every failure ends at most in a debug line.
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    /// Sends an event with its parameters: integers as integers, floating-point values as such, the rest as
    /// text (booleans as "True" or "False"); parameters without a value are left out.
    static void LogEvent(std::string_view name, const AnalyticsParameters& parameters);
    /// Sends an event without parameters.
    static void LogEvent(std::string_view name);
    static void LogQuestStarted(const std::string& questId, bool isSideQuest);
    static void LogQuestCompleted(const std::string& questId);
    static void LogGameOver();
    static void LogReviewAnwswered(const std::string& answer);
    static void LogFacebookLikeReward();
    static void LogVideoRewardOffered(const std::string& placementId, bool isRewarded);
    static void LogVideoRewardStarted(const std::string& placementId, bool isRewarded);
    static void LogVideoRewardSkipped(const std::string& placementId, bool isRewarded);
    static void LogVideoRewardCompleted(const std::string& placementId, const std::string& category,
                                        const std::string& itemId, int bonusGold, int bonusKelvars);
    /// The service's standard ad-impression event.
    static void LogAdShow(const std::string& placementId, bool isRewarded);
    /// The service's standard purchase event.
    static void LogIAPPurchase(const std::string& productId);
    /// The service's standard spend-virtual-currency event.
    static void LogInGameItemPurchase(const std::string& itemName);

private:
    static bool IsGateClosed();
    static void AddPlayerValues(AnalyticsParameters& parameters);
};

}  // namespace kvl
