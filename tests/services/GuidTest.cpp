#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/libraries/Guid.h"

namespace kvl {
namespace {

std::vector<std::string> Draw(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(Guid::NewGuidText());
    return ids;
}

// Guards ids that repeat (a stream started over at one state, records of two runs sharing identities) or leave
// the version-4 form: unseeded ids are all different, within a run and across a restart of the system stream,
// and a seed gives its own ids again.
TEST(GuidTest, IdsAreDistinctVersionFourTextsAndASeedRepeatsItsOwn) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    Guid::UseSystem();
    const std::vector<std::string> first = Draw(500);
    Guid::UseSystem();  // as a new engine starts
    const std::vector<std::string> second = Draw(500);
    std::set<std::string> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    EXPECT_EQ(all.size(), first.size() + second.size());
    for (const std::string& id : all) EXPECT_TRUE(std::regex_match(id, form)) << id;

    Guid::DrawFromSeed(42);
    const std::vector<std::string> seeded = Draw(20);
    Guid::DrawFromSeed(42);
    EXPECT_EQ(Draw(20), seeded);
    for (const std::string& id : seeded) EXPECT_TRUE(std::regex_match(id, form)) << id;
    EXPECT_EQ(all.count(seeded.front()), 0u);
    Guid::UseSystem();
}

}  // namespace
}  // namespace kvl
