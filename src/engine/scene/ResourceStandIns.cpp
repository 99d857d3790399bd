/*
 * Holds one process-wide table of template builders, looked up by exact path.
 */
#include "engine/scene/ResourceStandIns.h"

#include <vector>

#include "engine/runtime/EngineStatics.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {

ResourceStandIns::Table& table() {
    static ResourceStandIns::Table t;
    return t;
}

}  // namespace

void ResourceStandIns::Set(Table replacement) {
    // The new table goes in before the unload: a destructor run there may load templates, which
    // must not come from the old one.
    table() = std::move(replacement);
    Resources::UnloadAll();
}

const ResourceStandIns::Builder* ResourceStandIns::Find(std::string_view path) {
    // The pointer leads into the table, so it dangles once the table is replaced or cleared.
    auto found = table().find(path);
    return found == table().end() ? nullptr : &found->second;
}

std::vector<std::string> ResourceStandIns::Paths() {
    std::vector<std::string> paths;
    paths.reserve(table().size());
    for (const auto& entry : table()) paths.push_back(entry.first);
    return paths;
}

// The engine unloads every template as it stops, after this.
KVL2_RESET_WITH_ENGINE([] { table().clear(); })

}  // namespace kvl
