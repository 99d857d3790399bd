/*
 * Reads key=text files into lookups that go from key to text and back, with a translated file
 * taking precedence over the base one. Loading runs from the constructor through LoadResources and
 * ParseResource to ParseText, which fills the Entries it is given. Keys pass through NormalizeKey
 * both when stored and when looked up, so the two sides must keep sharing it. Texts are stored
 * with their "|" marks, and GetString converts them on the way out.
 */
#include "core/texts/BaseResourceManager.h"

#include <exception>

#include "core/context/ZTContext.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"

namespace kvl {

namespace {

// Keys are plain ASCII in every shipped file, so trimming and lower-casing are ASCII only and never depend on the
// process locale: the same key finds the same text on every device.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string NormalizeKey(std::string_view key) {
    while (!key.empty() && IsBlank(key.front())) key.remove_prefix(1);
    while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
    std::string normalized;
    normalized.reserve(key.size());
    for (char c : key) normalized += ToLowerAscii(c);
    return normalized;
}

std::string WithoutCarriageReturns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}

// A text cannot hold "=" past its first line (such a line would start an entry), so the files write "|" for it.
std::string ForDisplay(std::string_view text) {
    std::string out = WithoutCarriageReturns(text);
    for (char& c : out) {
        if (c == '|') c = '=';
    }
    return out;
}

}  // namespace

bool BaseResourceManager::Entries::Add(std::string key, std::string text) {
    if (indexByKey_.contains(key)) return false;
    // The key is copied here and moved only into the index below, because both containers hold it.
    entries_.emplace_back(key, std::move(text));
    try {
        indexByKey_.emplace(std::move(key), entries_.size() - 1);
    } catch (...) {
        // An entry left without its index would be seen by FindKey but not by Find, so both
        // containers are kept in step.
        entries_.pop_back();
        throw;
    }
    return true;
}

const std::string* BaseResourceManager::Entries::Find(std::string_view key) const {
    auto it = indexByKey_.find(key);
    // The index holds positions, not pointers, because the vector may move its entries as it
    // grows; a returned pointer is likewise good only until the next Add.
    return it == indexByKey_.end() ? nullptr : &entries_[it->second].second;
}

const std::string* BaseResourceManager::Entries::FindKey(std::string_view text) const {
    for (const auto& [key, entryText] : entries_) {
        if (entryText == text) return &key;
    }
    return nullptr;
}

BaseResourceManager::BaseResourceManager(std::string fileName, bool isAutoGen)
    : BaseFileName(isAutoGen ? "AutoGen/" + fileName : std::move(fileName)), IsAutoGen(isAutoGen) {
    LoadResources();
}

void BaseResourceManager::LoadResources() {
    // Both sets are emptied first, so a reload that fails cannot leave texts of the previous
    // language behind.
    BaseEntries = Entries();
    LocalizedEntries.reset();
    try {
        // Region variants ("pt-BR") share their language's file.
        Culture = ZTContext::CurrentCulture.substr(0, 2);
        ParseResource(BaseFileName, BaseEntries);
        if (Culture.empty() || Culture == "en") return;
        // With culture "pt", "zres" becomes "pt/zres-pt", while the generated "AutoGen/zquestsres"
        // becomes "AutoGen/zquestsres-pt".
        std::string name = BaseFileName + "-" + Culture;
        if (!IsAutoGen) name = Culture + "/" + name;
        LocalizedEntries.emplace();
        ParseResource(name, *LocalizedEntries);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error initializing resources: ") + e.what());
    }
}

void BaseResourceManager::ParseResource(const std::string& name, Entries& entries) {
    std::optional<std::string> text = Resources::LoadText("Lang/" + name);
    if (!text) {
        Debug::LogError("Resource file not found: " + name);
        return;
    }
    ParseText(*text, entries);
}

void BaseResourceManager::ParseText(std::string_view text, Entries& entries) {
    // Lines before the first entry have no key and are dropped, like the lines of an entry with an empty key.
    std::string pendingKey;
    std::string pendingText;
    auto addPending = [&] {
        if (!pendingKey.empty()) entries.Add(pendingKey, WithoutCarriageReturns(pendingText));
    };
    std::string_view rest = text;
    while (true) {
        std::size_t lineFeed = rest.find('\n');
        std::string_view line = rest.substr(0, lineFeed);
        std::size_t equals = line.find('=');
        // Only a line with "=" past its first character starts an entry, and only the first "="
        // splits it: "k=a=b" stores "a=b" under "k".
        if (equals == std::string_view::npos || equals == 0) {
            pendingText += '\n';
            pendingText += line;
        } else {
            addPending();
            pendingKey = NormalizeKey(line.substr(0, equals));
            pendingText = line.substr(equals + 1);
        }
        // The last line needs no line feed: find returns npos, substr takes the whole rest, and
        // the loop ends after handling it.
        if (lineFeed == std::string_view::npos) break;
        rest.remove_prefix(lineFeed + 1);
    }
    addPending();
}

std::string BaseResourceManager::GetString(std::string_view key) const {
    const std::string lookupKey = NormalizeKey(key);
    const std::string* text = LocalizedEntries ? LocalizedEntries->Find(lookupKey) : nullptr;
    // An empty translation counts as missing, so the base text is used.
    if (!text || text->empty()) text = BaseEntries.Find(lookupKey);
    if (!text || text->empty()) return std::string(key);
    return ForDisplay(*text);
}

std::string BaseResourceManager::GetCodeByString(std::string_view value) const {
    if (LocalizedEntries) {
        if (const std::string* key = LocalizedEntries->FindKey(value)) return *key;
    }
    if (const std::string* key = BaseEntries.FindKey(value)) return *key;
    return {};
}

}  // namespace kvl
