#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kvl::testing {
namespace {

namespace fs = std::filesystem;

// The layer rules: which folders of src/ a folder's files may include. The arrows point down: the engine
// knows nothing of the game, the platform stand-ins know only the engine, and the game state and rules know
// nothing of the scene side. Folders not listed (the scene side, the catalogues, services, the command) may
// include any folder.
const std::set<std::string> SceneSide = {"scenes", "world",    "game",    "characters", "camera",
                                         "hud",    "vehicles", "screens", "minigames",  "devtools"};
struct LayerRule {
    std::vector<std::string> layers;  // the folders the rule is for
    std::set<std::string> allowed;    // the folders they may include (empty: see forbidden)
    std::set<std::string> forbidden;  // the folders they may not include
};
const std::vector<LayerRule> LayerRules = {
    {{"engine"}, {"engine"}, {}},
    {{"platform"}, {"engine", "platform"}, {}},
    {{"core", "rules"}, {}, SceneSide},
};

const LayerRule* RuleOf(const std::string& folder) {
    for (const auto& rule : LayerRules)
        for (const auto& layer : rule.layers)
            if (layer == folder) return &rule;
    return nullptr;
}

bool Breaks(const LayerRule& rule, const std::string& included) {
    return rule.allowed.empty() ? rule.forbidden.count(included) > 0 : rule.allowed.count(included) == 0;
}

// Every #include "folder/..." under the root that breaks its layer's rule, as "file:line: includes path".
// A quoted include without a folder names a file beside the includer and stays in its layer.
std::vector<std::string> LayerViolations(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), root);
        const LayerRule* rule = RuleOf(relative.begin()->string());
        if (!rule) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (std::regex_search(line, match, include) && Breaks(*rule, match[1].str()))
                found.push_back("src/" + relative.generic_string() + ":" + std::to_string(number) + ": includes " +
                                match[0].str().substr(match[0].str().find('"')));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Guards the layer rules themselves: an include pointing up (engine to game, platform to core, rules to
// the scene side) anywhere under src/ fails here, named by file and line.
TEST(LayerIncludesTest, EveryIncludeUnderSrcKeepsItsLayerRule) {
    const fs::path root = KVL2_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(root / "engine")) << root;
    std::string report;
    for (const auto& violation : LayerViolations(root)) report += violation + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

// Guards the checker against passing everything: a small tree with one include of each kind, from files of
// a floor and of a room inside it, into floors and into rooms, is judged include by include, with the file
// and line of each that breaks a rule.
TEST(LayerIncludesTest, CheckerNamesFileAndLineOfEachBrokenRule) {
    const fs::path root = fs::temp_directory_path() / ("kvl2-layers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("engine/a/A.cpp", "#include \"engine/b/B.h\"\n#include <vector>\n  #  include \"core/X.h\"\n");
    write("platform/P.cpp", "#include \"engine/E.h\"\n#include \"platform/Q.h\"\n#include \"services/S.h\"\n");
    write("core/C.cpp", "#include \"rules/R.h\"\n#include \"world/W.h\"\n#include \"Local.h\"\n");
    write("rules/R.h", "#include \"data/cards/D.h\"\n#include \"characters/Hero.h\"\n");
    write("rules/quests/Q.h", "#include \"rules/R.h\"\n#include \"world/objects/W.h\"\n");
    write("game/G.cpp", "#include \"scenes/S.h\"\n#include \"devtools/T.h\"\n");
    const std::vector<std::string> expected = {
        "src/core/C.cpp:2: includes \"world/W.h\"",
        "src/engine/a/A.cpp:3: includes \"core/X.h\"",
        "src/platform/P.cpp:3: includes \"services/S.h\"",
        "src/rules/R.h:2: includes \"characters/Hero.h\"",
        "src/rules/quests/Q.h:2: includes \"world/objects/W.h\"",
    };
    EXPECT_EQ(LayerViolations(root), expected);
    fs::remove_all(root);
}

}  // namespace
}  // namespace kvl::testing
