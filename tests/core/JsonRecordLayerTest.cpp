#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/device/GameSettings.h"
#include "core/device/GameSlots.h"
#include "core/device/HelpMessages.h"
#include "core/saves/ObjectHelper.h"

namespace kvl {
namespace {

// A record with one member of each number type the save files hold.
struct Numbers {
    int i = 0;
    std::int64_t l = 0;
    std::uint8_t b = 0;
    float f = 0;
    double d = 0;
    ZTConsts::SlotSaveTypes e = ZTConsts::SlotSaveTypes::NewSlot;
    KVL2_JSON_RECORD(Numbers, KVL2_FIELD(i), KVL2_FIELD(l), KVL2_FIELD(b), KVL2_FIELD(f), KVL2_FIELD(d), KVL2_FIELD(e))
};

std::string ErrorOf(std::string_view text) {
    try {
        ObjectHelper<Numbers>::JSonDeserialize(text);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

// Guards against numbers outside a member's range being read as wrapped or infinite values.
TEST(JsonRecordLayerTest, NumbersOutOfRangeAreErrorsOfTheirMember) {
    struct Case {
        const char* text;
        const char* error;  // empty: read fine
    };
    for (Case c : {
             Case{R"({"l":9.223372036854775807e18})", "member \"l\": expected an integer in range"},
             Case{R"({"l":9223372036854775807})", ""},
             Case{R"({"l":-9223372036854775808})", ""},
             Case{R"({"l":-9.3e18})", "member \"l\""},
             Case{R"({"l":18446744073709551615})", "member \"l\""},
             Case{R"({"i":2147483648})", "member \"i\""},
             Case{R"({"i":2147483647.0})", ""},
             Case{R"({"i":1.5})", "member \"i\""},
             Case{R"({"b":256})", "member \"b\""},
             Case{R"({"b":-1})", "member \"b\""},
             Case{R"({"f":1e300})", "member \"f\": expected a number in range"},
             Case{R"({"f":3.4e38})", ""},
             Case{R"({"d":1e400})", "not valid JSON"},
             Case{R"({"e":9999999999999})", "member \"e\": expected an enumeration number in range"},
             Case{R"({"e":57})", "member \"e\": expected the number of a member"},
             Case{R"({"e":1})", ""},
             Case{R"({"e":"NoSuchMember"})", "member \"e\": the text \"NoSuchMember\" is not a member"},
         }) {
        std::string error = ErrorOf(c.text);
        if (*c.error == '\0')
            EXPECT_EQ(error, "") << c.text;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

// Guards against a stack overflow or quadratic cost on deep nesting: the bound is met while parsing, before any
// value is built, for each record the game reads.
TEST(JsonRecordLayerTest, NestingPastTheBoundIsRefusedWhileParsing) {
    std::string atBound = "{\"x\":" + std::string(63, '[') + std::string(63, ']') + "}";
    EXPECT_NO_THROW(ObjectHelper<GameSettings>::JSonDeserialize(atBound));
    std::string inString = "{\"al\":\"" + std::string(1000, '[') + "\"}";
    EXPECT_EQ(ObjectHelper<GameSettings>::JSonDeserialize(inString)->AppLanguage, std::string(1000, '['));
    std::string deep = std::string(80000, '[') + std::string(80000, ']');
    for (std::string text : {deep, "{\"x\":" + std::string(64, '[') + std::string(64, ']') + "}"}) {
        try {
            ObjectHelper<GameSlots>::JSonDeserialize(text);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("nested deeper than 64"), std::string::npos) << e.what();
        }
    }
}

// Guards against error messages that quote a whole value (a 1 MB line, or a recursive dump of a deep one) or
// leave out where the damage is.
TEST(JsonRecordLayerTest, ErrorsNameTheMemberTheTypesAndAShortPrefix) {
    struct Case {
        std::string text;
        std::string error;
    };
    for (const Case& c : {
             Case{"{\"sgxss\":[{\"shh\":{},\"ssid\":[" + std::string(200, '1').insert(1, ",") + "]}]}",
                  "member \"sgxss\": item 0: member \"ssid\": expected a text, found a list of 2 items"},
             Case{"{\"sgxss\":\"" + std::string(1 << 20, 'x') + "\"}",
                  "member \"sgxss\": expected a list, found the text \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
             Case{"{\"sgxss\":[{\"shh\":{\"$type\":\"Enemy\\u001b[2J\"}}]}", "'Enemy?[2J' names no record class"},
             Case{"{\"sgxss\":[" + std::string(1 << 20, 'x') + "]}", "not valid JSON (at byte "},
             Case{"{\"sgxss\":[" + std::string(5000, '9') + "]}", "not valid JSON: "},
         }) {
        try {
            ObjectHelper<GameSlots>::JSonDeserialize(c.text);
            ADD_FAILURE() << c.error;
        } catch (const std::invalid_argument& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.error), std::string::npos) << what.substr(0, 300);
            EXPECT_LT(what.size(), 300u);
        }
    }
}

// Guards against a small text that builds a huge record (each entry a whole hero): the read has a value budget.
TEST(JsonRecordLayerTest, ATextBuildingTooManyValuesIsRefused) {
    std::string index = "{\"sgxss\":[";
    for (int i = 0; i < 100000; ++i) index += i ? ",{\"shh\":{}}" : "{\"shh\":{}}";
    index += "]}";
    EXPECT_THROW(ObjectHelper<GameSlots>::JSonDeserialize(index), std::invalid_argument);
    std::string codes = "{\"DisplayedMessagesCodes\":[";
    for (int i = 0; i < 1000; ++i) codes += i ? ",\"c\"" : "\"c\"";
    EXPECT_EQ(ObjectHelper<HelpMessages>::JSonDeserialize(codes + "]}")->DisplayedMessagesCodes.size(), 1000u);
}

}  // namespace
}  // namespace kvl
