#include <gtest/gtest.h>

#include <sstream>

#include "core/consts/EnumTraits.h"
#include "core/saves/MultiObjectHelper.h"
#include "core/saves/ObjectHelper.h"
#include "engine/runtime/DateTime.h"

namespace kvl {
namespace {

enum class Mood { Calm = 0, Angry = 1, Sleepy = 5 };

}  // namespace

template <>
struct EnumTraits<Mood> {
    static constexpr std::string_view typeName = "Mood";
    static constexpr EnumEntry<Mood> entries[] = {
        {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}, {Mood::Sleepy, "Sleepy"}};
};

namespace {

struct Pouch {
    int coins = 0;
    KVL2_JSON_RECORD(Pouch, KVL2_KEY(coins, "c"))
};

// A small record shaped like the game's save records: short keys, a constructor default of true, a list
// the constructor creates, an ignored member and a polymorphic member.
struct Npc {
    virtual ~Npc() = default;
    std::string Id;
    int Level = 1;
    float Speed = 2.5f;
    bool Visible = true;
    Mood Temper = Mood::Angry;
    std::vector<std::string> Tags;
    Pouch Purse;
    std::shared_ptr<Npc> Friend;
    int Cached = 42;
    KVL2_JSON_RECORD(Npc, KVL2_KEY(Id, "i"), KVL2_KEY(Level, "lv"), KVL2_FIELD(Speed), KVL2_KEY(Visible, "v"),
                     KVL2_KEY(Temper, "t"), KVL2_FIELD(Tags), KVL2_KEY(Purse, "p"), KVL2_KEY(Friend, "f"),
                     KVL2_IGNORE(Cached))
};

struct Guard : Npc {
    int Rank = 0;
    KVL2_JSON_DERIVED(Guard, Npc, KVL2_KEY(Rank, "r"))
};
KVL2_REGISTER_RECORD(Guard, Npc);

// A class that is never registered: a "$type" naming it must not be honoured.
struct Intruder : Npc {};

using Helper = ObjectHelper<Npc>;

// Guards the file format: compact text, short keys in declaration order, enumerations by name, nulls and
// ignored members left out, floats as their shortest decimal.
TEST(ObjectHelperTest, WritesCompactTextWithShortKeys) {
    auto npc = std::make_shared<Npc>();
    npc->Id = "n1";
    npc->Speed = 0.1f;
    npc->Tags = {"a"};
    EXPECT_EQ(Helper::JSonSerialize(npc),
              R"({"i":"n1","lv":1,"Speed":0.1,"v":true,"t":"Angry","Tags":["a"],"p":{"c":0}})");
    EXPECT_EQ(Helper::JSonSerialize(std::shared_ptr<Npc>()), "null");
}

// Guards the two reading modes, member by member.
TEST(ObjectHelperTest, PlainAndDefaultsPopulatingModes) {
    struct Case {
        const char* text;
        bool setDefaults;
        int level;
        bool visible;
        Mood temper;
        float speed;
    };
    const Case cases[] = {
        // plain: a saved false or 0 keeps the constructor's value; absent members too
        {R"({"lv":0,"v":false})", false, 1, true, Mood::Angry, 2.5f},
        {R"({"lv":7,"v":true,"t":"Calm"})", false, 7, true, Mood::Calm, 2.5f},
        // defaults-populating: present values always assigned, absent ones zeroed
        {R"({"lv":0,"v":false})", true, 0, false, Mood::Calm, 0.0f},
        {R"({"Speed":4})", true, 0, false, Mood::Calm, 4.0f},
    };
    for (const Case& c : cases) {
        auto npc = Helper::JSonDeserialize(c.text, c.setDefaults);
        ASSERT_TRUE(npc) << c.text;
        EXPECT_EQ(npc->Level, c.level) << c.text;
        EXPECT_EQ(npc->Visible, c.visible) << c.text;
        EXPECT_EQ(npc->Temper, c.temper) << c.text;
        EXPECT_EQ(npc->Speed, c.speed) << c.text;
        EXPECT_EQ(npc->Cached, 42) << "ignored members are never read";
    }
}

// Guards tolerance of foreign text: unknown members and nulls are skipped; empty text is no record.
TEST(ObjectHelperTest, UnknownMembersNullsAndEmptyText) {
    auto npc = Helper::JSonDeserialize(R"({"zz":1,"i":null,"lv":3,"Cached":9,"f":null})");
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->Level, 3);
    EXPECT_EQ(npc->Id, "");
    EXPECT_EQ(npc->Cached, 42);
    EXPECT_EQ(Helper::JSonDeserialize(""), nullptr);
    EXPECT_EQ(Helper::JSonDeserialize(" \n\t"), nullptr);
    EXPECT_EQ(Helper::JSonDeserialize("null"), nullptr);
}

// Guards the errors a loader must catch: bad JSON, wrong types, enumeration names the game lacks.
TEST(ObjectHelperTest, MalformedTextIsAnError) {
    for (const char* text : {R"({"lv":)", R"({"lv":"high"})", R"({"t":"Furious"})", R"({"lv":1.5})", R"([1])"})
        EXPECT_ANY_THROW(Helper::JSonDeserialize(text)) << text;
}

// Guards polymorphic members: a derived record comes back as its own class, an unlisted "$type" is refused.
TEST(ObjectHelperTest, DerivedRecordsTravelWithTheirTypeName) {
    auto npc = std::make_shared<Npc>();
    auto guard = std::make_shared<Guard>();
    guard->Rank = 3;
    guard->Id = "g";
    npc->Friend = guard;
    std::string text = Helper::JSonSerialize(npc);
    EXPECT_NE(text.find(R"("f":{"$type":"Guard","i":"g")"), std::string::npos) << text;

    auto back = Helper::JSonDeserialize(text);
    auto friendGuard = std::dynamic_pointer_cast<Guard>(back->Friend);
    ASSERT_TRUE(friendGuard);
    EXPECT_EQ(friendGuard->Rank, 3);

    EXPECT_THROW(Helper::JSonDeserialize(R"({"f":{"$type":"Intruder"}})"), std::invalid_argument);
    EXPECT_THROW(Helper::JSonDeserialize(R"({"f":{"$type":"std::string"}})"), std::invalid_argument);
    auto root = ObjectHelper<Npc>::JSonDeserialize(R"({"$type":"Guard","r":2})");
    ASSERT_TRUE(std::dynamic_pointer_cast<Guard>(root));
}

// Guards deep copies: a different object with the persisted members only, and null for null.
TEST(ObjectHelperTest, CloneKeepsOnlyPersistedMembers) {
    auto npc = std::make_shared<Npc>();
    npc->Id = "n";
    npc->Level = 9;
    npc->Visible = false;  // saved as false, read back in the plain mode as the constructor's true
    npc->Cached = 7;
    npc->Tags = {"x", "y"};
    auto copy = Helper::Clone(npc);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), npc.get());
    EXPECT_EQ(copy->Id, "n");
    EXPECT_EQ(copy->Level, 9);
    EXPECT_TRUE(copy->Visible);
    EXPECT_EQ(copy->Cached, 42);
    EXPECT_EQ(copy->Tags, npc->Tags);
    EXPECT_EQ(Helper::JSonClone(nullptr), nullptr);
}

