#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EnumTraits.h"
#include "core/JsonMembers.h"
#include "core/RecordTypes.h"
#include "engine/runtime/DateTime.h"

namespace kvl::json {

struct WriteContext {
    bool includeIgnored = false;
    // The shared records being written, innermost last: a reference back to one of them is a loop. Records
    // nest a few levels deep, so a search of this short stack beats a hash set's allocation per record.
    std::vector<const void*> writing;

    bool IsWriting(const void* identity) const {
        return std::find(writing.begin(), writing.end(), identity) != writing.end();
    }
};

// The save writer: compact JSON text appended to one buffer while the members are walked, with the bytes the
// tree writer (Codec<T>::Write, then dump) gives for the same record. No value tree is built: the keys are
// constants written as they are, and numbers and texts go straight into the buffer.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : out_(out) {}

    void Raw(char c) { out_.push_back(c); }
    void Raw(std::string_view text) { out_.append(text); }
    void Null() { out_.append("null"); }
    void Bool(bool v) { out_.append(v ? "true" : "false"); }

    template <typename I>
    void Integer(I v) {
        char buffer[24];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        out_.append(buffer, result.ptr);
    }

    /// A finite double as the tree writer prints it (its shortest round-trip form, ".0" on whole numbers).
    void Double(double v) {
        char buffer[64];
        char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, v);
        out_.append(buffer, end);
    }

    /// A key known to need no escaping (a record's member key), quoted, with its colon.
    void ConstantKey(std::string_view key) {
        out_.push_back('"');
        out_.append(key);
        out_.append("\":", 2);
    }

    /// A text quoted and escaped as the tree writer does: the two-letter escapes, \u00XX for the other control
    /// characters, UTF-8 as it is. Text that is not valid UTF-8 throws the tree writer's own error.
    void String(std::string_view text) {
        out_.push_back('"');
        std::size_t plain = 0;  // start of the run of bytes copied as they are
        for (std::size_t i = 0; i < text.size();) {
            auto c = static_cast<unsigned char>(text[i]);
            if (kPlainByte[c]) {
                ++i;
            } else if (c >= 0x80) {
                std::size_t length = Utf8Length(text, i);
                if (length == 0) InvalidUtf8(text);
                i += length;
            } else {
                out_.append(text.data() + plain, i - plain);
                Escape(c);
                plain = ++i;
            }
        }
        out_.append(text.data() + plain, text.size() - plain);
        out_.push_back('"');
    }

    /// Whether the text is well-formed UTF-8, which is all a save file can store.
    static bool IsUtf8(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                ++i;
            } else if (std::size_t length = Utf8Length(text, i)) {
                i += length;
            } else {
                return false;
            }
        }
        return true;
    }

private:
    // The bytes copied as they are: printable ASCII but the quote and the backslash.
    static constexpr auto kPlainByte = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();

    void Escape(unsigned char c) {
        static constexpr char kHex[] = "0123456789abcdef";
        switch (c) {
            case '\b':
                out_.append("\\b");
                return;
            case '\t':
                out_.append("\\t");
                return;
            case '\n':
                out_.append("\\n");
                return;
            case '\f':
                out_.append("\\f");
                return;
            case '\r':
                out_.append("\\r");
                return;
            case '"':
                out_.append("\\\"");
                return;
            case '\\':
                out_.append("\\\\");
                return;
            default:
                out_.append("\\u00");
                out_.push_back(kHex[c >> 4]);
                out_.push_back(kHex[c & 15]);
        }
    }

    // The length of the well-formed UTF-8 sequence at i (no overlong forms, no surrogates, nothing past
    // U+10FFFF: what the tree writer accepts), or 0.
    static std::size_t Utf8Length(std::string_view text, std::size_t i) {
        auto at = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
        auto tail = [](unsigned c) { return (c & 0xC0) == 0x80; };
        unsigned c = at(0);
        if (c >= 0xC2 && c <= 0xDF) return tail(at(1)) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
            return at(1) >= lo && at(1) <= hi && tail(at(2)) ? 3 : 0;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
            return at(1) >= lo && at(1) <= hi && tail(at(2)) && tail(at(3)) ? 4 : 0;
        }
        return 0;
    }

    // The tree writer's message names the byte and its index; its own dump makes the same one.
    [[noreturn]] static void InvalidUtf8(std::string_view text) {
        (void)nlohmann::ordered_json(std::string(text)).dump();
        throw std::invalid_argument("invalid UTF-8");  // not reached: the dump throws
    }

    std::string& out_;
};

/// What the tree writer makes of a value: a value, null (a member leaves it out, a list writes null, a
/// map keeps it) or nothing at all (a reference loop: a member and a map leave it out, a list writes null).
enum class TextPresence { Value, Null, Omitted };

template <typename T, typename Enable = void>
struct TextCodec;

/// Appends the value's text; a value that is not present is written as null.
template <typename T>
void WriteText(const T& value, TextWriter& out, WriteContext& context) {
    TextCodec<T>::Write(value, out, context);
}

template <typename T>
TextPresence PresenceOf(const T& value, const WriteContext& context) {
    if constexpr (requires { TextCodec<T>::Presence(value, context); })
        return TextCodec<T>::Presence(value, context);
    else
        return TextPresence::Value;
}

