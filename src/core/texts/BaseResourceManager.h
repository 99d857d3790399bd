#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvl {

// One text resource: the key=value texts of a base file (English) and, for another language, of its translated
// file, loaded once on construction in ZTContext::CurrentCulture. A key without text reads as the key itself,
// so that a missing translation shows instead of a blank.
class BaseResourceManager {
public:
    // Texts by lower-case key. The first entry of a key wins, and the file order is kept for reverse lookups.
    class Entries {
    public:
        /// Adds an entry unless the key is already there; returns whether it was added.
        bool Add(std::string key, std::string text);
        /// The text of a key, or null when the key is absent.
        const std::string* Find(std::string_view key) const;
        /// The first key in file order whose text equals text exactly, or null when none does.
        const std::string* FindKey(std::string_view text) const;
        /// The number of entries.
        std::size_t size() const { return entries_.size(); }

    private:
        std::vector<std::pair<std::string, std::string>> entries_;
        std::map<std::string, std::size_t, std::less<>> indexByKey_;
    };

    /// Loads the resource: the base file "Lang/" + fileName, or "Lang/AutoGen/" + fileName when generated.
    explicit BaseResourceManager(std::string fileName, bool isAutoGen = false);

    /// Reloads both files in the current culture; failures are logged and keep what was loaded so far.
    void LoadResources();
    /// The text of a key (any case, surrounding blanks ignored), translated first; the key as given when none.
    std::string GetString(std::string_view key) const;
    /// The first key whose stored text equals value, translated file first; empty when none.
    std::string GetCodeByString(std::string_view value) const;

    /// Resource name of the base file below "Lang/".
    std::string BaseFileName;
    /// Whether the resource is generated: its translated files lie beside the base file.
    bool IsAutoGen = false;
    /// The language in use, at most two characters.
    std::string Culture;
    /// Entries of the base file.
    Entries BaseEntries;
    /// Entries of the translated file; absent when the language is English or not set.
    std::optional<Entries> LocalizedEntries;

    /// Adds the entries of a resource file's text: "key=text" lines, the lines after one continuing its text.
    static void ParseText(std::string_view text, Entries& entries);

private:
    static void ParseResource(const std::string& name, Entries& entries);
};

}  // namespace kvl
