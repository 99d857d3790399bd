#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace kvl {

// One member of an enumeration's name table.
template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The name table of an enumeration. Save files store enumerations by member name, so a name in a table
// is part of the file format. Specialise for each enumeration:
//   template <> struct EnumTraits<ZTConsts::QuestTypes> {
//       static constexpr std::string_view typeName = "QuestTypes";
//       static constexpr EnumEntry<ZTConsts::QuestTypes> entries[] = {{ZTConsts::QuestTypes::Primary, "Primary"}, ...};
//   };
template <typename E>
struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::typeName;
    EnumTraits<E>::entries;
};

/// Every member of the enumeration in declaration order.
template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return std::span<const EnumEntry<E>>(EnumTraits<E>::entries);
}

/// The member's name; for a value outside the table, its number as text (never an empty name).
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return std::string(e.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The member with the name (exact case), or nothing.
template <NamedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const auto& e : EnumEntries<E>())
        if (e.name == name) return e.value;
    return std::nullopt;
}

/// The member with the name; an unknown name is an error, as when a save file names a member the game lacks.
template <NamedEnum E>
E EnumFromName(std::string_view name) {
    if (auto value = EnumParse<E>(name)) return *value;
    throw std::invalid_argument("'" + std::string(name) + "' is not a member of " +
                                std::string(EnumTraits<E>::typeName));
}

/// Whether the value is a member of the table.
template <NamedEnum E>
constexpr bool EnumIsDefined(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return true;
    return false;
}

/// Number of members.
template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumEntries<E>().size();
}

}  // namespace kvl
