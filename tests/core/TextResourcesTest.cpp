/*
 * Checks text lookups against small files kept beside this source, then checks that the base files
 * under the root set by an empty path load. Control passes through process-wide state: the assets
 * root, ZTContext::CurrentCulture and the manager each facade holds. A test sets the culture
 * first, then builds a BaseResourceManager itself or resets a facade so that its next lookup loads
 * again. Errors logged on the way arrive through the fixture's subscription and are compared with
 * what the case expects.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/texts/BaseResourceManager.h"
#include "core/texts/ZCardsRes.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZIAPRes.h"
#include "core/texts/ZLocationsRes.h"
#include "core/texts/ZMonstersRes.h"
#include "core/texts/ZQuestsRes.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZSpellsRes.h"
#include "core/texts/ZUIRes.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

// A facade keeps its loaded manager until Reset, so one left out here would carry its texts into
// the next test.
void ResetAllFacades() {
    ZCardsRes::Reset();
    ZHelpRes::Reset();
    ZIAPRes::Reset();
    ZRes::Reset();
    ZUIRes::Reset();
    ZMonstersRes::Reset();
    ZSpellsRes::Reset();
    ZQuestsRes::Reset();
    ZLocationsRes::Reset();
}

// Text resources read from the fixture files, in a culture each test sets; collects the engine errors logged.
class TextResourcesTest : public testing::StateGuardTest {
protected:
    TextResourcesTest() {
        // The path comes from __FILE__, so the source tree must still be readable there when the
        // test runs.
        Resources::SetAssetsRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        ResetAllFacades();
        // The callback captures this, so the destructor unsubscribes before the errors vector goes
        // away.
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& text) {
            if (type == LogType::Error) errors.push_back(text);
        });
    }
    ~TextResourcesTest() override {
        token_.Unsubscribe();
        ResetAllFacades();
        Resources::SetAssetsRoot({});
    }

    std::vector<std::string> errors;

private:
    EventToken token_;
};

// One lookup through a fresh manager. A row that leaves errors out expects none to be logged.
struct LookupCase {
    const char* culture;
    const char* fileName;
    bool isAutoGen;
    const char* key;
    const char* expected;
    std::vector<std::string> errors = {};
};

// Guards against a misparsed line or a wrong choice of file or fallback for the language in use.
TEST_F(TextResourcesTest, LookupsFollowTheFileFormatAndFallBacks) {
    // The base file is reported before the translated one, and the comparison depends on that
    // order.
    const std::vector<std::string> missingBoth = {"Resource file not found: nores",
                                                  "Resource file not found: it/nores-it"};
    // Keys match whatever their case and outer spaces, while values keep theirs: "TITLE " finds "
    // Hello". A key without text comes back exactly as passed, spaces included. With "it", an
    // empty translation such as EmptyHere falls back to the base text.
    const std::vector<LookupCase> cases = {
        {"en", "zres", false, "TITLE ", " Hello"},
        {"en", "zres", false, "continued", "first line\nsecond line\n=third line"},
        {"en", "zres", false, "Pipe", "left=right"},
        {"en", "zres", false, "windows", "one\ntwo"},
        {"en", "zres", false, "dup", "first"},
        {"en", "zres", false, "BaseOnly", "base text"},  // the keyless entry below it keeps its lines
        {"en", "zres", false, "  ", "  "},               // keyless lines make no entry
        {"en", "zres", false, "last", "end"},
        {"en", "zres", false, "stdErrorTitle ", "stdErrorTitle "},
        {"en", "zres", false, "EmptyBoth", "EmptyBoth"},
        {"en", "zres", false, "OnlyHere", "OnlyHere"},  // "en" reads no translated file
        {"en-US", "zres", false, "title", " Hello"},
        {"", "zres", false, "title", " Hello"},
        {"it", "zres", false, " Title", "Ciao"},
        {"it-IT", "zres", false, "title", "Ciao"},
        {"it", "zres", false, "onlyhere", "solo italiano"},
        {"it", "zres", false, "BaseOnly", "base text"},
        {"it", "zres", false, "EmptyHere", "base fallback"},
        {"it", "zres", false, "dup", "primo"},
        {"it", "zres", false, "stdErrorTitle", "stdErrorTitle"},
        {"it", "zmonstersres", true, "WOLF", "Lupo"},
        {"it", "zmonstersres", true, "bear", "Bear"},
        {"en", "zmonstersres", true, "wolf", "Wolf"},
        {"de", "zres", false, "title", " Hello", {"Resource file not found: de/zres-de"}},
        {"fr", "zmonstersres", true, "wolf", "Wolf", {"Resource file not found: AutoGen/zmonstersres-fr"}},
        {"it", "nores", false, "Title", "Title", missingBoth},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.fileName + " [" + c.key + "]");
        errors.clear();
        // A manager keeps the culture it was loaded under, so this comes before the constructor.
        ZTContext::CurrentCulture = c.culture;
        BaseResourceManager manager(c.fileName, c.isAutoGen);
        EXPECT_EQ(manager.GetString(c.key), c.expected);
        EXPECT_EQ(errors, c.errors);
    }
}

// Guards against a facade keeping the old language after Reset, reloading per lookup, or freeing a held manager.
TEST_F(TextResourcesTest, ResetMakesTheNextLookupLoadTheNewCulture) {
    ZTContext::CurrentCulture = "en";
    EXPECT_EQ(ZRes::GetString("title"), " Hello");
    // This second owner keeps the English manager alive past the Reset below, so its texts can be
    // read afterwards.
    std::shared_ptr<BaseResourceManager> english = ZRes::ResourceManager();

    ZTContext::CurrentCulture = "it";
    EXPECT_EQ(ZRes::GetString("title"), " Hello");
    // Compares pointers: the same object means the lookup under "it" loaded nothing new.
    EXPECT_EQ(ZRes::ResourceManager(), english);

    ZRes::Reset();
    EXPECT_EQ(ZRes::GetString("title"), "Ciao");
    EXPECT_EQ(ZRes::ResourceManager()->Culture, "it");
    EXPECT_EQ(english->GetString("title"), " Hello");
    EXPECT_TRUE(errors.empty());
}

// Guards against a reverse lookup that searches base first, ignores file order or compares other than stored texts.
TEST_F(TextResourcesTest, GetCodeByStringPrefersTheTranslatedFileInFileOrder) {
    struct CodeCase {
        const char* culture;
        const char* value;
        const char* expected;
    };
    // "OK" gives "accept" under "it" and "ok" under "en", as the translated file is searched
    // first. An empty result means no match; "ok" finds nothing because case counts.
    const CodeCase cases[] = {
        {"it", "OK", "accept"},     {"en", "OK", "ok"},         {"it", "Stesso", "zeta"}, {"en", "Same", "zeta"},
        {"it", "Accept", "accept"}, {"it", "Case", "mixed"},    {"it", "a|b", "formula"}, {"it", "a=b", ""},
        {"en", "Stesso", ""},       {"it", "Nothing here", ""}, {"en", "ok", ""},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " [" + c.value + "]");
        ZTContext::CurrentCulture = c.culture;
        // Without this the facade would answer from the previous row's language.
        ZUIRes::Reset();
        EXPECT_EQ(ZUIRes::GetCodeByString(c.value), c.expected);
    }
}

// Guards against a shipped text resource missing or misnamed, which logs an error at every start and shows keys.
TEST_F(TextResourcesTest, ShippedBaseFilesLoadWithoutErrors) {
    // Replaces the fixture root; the constructor has just reset the facades, so they load from
    // here.
    Resources::SetAssetsRoot({});
    ZTContext::CurrentCulture = "en";
    const std::vector<std::string> shown = {
        ZCardsRes::GetString("key"),  ZHelpRes::GetString("key"),   ZIAPRes::GetString("key"),
        ZRes::GetString("key"),       ZUIRes::GetString("key"),     ZMonstersRes::GetString("key"),
        ZSpellsRes::GetString("key"), ZQuestsRes::GetString("key"), ZLocationsRes::GetString("key"),
    };
    // An unknown key is returned unchanged, so nine copies of "key" need no knowledge of the real
    // texts.
    EXPECT_EQ(shown, std::vector<std::string>(9, "key"));
    // The streamed part runs only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace kvl