// Guards reference loops: a member pointing back at an object being written is left out, not recursed.
TEST(ObjectHelperTest, ReferenceLoopsAreSkipped) {
    auto a = std::make_shared<Npc>();
    auto b = std::make_shared<Npc>();
    a->Friend = b;
    b->Friend = a;
    std::string text = Helper::JSonSerialize(a);
    EXPECT_EQ(text.find("\"f\"", text.find("\"f\"") + 1), std::string::npos) << text;
    a->Friend.reset();  // break the cycle for the test's own memory
}

// Guards the stream reader, which assigns zero values that the plain mode would skip.
TEST(ObjectHelperTest, StreamReaderAssignsEveryPresentMember) {
    std::istringstream in(R"({"lv":0,"v":false,"i":null})");
    auto npc = Helper::JSonDeserialize(in);
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->Level, 0);
    EXPECT_FALSE(npc->Visible);
}

struct Stamp {
    DateTime SavedAt;
    KVL2_JSON_RECORD(Stamp, KVL2_KEY(SavedAt, "d"))
};

// Guards dates: ISO 8601 text with the local offset, read back to the same moment and offset.
TEST(ObjectHelperTest, DatesTravelAsIso8601WithTheirOffset) {
    auto stamp = std::make_shared<Stamp>();
    stamp->SavedAt = DateTime::FromParts(2026, 12, 27, 14, 3, 5, 0, 60);
    std::string text = ObjectHelper<Stamp>::JSonSerialize(stamp);
    EXPECT_EQ(text, R"({"d":"2026-12-27T14:03:05.0000000+01:00"})");
    auto back = ObjectHelper<Stamp>::JSonDeserialize(text);
    EXPECT_EQ(back->SavedAt.ticks, stamp->SavedAt.ticks);
    EXPECT_EQ(back->SavedAt.offsetMinutes, 60);
    EXPECT_ANY_THROW(ObjectHelper<Stamp>::JSonDeserialize(R"({"d":"yesterday"})"));
}

// Guards the by-name accessors and the developer helper's inclusion of ignored members.
TEST(ObjectHelperTest, PropertiesByNameAndTheDeveloperHelper) {
    Npc npc;
    Helper::SetObjectProperty(&npc, "Level", 12);
    Helper::SetObjectProperty(&npc, "NoSuch", 1);
    Helper::SetObjectProperty(nullptr, "Level", 1);
    EXPECT_EQ(npc.Level, 12);
    EXPECT_EQ(Helper::GetObjectProperty(&npc, "Temper"), json::Json("Angry"));
    EXPECT_FALSE(Helper::GetObjectProperty(&npc, "NoSuch"));
    auto shared = std::make_shared<Npc>(npc);
    EXPECT_NE(MultiObjectHelper<Npc>::JSonSerialize(shared).find(R"("Cached":42)"), std::string::npos);
    EXPECT_EQ(Helper::JSonSerialize(shared).find("Cached"), std::string::npos);
}

}  // namespace
}  // namespace kvl
