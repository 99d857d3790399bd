#pragma once

#include <istream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/saves/JsonCodec.h"

namespace kvl {

/// Writer settings: whether members kept out of save files are written too.
struct JsonSerializerSettings {
    bool includeIgnored = false;
};

/// Reader settings: the reading mode.
struct JsonDeserializerSettings {
    json::ReadMode mode = json::ReadMode::Plain;
    bool includeIgnored = false;
};

// Writes records as compact JSON, reads them back in one of two modes, and makes deep copies through
// the text (so a copy keeps only what a save file keeps). Errors are thrown; each record's loader
// catches them and falls back to a fresh record.
template <typename T>
class ObjectHelper {
public:
    /// Compact JSON of the record; "null" for a null record.
    static std::string JSonSerialize(const std::shared_ptr<T>& source) {
        return Serialize(source, GetSerializerSettings());
    }
    /// Compact JSON of a record held by value.
    static std::string JSonSerialize(const T& source) {
        std::string text;
        JSonSerializeTo(source, text);
        return text;
    }
    /// The same text, in place of what `out` held (its capacity kept, so that a buffer reused by every save
    /// stops growing after the first).
    static void JSonSerializeTo(const T& source, std::string& out) {
        out.clear();
        json::WriteContext context{GetSerializerSettings().includeIgnored, {}};
        json::TextWriter writer(out);
        json::WriteText(source, writer, context);
        writer.Finish();
    }
    /// Reads a record in the plain mode or, with setDefaults, the defaults-populating mode; empty or
    /// whitespace-only text gives null.
    static std::shared_ptr<T> JSonDeserialize(std::string_view contents, bool setDefaults = false) {
        return Deserialize(contents, GetDeserializerSettings(setDefaults));
    }
    /// Reads a record from a stream, assigning every present member (nulls and zero values included); a
    /// stream longer than json::kMaxTextSize is refused without being read whole.
    static std::shared_ptr<T> JSonDeserialize(std::istream& stream) {
        std::string contents;
        char chunk[65536];
        while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) {
            contents.append(chunk, static_cast<std::size_t>(stream.gcount()));
            if (contents.size() > json::kMaxTextSize) throw std::invalid_argument("the text is larger than any record");
        }
        return Deserialize(contents, JsonDeserializerSettings{json::ReadMode::AssignAll});
    }
    /// Deep copy through the JSON text, read in the plain mode; null for null.
    static std::shared_ptr<T> JSonClone(const std::shared_ptr<T>& source) {
        if (!source) return nullptr;
        return JSonDeserialize(JSonSerialize(source));
    }
    /// The same as JSonClone.
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) { return JSonClone(source); }

    /// The writer settings, new on every call.
    static JsonSerializerSettings GetSerializerSettings() { return {}; }
    /// The reader settings of the chosen mode, new on every call.
    static JsonDeserializerSettings GetDeserializerSettings(bool setDefaults) {
        return {setDefaults ? json::ReadMode::DefaultsPopulating : json::ReadMode::Plain};
    }

    /// Sets the member of that name (its name in the code) from a JSON value; nothing when the entity is
    /// null or has no such member.
    static void SetObjectProperty(T* entity, std::string_view propertyName, const json::Json& value) {
        if (!entity) return;
        json::ReadContext context{json::ReadMode::AssignAll};
        ForMember(*entity, propertyName, [&](auto& member) { json::ReadValue(value, member, context); });
    }
    /// The member of that name as a JSON value; nothing when the entity is null or has no such member.
    static std::optional<json::Json> GetObjectProperty(const T* entity, std::string_view propertyName) {
        if (!entity) return std::nullopt;
        std::optional<json::Json> result;
        json::WriteContext context{true, {}};
        ForMember(const_cast<T&>(*entity), propertyName,
                  [&](auto& member) { result = json::WriteValue(member, context); });
        return result;
    }

    // Used by MultiObjectHelper.
    static std::string Serialize(const std::shared_ptr<T>& source, const JsonSerializerSettings& settings) {
        if (!source) return "null";
        std::string text;
        json::WriteContext context{settings.includeIgnored, {}};
        json::TextWriter writer(text);
        json::WriteText(source, writer, context);
        writer.Finish();
        return text;
    }
    static std::shared_ptr<T> Deserialize(std::string_view contents, const JsonDeserializerSettings& settings) {
        if (contents.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return nullptr;
        json::Json parsed = json::ParseText(contents);
        if (parsed.is_null()) return nullptr;
        std::shared_ptr<T> result;
        json::ReadContext context{settings.mode, settings.includeIgnored};
        json::ReadValue(parsed, result, context);
        return result;
    }

private:
    template <typename F>
    static void ForMember(T& entity, std::string_view name, F&& apply) {
        std::apply(
            [&](const auto&... member) {
                auto one = [&](const auto& m) {
                    if (m.name == name) apply(entity.*(m.pointer));
                };
                (one(member), ...);
            },
            T::JsonMembers());
    }
};

}  // namespace kvl
