#include "app/OptionRules.h"

#include <algorithm>
#include <numeric>

#include "app/NumberOptions.h"
#include "core/context/ZTContext.h"
#include "core/saves/JsonText.h"

namespace kvl {

namespace {

std::string Lower(std::string text) { return CLI::detail::to_lower(std::move(text)); }

// Levenshtein distance over bytes, with one row kept.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<std::string> FindName(const std::vector<std::string>& names, const std::string& text) {
    const std::string wanted = Lower(text);
    for (const std::string& name : names)
        if (Lower(name) == wanted) return name;
    return std::nullopt;
}

std::vector<std::string> NearestNames(const std::vector<std::string>& names, const std::string& text,
                                      std::size_t count) {
    // A name typed far too long says nothing more past the longest name: cap the work it costs.
    const std::string wanted = Lower(text.substr(0, 200));
    // A name that holds what was typed (Fireball in HeroElementalFireball) is nearer than any edit: those come
    // first, the shortest first, then the others by edit distance.
    struct Rank {
        bool holds;
        std::size_t distance;
        std::size_t position;
    };
    std::vector<Rank> ranked;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = Lower(names[i]);
        const bool holds = !wanted.empty() && name.find(wanted) != std::string::npos;
        ranked.push_back({holds, holds ? name.size() : EditDistance(wanted, name), i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Rank& a, const Rank& b) {
        if (a.holds != b.holds) return a.holds;
        return a.distance < b.distance;
    });
    std::vector<std::string> nearest;
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i) nearest.push_back(names[ranked[i].position]);
    return nearest;
}

std::string UnknownName(const std::string& what, const std::string& text, const std::vector<std::string>& names,
                        const std::string& listCommand) {
    std::string message = "'" + Echo(text) + "' is not " + what;
    std::vector<std::string> nearest = NearestNames(names, text);
    if (!nearest.empty()) {
        message += "; nearest: ";
        for (std::size_t i = 0; i < nearest.size(); ++i) message += (i ? ", " : "") + nearest[i];
    }
    if (!listCommand.empty()) message += " (list them with `" + listCommand + "`)";
    return message;
}

const std::vector<std::string>& DifficultyNames() {
    static const std::vector<std::string> names = {"NORMAL", "HARDCORE", "NIGHTMARE", "EASY"};
    return names;
}

std::optional<int> DifficultyValue(const std::string& name) {
    const std::vector<std::string>& names = DifficultyNames();
    std::optional<std::string> found = FindName(names, name);
    if (!found) return std::nullopt;
    return static_cast<int>(std::find(names.begin(), names.end(), *found) - names.begin());
}

CLI::Validator DifficultyValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (DifficultyValue(text)) return {};
            return "must be NORMAL, HARDCORE, NIGHTMARE or EASY (in any case), not '" + Echo(text) + "'";
        },
        "");
}

CLI::Validator HeroNameValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Text that is not UTF-8 could never be saved: the run would go on unsaved.
            if (!json::TextWriter::IsUtf8(text)) return "the hero name must be UTF-8 text";
            // The name checked is the one hero creation will store: its first characters as the name field keeps
            // them, the markup removed and the blanks trimmed.
            if (ZTContext::StoredHeroName(text).empty())
                return "the hero name must hold more than blanks and markup in its first " +
                       std::to_string(ZTContext::HeroNameLength) + " characters (hero creation keeps " +
                       std::to_string(ZTContext::HeroNameLength) + ")";
            return {};
        },
        "");
}

CLI::Validator NamedPath(const std::string& what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            return text.empty() ? "the " + what + " must be named (an empty name would mean the default one)"
                                : std::string();
        },
        "");
}

}  // namespace kvl
