#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace kvl::json {

// One persisted member of a record: its name in the code, its key in the save file, and whether it is
// kept out of save files. The same table drives writing and both reading modes, so a key is written
// once per member and cannot drift between the two.
template <typename Owner, typename T>
struct Member {
    std::string_view name;
    std::string_view key;
    std::string_view commaQuotedKey;  // `,"key":`, as the save writer puts it before the value
    T Owner::*pointer;
    bool ignored;
    using Type = T;
};

/// A member saved under a key of its own.
template <typename Owner, typename T>
constexpr Member<Owner, T> Field(std::string_view name, std::string_view key, std::string_view commaQuotedKey,
                                 T Owner::*pointer) {
    return {name, key, commaQuotedKey, pointer, false};
}

/// A member that is neither written nor read (listed so that the developer tools can still see it).
template <typename Owner, typename T>
constexpr Member<Owner, T> Ignored(std::string_view name, std::string_view commaQuotedName, T Owner::*pointer) {
    return {name, name, commaQuotedName, pointer, true};
}

/// Whether T declares its member table.
template <typename T>
concept JsonRecord = requires {
    T::JsonMembers();
};

}  // namespace kvl::json

// Declares a record's member table inside its class:
//   KVL2_JSON_RECORD(SaveSlotInfo, KVL2_KEY(Gold, "ppgfd"), KVL2_FIELD(SlotId), KVL2_IGNORE(Cached))
#define KVL2_JSON_RECORD(Class, ...) \
    using JsonSelf = Class;          \
    static constexpr auto JsonMembers() { return std::tuple{__VA_ARGS__}; }

// Declares the member table of a record derived from another record: the base's members come first.
#define KVL2_JSON_DERIVED(Class, Base, ...) \
    using JsonSelf = Class;                 \
    static constexpr auto JsonMembers() { return std::tuple_cat(Base::JsonMembers(), std::tuple{__VA_ARGS__}); }

/// A member saved under the given short key.
#define KVL2_KEY(member, key) ::kvl::json::Field(#member, key, ",\"" key "\":", &JsonSelf::member)
/// A member saved under its own name.
#define KVL2_FIELD(member) ::kvl::json::Field(#member, #member, ",\"" #member "\":", &JsonSelf::member)
/// A member kept out of save files.
#define KVL2_IGNORE(member) ::kvl::json::Ignored(#member, ",\"" #member "\":", &JsonSelf::member)
