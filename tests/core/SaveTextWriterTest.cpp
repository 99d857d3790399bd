#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/device/GameStats.h"
#include "core/device/HelpMessages.h"
#include "core/saves/MultiObjectHelper.h"
#include "core/saves/ObjectHelper.h"
#include "core/saves/StorageEngine.h"
#include "services/store/GamePurchasedItems.h"

namespace kvl {
namespace {

enum class Shade { Dark = 0, Light = 3 };

}  // namespace

template <>
struct EnumTraits<Shade> {
    static constexpr std::string_view typeName = "Shade";
    static constexpr EnumEntry<Shade> entries[] = {{Shade::Dark, "Dark"}, {Shade::Light, "Light"}};
};

namespace {

// What the save files held before the text writer: the value tree, dumped.
template <typename T>
std::string TreeText(const T& value, bool includeIgnored = false) {
    json::WriteContext context{includeIgnored, {}};
    return json::WriteValue(value, context).dump();
}

// A record with a member of every kind the codecs write, for values a damaged or hostile game state may hold.
struct Oddity {
    virtual ~Oddity() = default;
    std::string Text;
    float Single = 0;
    double Double = 0;
    std::int64_t Signed = 0;
    std::uint64_t Unsigned = 0;
    std::uint8_t Byte = 0;
    bool Flag = false;
    Shade Tone = Shade::Dark;
    DateTime When;
    std::optional<float> Maybe;
    std::vector<float> Singles;
    std::vector<std::string> Texts;
    std::vector<std::shared_ptr<Oddity>> Children;
    std::map<std::string, std::shared_ptr<Oddity>> Named;
    std::map<std::string, float> Weights;
    std::shared_ptr<Oddity> Next;
    int Hidden = 7;
    KVL2_JSON_RECORD(Oddity, KVL2_KEY(Text, "t"), KVL2_KEY(Single, "f"), KVL2_KEY(Double, "d"), KVL2_KEY(Signed, "s"),
                     KVL2_KEY(Unsigned, "u"), KVL2_KEY(Byte, "b"), KVL2_KEY(Flag, "g"), KVL2_KEY(Tone, "o"),
                     KVL2_KEY(When, "w"), KVL2_KEY(Maybe, "m"), KVL2_FIELD(Singles), KVL2_FIELD(Texts),
                     KVL2_KEY(Children, "c"), KVL2_KEY(Named, "n"), KVL2_KEY(Weights, "ws"), KVL2_KEY(Next, "x"),
                     KVL2_IGNORE(Hidden))
};

struct OddChild : Oddity {
    std::string Label;
    KVL2_JSON_DERIVED(OddChild, Oddity, KVL2_KEY(Label, "l"))
};
KVL2_REGISTER_RECORD(OddChild, Oddity);

struct Unregistered : Oddity {};

// Guards the save writer against writing other bytes than the value tree did for the values that stress a
// writer: non-finite and extreme numbers, every control character, quotes and backslashes, multi-byte and
// broken UTF-8, nulls and reference loops in members, lists and maps, derived records and ignored members.
// Where the tree writer refused a value, the text writer refuses it with the same message.
TEST(SaveTextWriterTest, HostileValuesGiveTheTreeWritersBytes) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::string controls;
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<Oddity>&)> set;
    };
    std::vector<std::shared_ptr<Oddity>> looped;  // the records of loops, whose links the test breaks
    const std::vector<Case> cases = {
        {"defaults", [](auto&) {}},
        {"every control character, quote, backslash and DEL",
         [&](auto& o) { o->Text = controls + "\"\\/\x7f" + std::string(1, '\0') + "end"; }},
        {"multi-byte UTF-8", [](auto& o) { o->Text = "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf"; }},
        {"a stray continuation byte", [](auto& o) { o->Text = "ab\x80"; }},
        {"an overlong form", [](auto& o) { o->Text = "\xc0\xaf"; }},
        {"a surrogate", [](auto& o) { o->Text = "\xed\xa0\x80"; }},
        {"past U+10FFFF", [](auto& o) { o->Text = "\xf4\x90\x80\x80"; }},
        {"a cut sequence at the end", [](auto& o) { o->Text = "ok\xe2\x82"; }},
        {"broken UTF-8 in a map key", [](auto& o) { o->Weights["\xff"] = 1; }},
        {"non-finite numbers",
         [&](auto& o) {
             o->Single = nan;
             o->Double = -std::numeric_limits<double>::infinity();
             o->Maybe = inf;
             o->Singles = {nan, inf, -inf, 1};
             o->Weights = {{"nan", nan}, {"one", 1}};
         }},
        {"extreme and awkward numbers",
         [](auto& o) {
             o->Single = std::numeric_limits<float>::max();
             o->Double = std::numeric_limits<double>::denorm_min();
             o->Signed = std::numeric_limits<std::int64_t>::min();
             o->Unsigned = std::numeric_limits<std::uint64_t>::max();
             o->Byte = 255;
             o->Singles = {-0.0f,
                           1e-7f,
                           1e20f,
                           0.1f,
                           16777216.0f,
                           123456.789f,
                           std::numeric_limits<float>::denorm_min(),
                           -std::numeric_limits<float>::min(),
                           3.0f,
                           -5.0f,
                           16777215.0f,
                           -16777215.0f,
                           1e7f,
                           8388607.5f,
                           16777218.0f};
             o->Maybe = 0.0f;
         }},
        {"an enumeration value outside its table", [](auto& o) { o->Tone = static_cast<Shade>(42); }},
        {"a date with an offset", [](auto& o) { o->When = DateTime::FromParts(2026, 3, 1, 12, 0, 0); }},
        {"nulls in members, lists and maps",
         [](auto& o) {
             o->Children = {nullptr, std::make_shared<Oddity>(), nullptr};
             o->Named = {{"none", nullptr}, {"some", std::make_shared<Oddity>()}};
         }},
        {"map keys that need escapes",
         [](auto& o) {
             o->Weights = {{"a\"b\\c\n", 1}, {"", 2}, {"\x01", 3}};
         }},
        {"reference loops through a member, a list and a map",
         [&](auto& o) {
             auto child = std::make_shared<Oddity>();
             looped.push_back(child);
             child->Next = o;
             child->Children = {o, child};
             child->Named = {{"back", o}, {"self", child}};
             o->Next = o;
             o->Children = {child};
             o->Named = {{"child", child}};
         }},
        {"derived records as members, list items and map values",
         [](auto& o) {
             auto derived = std::make_shared<OddChild>();
             derived->Label = "x";
             derived->Text = "y";
             o->Next = derived;
             o->Children = {derived, std::make_shared<OddChild>()};
             o->Named = {{"d", std::make_shared<OddChild>()}};
         }},
        {"an unregistered derived record", [](auto& o) { o->Next = std::make_shared<Unregistered>(); }},
        {"a long text", [](auto& o) { o->Text = std::string(100000, 'q') + "\"" + std::string(100000, '\t'); }},
        {"a byte to escape or check at every place of the words the writer reads at once",
         [](auto& o) {
             for (std::string special : {"\"", "\\", "\x1f", "\x7f", "\xc3\xa9"})
                 for (std::size_t at = 0; at < 18; ++at)
                     o->Texts.push_back(std::string(at, 'a') + special + std::string(17 - at, 'b'));
         }},
        {"a broken byte after whole plain words",
         [](auto& o) { o->Text = std::string(12, 'a') + "\xff" + std::string(12, 'b'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = std::make_shared<Oddity>();
        c.set(record);
        for (bool includeIgnored : {false, true}) {
            std::string expected, expectedError, text, error;
            try {
                expected = TreeText(record, includeIgnored);
            } catch (const std::exception& e) {
                expectedError = e.what();
            }
            try {
                text = includeIgnored ? MultiObjectHelper<Oddity>::JSonSerialize(record)
                                      : ObjectHelper<Oddity>::JSonSerialize(record);
            } catch (const std::exception& e) {
                error = e.what();
            }
            EXPECT_EQ(text, expected);
            EXPECT_EQ(error, expectedError);
        }
        // Break the loops for the test's own memory.
        looped.push_back(record);
        for (const auto& r : looped) {
            r->Next.reset();
            r->Children.clear();
            r->Named.clear();
        }
        looped.clear();
    }
}

// The long game's records: a hero far into the story with a full inventory, many completed quests, unlocks,
// merchant stocks and allies, saved once.
class LongGameTextTest : public testing::GameStateTest {
protected:
    void BuildLongGame() {
        NewGame();
        SaveSlotStatus& slot = *ZTContext::Slot;
        slot.Hero->CharLevel = 40;
        using Cards = ZTConsts::EquipCardTypes;
        const Cards kinds[] = {Cards::FantasySword1H, Cards::FantasyBow,    Cards::BodyHeavy,
                               Cards::BootsLight,     Cards::FantasyShield, Cards::GlovesLight};
        auto card = [&](int i) {
            auto equipment = std::make_shared<GameCardEquipment>(kinds[i % 6], 1 + i % 3, 10 + i % 30);
            for (int a = 0; a < 4; ++a) {
                auto affix = std::make_shared<EquipmentAffix>();
                affix->Type = ZTConsts::EquipmentAffixesTypes::dmg_pct;
                affix->Level = 1 + a;
                affix->Value = 5 + a * 0.37f;
                equipment->Suffixes.push_back(affix);
            }
            return equipment;
        };
        for (int i = 0; i < 150; ++i) slot.Equipments.push_back(card(i));
        for (const auto& id : ZTConsts::Quests::All) {
            QuestStatus quest;
            quest.QuestId = std::string(id);
            for (int t = 0; t < 5; ++t) quest.CompletedTasks.push_back(std::make_shared<CompletedQuestTaskStatus>());
            slot.CompletedQuests.push_back(std::make_shared<CompletedQuestStatus>(quest));
        }
        for (int m = 0; m < 4; ++m) {
            auto merchant = std::make_shared<MerchantStatus>();
            for (int i = 0; i < 20; ++i) merchant->Equipments.push_back(card(i + m));
            for (int i = 0; i < 5; ++i)
                merchant->Items.push_back(std::make_shared<GameCardItem>(ZTConsts::ItemCardTypes::PotionHP01));
            slot.Merchants.push_back(merchant);
        }
        int unlocked = 0;
        for (const auto& type : EnumEntries<ZTConsts::CharacterTypes>()) {
            if (unlocked == 20) break;
            try {
                slot.UnlockEnemy(std::make_shared<Enemy>(type.value, ZTConsts::CharacterVariants::warrior,
                                                         ZTConsts::CharacterGrades::normal, 20 + unlocked % 20));
                ++unlocked;
            } catch (const std::exception&) {
                // a type without an enemy build
            }
        }
        for (int i = 0; i < 2; ++i)
            ZTContext::AddNewAlly(
                std::make_shared<Ally>(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::warrior,
                                       ZTConsts::CharacterGrades::normal, 38),
                i);
        ZTContext::AddPlayerGems(5, false);
        ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, false);
    }
};

// Guards the save files' bytes: the text writer must write a long game's slot, its index, each index entry
// and every other save record exactly as the value tree did, so that files written before and after read the
// same and a file unchanged in content is unchanged on disk.
TEST_F(LongGameTextTest, EveryRecordOfALongGameGetsTheTreeWritersBytes) {
    BuildLongGame();
    ASSERT_TRUE(ZTContext::Slot && ZTContext::Slots && !ZTContext::Slots->SavedSlotsInfos.empty());
    const std::string slotText = ObjectHelper<SaveSlotStatus>::JSonSerialize(ZTContext::Slot);
    EXPECT_GT(slotText.size(), 50000u);
    EXPECT_EQ(slotText, TreeText(ZTContext::Slot));
    EXPECT_EQ(MultiObjectHelper<SaveSlotStatus>::JSonSerialize(ZTContext::Slot), TreeText(ZTContext::Slot, true));
    EXPECT_EQ(ObjectHelper<GameSlots>::JSonSerialize(*ZTContext::Slots), TreeText(*ZTContext::Slots));
    for (const auto& entry : ZTContext::Slots->SavedSlotsInfos)
        EXPECT_EQ(ObjectHelper<SaveSlotInfo>::JSonSerialize(entry), TreeText(entry));
    EXPECT_EQ(ObjectHelper<GameSettings>::JSonSerialize(*ZTContext::Settings), TreeText(*ZTContext::Settings));
    EXPECT_EQ(ObjectHelper<GameStats>::JSonSerialize(*ZTContext::Stats), TreeText(*ZTContext::Stats));
    EXPECT_EQ(ObjectHelper<HelpMessages>::JSonSerialize(*ZTContext::HelpMsgs), TreeText(*ZTContext::HelpMsgs));
    EXPECT_EQ(ObjectHelper<GamePurchasedItems>::JSonSerialize(*ZTContext::PurchasedItems),
              TreeText(*ZTContext::PurchasedItems));
    // What the save put on disk is that text too.
    const auto& entry = *ZTContext::Slots->SavedSlotsInfos.front();
    EXPECT_EQ(StorageEngine::ReadFile(ZTConsts::SAVES_FOLDER, entry.FileName), slotText);
    EXPECT_EQ(StorageEngine::ReadFile(ZTConsts::SAVES_FOLDER, GameSlots::FileName), TreeText(*ZTContext::Slots));
}

// FNV-1a over a file's bytes, each GUID's digits read as zeros (the ids of a new game are drawn at random):
// enough to tell any other changed byte, and short enough to record here.
std::uint64_t Digest(const std::vector<std::uint8_t>& bytes) {
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t i = 0; i + 36 <= text.size(); ++i) {
        if (!SaveSlotInfo::IsGuidText(std::string_view(text).substr(i, 36))) continue;
        for (std::size_t k = i; k < i + 36; ++k)
            if (text[k] != '-') text[k] = '0';
        i += 35;
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (char b : text) hash = (hash ^ static_cast<std::uint8_t>(b)) * 1099511628211ull;
    return hash;
}

// Guards the three files of a save against any change of their bytes while the writer is made faster: a long
// game's slot file, index and purchase record, from a fixed seed and clock, keep the sizes and digests
// recorded before the writer changed. A deliberate change of what a save holds records them anew.
TEST_F(LongGameTextTest, ALongGamesThreeFilesKeepTheirBytes) {
    BuildLongGame();
    ASSERT_TRUE(ZTContext::Slots && !ZTContext::Slots->SavedSlotsInfos.empty());
    struct File {
        std::string_view folder;
        std::string name;
        std::size_t size;
        std::uint64_t digest;
    };
    const File files[] = {
        {ZTConsts::SAVES_FOLDER, ZTContext::Slots->SavedSlotsInfos.front()->FileName, 138391, 14060533338235801399ull},
        {ZTConsts::SAVES_FOLDER, std::string(GameSlots::FileName), 2674, 480683775534866534ull},
        {ZTConsts::PURCHASES_FOLDER, std::string(GamePurchasedItems::PREF_NAME), 48, 8574598524543909488ull},
    };
    // The second save writes the same content again, through the buffers the first one left behind.
    for (int save = 1; save <= 2; ++save) {
        if (save == 2) {
            ZTContext::PurchasedItems->IsMarkedForSaving = true;
            ZTContext::SaveCurrentSlot(ZTConsts::SlotSaveTypes::GameShop, false);
        }
        for (const File& file : files) {
            SCOPED_TRACE("save " + std::to_string(save) + ", " + file.name);
            const auto bytes = StorageEngine::ReadFileBytes(file.folder, file.name);
            EXPECT_EQ(bytes.size(), file.size);
            EXPECT_EQ(Digest(bytes), file.digest);
        }
    }
}

}  // namespace
}  // namespace kvl
