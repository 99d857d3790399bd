#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "core/consts/ZTConsts.h"
#include "core/helpers/ZTHelper.h"
#include "rules/locations/GameEnvironmentInfo.h"
#include "rules/locations/GameLocationInfo.h"
#include "rules/quests/Act5QuestInfo.h"
#include "rules/quests/MercenaryQuestInfo.h"
#include "rules/quests/QuestDialogueLine.h"
#include "rules/quests/QuestInfo.h"

namespace kvl {

// The quests of the game: the built-in quest catalogue (every request builds a new definition by quest
// id), and the queries, dialogue preparation, locations, worlds and rewards that the game state and the
// scenes ask of it. Keeps no state.
class QuestsHelper {
public:
    // ==== quest catalogue ====
    /// A new definition of the quest with its tasks, lines and answers, texts fetched; an id outside the
    /// catalogue gives a record holding only its id.
    static std::shared_ptr<QuestInfo> GetQuestInfo(const std::string& questId);
    // ==== end of quest catalogue ====

    // ==== queries, locations and rewards ====
    // Maps keep the order their tables are built in: placeholders are replaced in that order.
    /// Location id to a new location record.
    using LocationsMap = nlohmann::ordered_map<std::string, std::shared_ptr<GameLocationInfo>>;
    /// Speaker code to display name.
    using CharsNamesMap = nlohmann::ordered_map<std::string, std::string>;
    /// A reward: experience, gold, kelvars.
    using Reward = std::array<std::int64_t, 3>;

    // ---- locations ----
    /// Every location of the game, each a new record with its display name fetched.
    static LocationsMap GetLocations();
    /// The location's record; null (and an error logged) for an unknown id.
    static std::shared_ptr<GameLocationInfo> GetLocationById(const std::string& locationId);
    /// The location's display name; "* " + id + " *" (and an error logged) for an unknown id.
    static std::string GetLocationNameById(const std::string& locationId);
    /// The location's era; Fantasy (and an error logged) for an unknown id.
    static ZTConsts::Environments GetEnvironmentByLocationById(const std::string& locationId);

    // ---- era worlds ----
    /// A new record of the world; None and War have empty texts.
    static std::shared_ptr<GameEnvironmentInfo> GetEnvironmentInfo(ZTConsts::Environments environment);
    /// The world's localised title.
    static std::string GetEnvironmentDisplayName(ZTConsts::Environments environment);
    /// Whether the world may be entered: the starting worlds always, the others once a quest of theirs is
    /// completed or active.
    static bool IsEnvironmentEnabled(ZTConsts::Environments environment);
    /// The worlds the travel window offers, in its order; Darkness only while a Darkness quest is active.
    static std::vector<std::shared_ptr<GameEnvironmentInfo>> GetTravelEnvironmentsInfos();
    /// The location entered when travelling to the world; a few active quests override the world's own.
    static std::string GetEnterLocationByEnv(const GameEnvironmentInfo& environment);

    // ---- dialogue ----
    /// Every speaker code with its display name; "CHS0" is the hero.
    static CharsNamesMap GetCharsNames();
    /// The name shown for the line's speaker: the hero's own name for "CHS0".
    static std::string GetCharName(const QuestDialogueLine& line);
    /// Whether the line's speaker is alive: always.
    static bool IsCharAlive(const QuestDialogueLine& line);
    /// Fills the speakers' names and replaces the hero and location placeholders, in place; a prepared line
    /// stays as it is.
    static void PrepareDialogueLines(const std::vector<std::shared_ptr<QuestDialogueLine>>& lines,
                                     const CharsNamesMap& charsNames, const LocationsMap& locations);

    // ---- rewards ----
    /// The reward of completing the quest at the hero's level; never negative.
    static Reward GetQuestReward(const QuestInfo& quest);
    /// The reward of a mercenary quest at the hero's level; never negative.
    static Reward GetMercenaryQuestReward(const MercenaryQuestInfo& quest);
    /// Gold of the in-game rewarded video: a tenth of the active quest's gold, at least 2500, a multiple of 5.
    static int GetInGameVideoRewardGold();
    /// Kelvars of the in-game rewarded video: a tenth of the active quest's kelvars, at least 10.
    static int GetInGameVideoRewardKelvars();

    // ---- mercenary and act-5 quests (the game has none) ----
    /// The mercenary quests on offer: none.
    static std::vector<std::shared_ptr<MercenaryQuestInfo>> GetEnabledMercenaryQuests();
    /// The mercenary quest of that id: null.
    static std::shared_ptr<MercenaryQuestInfo> GetMercenaryQuestById(const std::string& questId);
    /// The first act-5 quest of that id, hence null.
    static std::shared_ptr<Act5QuestInfo> GetAct5QuestById(const std::string& questId);
    /// "lb_act5_level" and the quest's number.
    static std::string GetAct5LeaderboardName(const Act5QuestInfo& quest);
    /// The first quest of the act: none (empty).
    static std::string GetFirstQuestIdByAct(int act);

    // ---- texts ----
    /// Composite formatting of the values into format; the format itself when they do not fit.
    static std::string FormatString(const std::string& format, std::initializer_list<ZTHelper::FormatArg> values);
    // ==== end of queries, locations and rewards ====
};

}  // namespace kvl
