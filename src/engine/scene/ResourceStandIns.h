#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kvl {

class GameObject;

// Templates standing in, each under the exact path the game asks for, for content that a headless run has no
// asset of: Resources builds them as it builds registered templates, quietly, since they are the run's content.
// A path's own builder or description wins over its stand-in. The table is empty by default and again after every
// engine, so only a run that asks for stand-ins gets them, as with the prefix fallbacks.
class ResourceStandIns {
public:
    ResourceStandIns() = delete;

    using Builder = std::function<void(GameObject& root)>;
    using Table = std::map<std::string, Builder, std::less<>>;

    /// Replaces the table, dropping every template built so far so that none outlives the table it came from.
    static void Set(Table table);
    /// The builder standing in at the path; null when the table holds none.
    static const Builder* Find(std::string_view path);
    /// The paths of the table, in order.
    static std::vector<std::string> Paths();
};

}  // namespace kvl