template <>
struct TextCodec<bool> {
    static void Write(bool v, TextWriter& out, WriteContext&) { out.Bool(v); }
};

template <typename T>
struct TextCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(T v, TextWriter& out, WriteContext&) { out.Integer(v); }
};

template <>
struct TextCodec<float> {
    static TextPresence Presence(float v, const WriteContext&) {
        return std::isfinite(v) ? TextPresence::Value : TextPresence::Null;
    }
    // The shortest decimal that reads back as the same float, printed as the double it reads as.
    static void Write(float v, TextWriter& out, WriteContext&) {
        if (!std::isfinite(v)) return out.Null();
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, v);
        *result.ptr = '\0';
        out.Double(std::strtod(buffer, nullptr));
    }
};

template <>
struct TextCodec<double> {
    static TextPresence Presence(double v, const WriteContext&) {
        return std::isfinite(v) ? TextPresence::Value : TextPresence::Null;
    }
    static void Write(double v, TextWriter& out, WriteContext&) {
        if (!std::isfinite(v)) return out.Null();
        out.Double(v);
    }
};

template <>
struct TextCodec<std::string> {
    static void Write(const std::string& v, TextWriter& out, WriteContext&) { out.String(v); }
};

template <>
struct TextCodec<DateTime> {
    static void Write(const DateTime& v, TextWriter& out, WriteContext&) { out.String(v.ToIso8601()); }
};

template <typename E>
struct TextCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Write(E v, TextWriter& out, WriteContext&) {
        for (const auto& e : EnumEntries<E>())
            if (e.value == v) return out.String(e.name);
        out.String(EnumName(v));
    }
};

template <typename T>
struct TextCodec<std::vector<T>> {
    static void Write(const std::vector<T>& list, TextWriter& out, WriteContext& context) {
        out.Raw('[');
        bool first = true;
        for (const auto& item : list) {
            if (!first) out.Raw(',');
            first = false;
            WriteText(item, out, context);
        }
        out.Raw(']');
    }
};

template <typename T>
struct TextCodec<std::map<std::string, T>> {
    static void Write(const std::map<std::string, T>& map, TextWriter& out, WriteContext& context) {
        out.Raw('{');
        bool first = true;
        for (const auto& [key, item] : map) {
            if (PresenceOf(item, context) == TextPresence::Omitted) continue;
            if (!first) out.Raw(',');
            first = false;
            out.String(key);
            out.Raw(':');
            WriteText(item, out, context);
        }
        out.Raw('}');
    }
};

template <typename T>
struct TextCodec<std::optional<T>> {
    static TextPresence Presence(const std::optional<T>& v, const WriteContext& context) {
        return v ? PresenceOf(*v, context) : TextPresence::Null;
    }
    static void Write(const std::optional<T>& v, TextWriter& out, WriteContext& context) {
        if (!v) return out.Null();
        WriteText(*v, out, context);
    }
};

/// Appends the present members of a record, each after a comma unless it is the first; `first` is true while
/// nothing precedes them in the object, and is left so only when none was written.
template <typename T>
void WriteMembersText(const T& record, TextWriter& out, WriteContext& context, bool& first) {
    std::apply(
        [&](const auto&... member) {
            auto one = [&](const auto& m) {
                if (m.ignored && !context.includeIgnored) return;
                const auto& value = record.*(m.pointer);
                if (PresenceOf(value, context) != TextPresence::Value) return;  // nulls and loops are left out
                if (!first) out.Raw(',');
                first = false;
                out.ConstantKey(m.key);
                WriteText(value, out, context);
            };
            (one(member), ...);
        },
        T::JsonMembers());
}

template <JsonRecord T>
struct TextCodec<T> {
    static void Write(const T& record, TextWriter& out, WriteContext& context) {
        out.Raw('{');
        bool first = true;
        WriteMembersText(record, out, context, first);
        out.Raw('}');
    }
};

template <JsonRecord T>
struct TextCodec<std::shared_ptr<T>> {
    static TextPresence Presence(const std::shared_ptr<T>& p, const WriteContext& context) {
        if (!p) return TextPresence::Null;
        return context.IsWriting(p.get()) ? TextPresence::Omitted : TextPresence::Value;
    }
    static void Write(const std::shared_ptr<T>& p, TextWriter& out, WriteContext& context) {
        if (Presence(p, context) != TextPresence::Value) return out.Null();
        context.writing.push_back(p.get());
        out.Raw('{');
        bool first = true;
        std::type_index dynamicType = typeid(*p);
        if (dynamicType != std::type_index(typeid(T))) {
            const RecordType<T>& type = RecordTypes::ForObject<T>(dynamicType);
            out.ConstantKey("$type");
            out.String(type.name);
            first = false;
            type.writeText(*p, out, context, first);
        } else {
            WriteMembersText(*p, out, context, first);
        }
        out.Raw('}');
        context.writing.pop_back();
    }
};

/// The buffer the save writers fill: cleared by each use and never held past one, so that a save reuses the
/// capacity the previous one grew instead of growing a new text from nothing.
inline std::string& SaveTextBuffer() {
    thread_local std::string buffer;
    return buffer;
}

}  // namespace kvl::json
