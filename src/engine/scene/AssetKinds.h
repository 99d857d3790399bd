#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Asset.h"

namespace kvl {

// The kinds of asset that descriptions can hold, and the catalogues that hold many assets of one kind.
//
// A description file assets/Resources/<path>.json holds one asset of its "kind". A catalogue is a file
// whose name starts with "_" (say "Sounds/_clips.json", {"kind": "AudioClipTable", "clips": {...}}); each
// member of its table is an asset whose path counts from the catalogue's folder ("Sounds/Sfx/Hit1").
class AssetKinds {
public:
    /// Builds an asset from its description (the whole file, or one catalogue member); throws on bad input.
    using Parser = std::function<std::shared_ptr<Asset>(const nlohmann::json& node)>;

    /// Registers a kind of asset; returns true so that it can initialise a static.
    static bool RegisterKind(std::string kind, std::type_index type, Parser parser);
    /// Registers a catalogue kind whose member `tableKey` maps paths to descriptions of `entryKind`.
    static bool RegisterTable(std::string tableKind, std::string tableKey, std::string entryKind);

    /// The kind registered for a class, or empty.
    static std::optional<std::string> KindOf(std::type_index type);
    /// The parser of a kind, or null.
    static const Parser* ParserOf(std::string_view kind);
    /// The member and entry kind of a catalogue kind, or empty.
    static std::optional<std::pair<std::string, std::string>> TableOf(std::string_view tableKind);
};

}  // namespace kvl

#define KVL2_ASSET_KIND_CONCAT_(a, b) a##b
#define KVL2_ASSET_KIND_NAME_(line) KVL2_ASSET_KIND_CONCAT_(kvl2AssetKind_, line)
/// Registers an asset class under its Kind, built from a description by `parser` (a callable taking
/// const nlohmann::json& and returning std::shared_ptr<Type>).
#define KVL2_ASSET_KIND(Type, parser)                                                              \
    namespace {                                                                                    \
    [[maybe_unused]] const bool KVL2_ASSET_KIND_NAME_(__LINE__) = ::kvl::AssetKinds::RegisterKind( \
        Type::Kind, typeid(Type),                                                                  \
        [](const nlohmann::json& node) -> std::shared_ptr<::kvl::Asset> { return parser(node); }); \
    }
/// Registers a catalogue kind: {"kind": tableKind, tableKey: {path: description of entryKind}}.
#define KVL2_ASSET_TABLE(tableKind, tableKey, entryKind)                                                       \
    namespace {                                                                                                \
    [[maybe_unused]] const bool KVL2_ASSET_KIND_NAME_(__LINE__) = ::kvl::AssetKinds::RegisterTable(tableKind,  \
                                                                                                   tableKey,   \
                                                                                                   entryKind); \
    }
