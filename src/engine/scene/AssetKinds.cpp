/*
 * Keeps the registries that link an asset class to its kind name, a kind to its parser, and a
 * catalogue kind to its table member and entry kind. Registering a name or class again replaces
 * its earlier entry.
 */
#include "engine/scene/AssetKinds.h"

#include <map>
#include <utility>

namespace kvl {

namespace {

struct KindState {
    std::map<std::string, AssetKinds::Parser, std::less<>> parsers;
    std::map<std::type_index, std::string> kindsByType;
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> tables;
};

// Built on first call, so registrations from static initialisers in other source files work in
// whatever order they run.
KindState& state() {
    static KindState s;
    return s;
}

}  // namespace

bool AssetKinds::RegisterKind(std::string kind, std::type_index type, Parser parser) {
    // Copies the name before the next line moves it away; swapping the two would store a
    // moved-from string.
    state().kindsByType[type] = kind;
    state().parsers[std::move(kind)] = std::move(parser);
    return true;
}

bool AssetKinds::RegisterTable(std::string tableKind, std::string tableKey, std::string entryKind) {
    state().tables[std::move(tableKind)] = {std::move(tableKey), std::move(entryKind)};
    return true;
}

std::optional<std::string> AssetKinds::KindOf(std::type_index type) {
    auto it = state().kindsByType.find(type);
    if (it == state().kindsByType.end()) return std::nullopt;
    return it->second;
}

const AssetKinds::Parser* AssetKinds::ParserOf(std::string_view kind) {
    auto it = state().parsers.find(kind);
    // Points into the map, so it stays valid as more kinds are added.
    return it == state().parsers.end() ? nullptr : &it->second;
}

std::optional<std::pair<std::string, std::string>> AssetKinds::TableOf(std::string_view tableKind) {
    auto it = state().tables.find(tableKind);
    if (it == state().tables.end()) return std::nullopt;
    return it->second;
}

}  // namespace kvl
