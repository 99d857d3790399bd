#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/consts/EnumTraits.h"

namespace kvl {

// The rules every subcommand applies alike to what a person types: names and ids in any case, difficulties by
// name only, a hero name with more than blanks and markup, no empty path, and a wrong name answered with the
// nearest right ones and where to list them all.

/// The name of the list equal to text when case is ignored, or nothing.
std::optional<std::string> FindName(const std::vector<std::string>& names, const std::string& text);
/// Up to `count` names nearest to text (case ignored): those holding it first, shortest first, then the others by
/// edit distance; ties in list order.
std::vector<std::string> NearestNames(const std::vector<std::string>& names, const std::string& text,
                                      std::size_t count = 5);
/// "'text' is not a WHAT; nearest: a, b, c (list them with `LIST`)".
std::string UnknownName(const std::string& what, const std::string& text, const std::vector<std::string>& names,
                        const std::string& listCommand);

/// Every member name of an enumeration, in declaration order.
template <NamedEnum E>
std::vector<std::string> EnumNames() {
    std::vector<std::string> names;
    for (const auto& entry : EnumEntries<E>()) names.emplace_back(entry.name);
    return names;
}

/// The member named by text in any case, or nothing.
template <NamedEnum E>
std::optional<E> EnumParseAnyCase(const std::string& text) {
    if (std::optional<std::string> name = FindName(EnumNames<E>(), text)) return EnumParse<E>(*name);
    return std::nullopt;
}

/// The difficulty's value for its name (NORMAL, HARDCORE, NIGHTMARE, EASY, in any case); numbers are no name.
std::optional<int> DifficultyValue(const std::string& name);
/// The difficulty names, in the order of their values.
const std::vector<std::string>& DifficultyNames();
/// Checks --difficulty.
CLI::Validator DifficultyValidator();
/// Refuses a hero name the creation screen would refuse: blanks or markup only.
CLI::Validator HeroNameValidator();
/// Refuses an empty path: a person who typed the option meant a place, not the default one.
CLI::Validator NamedPath(const std::string& what);

}  // namespace kvl
