#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/consts/EnumTraits.h"
#include "core/saves/JsonMembers.h"
#include "core/saves/RecordTypes.h"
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

// The save writer: compact JSON text written into one buffer while the members are walked, with the bytes the
// tree writer (Codec<T>::Write, then dump) gives for the same record. No value tree is built: the keys are
// constants written as they are, and numbers and texts go straight into the buffer.
//
// The text is written through a cursor into room the buffer already has (grown by doubling when a piece would
// not fit), so that each small piece is a bounds check and a copy rather than a string append; the buffer is
// trimmed to what was written when the writer finishes or goes away. The room is taken step by step even where
// the buffer's capacity is larger (a reused buffer that once held a large slot): making room zero-fills it, and
// a small record should not pay for the largest one written before.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : out_(out) {
        const std::size_t start = out.size();
        out_.resize(start + kFirstRoom);
        cursor_ = out_.data() + start;
        end_ = out_.data() + out_.size();
    }
    // A writer left by an exception still leaves the buffer holding only what it wrote.
    ~TextWriter() {
        if (!finished_) Finish();
    }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    /// Trims the buffer to the text written; the last use of the writer, before the buffer is read or moved.
    void Finish() {
        out_.resize(static_cast<std::size_t>(cursor_ - out_.data()));
        finished_ = true;
    }

    void Raw(char c) {
        Room(1);
        *cursor_++ = c;
    }
    void Raw(std::string_view text) { Copy(text.data(), text.size()); }
    void Null() { Copy("null", 4); }
    void Bool(bool v) { v ? Copy("true", 4) : Copy("false", 5); }

    template <typename I>
    void Integer(I v) {
        Room(kNumberRoom);
        cursor_ = std::to_chars(cursor_, cursor_ + kNumberRoom, v).ptr;
    }

    /// A finite double as the tree writer prints it (its shortest round-trip form, ".0" on whole numbers).
    void Double(double v) {
        Room(kNumberRoom);
        cursor_ = nlohmann::detail::to_chars(cursor_, cursor_ + kNumberRoom, v);
    }

    /// A key known to need no escaping (a record's member key), quoted, with its colon.
    void ConstantKey(std::string_view key) {
        Room(key.size() + 3);
        *cursor_++ = '"';
        std::memcpy(cursor_, key.data(), key.size());
        cursor_ += key.size();
        *cursor_++ = '"';
        *cursor_++ = ':';
    }

    /// A member's key already quoted, with its colon and a comma before it, which is left out for the first
    /// member of an object. The key's length N is a constant, so that both copies are a few moves, not a call.
    template <std::size_t N>
    void MemberKey(const char* commaQuotedKey, bool first) {
        static_assert(N >= 1);
        Room(N);
        if (first) {
            std::memcpy(cursor_, commaQuotedKey + 1, N - 1);
            cursor_ += N - 1;
        } else {
            std::memcpy(cursor_, commaQuotedKey, N);
            cursor_ += N;
        }
    }

    /// A text quoted and escaped as the tree writer does: the two-letter escapes, \u00XX for the other control
    /// characters, UTF-8 as it is. Text that is not valid UTF-8 throws the tree writer's own error.
    void String(std::string_view text) {
        Room(text.size() + 2);
        *cursor_++ = '"';
        std::size_t plain = 0;  // start of the run of bytes copied as they are
        for (std::size_t i = SkipPlain(text, 0); i < text.size(); i = SkipPlain(text, i)) {
            auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x80) {
                std::size_t length = Utf8Length(text, i);
                if (length == 0) InvalidUtf8(text);
                i += length;
                continue;
            }
            std::memcpy(cursor_, text.data() + plain, i - plain);
            cursor_ += i - plain;
            // An escape is at most six bytes where the text had one: room for it and the rest, quote included.
            Room(kLongestEscape + (text.size() - i) + 1);
            Escape(c);
            plain = i + 1;
            i = plain;
        }
        std::memcpy(cursor_, text.data() + plain, text.size() - plain);
        cursor_ += text.size() - plain;
        *cursor_++ = '"';
    }

    /// A text known to need no escaping (a name from the game's own tables), quoted.
    void PlainString(std::string_view text) {
        Room(text.size() + 2);
        *cursor_++ = '"';
        std::memcpy(cursor_, text.data(), text.size());
        cursor_ += text.size();
        *cursor_++ = '"';
    }

    /// Whether the text is written as it is between its quotes (printable ASCII, no quote, no backslash).
    static constexpr bool IsPlain(std::string_view text) {
        for (char c : text)
            if (!kPlainByte[static_cast<unsigned char>(c)]) return false;
        return true;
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

    // The index of the first byte at or after i that is not copied as it is; eight bytes at a time while none of
    // them is a control character, a quote, a backslash or a byte of a multi-byte sequence.
    static std::size_t SkipPlain(std::string_view text, std::size_t i) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
        auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t w;
            std::memcpy(&w, text.data() + i, 8);
            const std::uint64_t look = (w & kHighs) | ((w - kOnes * 0x20) & ~w & kHighs) | hasZero(w ^ (kOnes * '"')) |
                                       hasZero(w ^ (kOnes * '\\'));
            if (look) break;
        }
        while (i < text.size() && kPlainByte[static_cast<unsigned char>(text[i])]) ++i;
        return i;
    }

    static constexpr std::size_t kFirstRoom = 256;
    static constexpr std::size_t kNumberRoom = 32;  // the longest integer or shortest-form double, and more
    static constexpr std::size_t kLongestEscape = 6;

    void Room(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - cursor_) < bytes) Grow(bytes);
    }
    [[gnu::noinline]] void Grow(std::size_t bytes) {
        const auto written = static_cast<std::size_t>(cursor_ - out_.data());
        const std::size_t needed = written + bytes;
        std::size_t size = std::max(out_.size() * 2, needed + kFirstRoom);
        // Never past a capacity that already holds what is needed: no new allocation, no copy.
        if (needed <= out_.capacity()) size = std::min(size, out_.capacity());
        out_.resize(size);
        cursor_ = out_.data() + written;
        end_ = out_.data() + out_.size();
    }
    void Copy(const char* bytes, std::size_t size) {
        Room(size);
        std::memcpy(cursor_, bytes, size);
        cursor_ += size;
    }

    // Room for kLongestEscape bytes was made by the caller.
    void Escape(unsigned char c) {
        static constexpr char kHex[] = "0123456789abcdef";
        const char* two = nullptr;
        switch (c) {
            case '\b':
                two = "\\b";
                break;
            case '\t':
                two = "\\t";
                break;
            case '\n':
                two = "\\n";
                break;
            case '\f':
                two = "\\f";
                break;
            case '\r':
                two = "\\r";
                break;
            case '"':
                two = "\\\"";
                break;
            case '\\':
                two = "\\\\";
                break;
            default:
                std::memcpy(cursor_, "\\u00", 4);
                cursor_[4] = kHex[c >> 4];
                cursor_[5] = kHex[c & 15];
                cursor_ += 6;
                return;
        }
        cursor_[0] = two[0];
        cursor_[1] = two[1];
        cursor_ += 2;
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
    char* cursor_ = nullptr;
    char* end_ = nullptr;
    bool finished_ = false;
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
        // A whole number below 2^24 is its own shortest decimal, which reads back as exactly that double.
        if (std::fabs(v) < 16777216.0f && std::trunc(v) == v) return out.Double(static_cast<double>(v));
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
    // A save repeats few dates many times (the unset date of every task completed untimed, the moment of the
    // save itself), often one after another: the last date's text is kept rather than made again.
    static void Write(const DateTime& v, TextWriter& out, WriteContext&) {
        struct Last {
            std::int64_t ticks = 0;
            int offsetMinutes = 0;
            std::string text;
        };
        thread_local Last last;
        if (last.text.empty() || v.ticks != last.ticks || v.offsetMinutes != last.offsetMinutes) {
            last.text = v.ToIso8601();
            last.ticks = v.ticks;
            last.offsetMinutes = v.offsetMinutes;
        }
        out.String(last.text);
    }
};

template <typename E>
struct TextCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Write(E v, TextWriter& out, WriteContext&) {
        auto write = [&](std::string_view name) { kPlainNames ? out.PlainString(name) : out.String(name); };
        if constexpr (kInOrder) {
            const auto index = static_cast<std::size_t>(v);
            if (index < EnumEntries<E>().size()) return write(EnumEntries<E>()[index].name);
        } else {
            for (const auto& e : EnumEntries<E>())
                if (e.value == v) return write(e.name);
        }
        out.String(EnumName(v));
    }

private:
    // Most tables list their members in order from zero: the name is then found by the value itself.
    static constexpr bool InOrder() {
        for (std::size_t i = 0; i < EnumEntries<E>().size(); ++i)
            if (static_cast<std::size_t>(EnumEntries<E>()[i].value) != i) return false;
        return true;
    }
    static constexpr bool PlainNames() {
        for (const auto& e : EnumEntries<E>())
            if (!TextWriter::IsPlain(e.name)) return false;
        return true;
    }
    static constexpr bool kInOrder = InOrder();
    static constexpr bool kPlainNames = PlainNames();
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
    // One table for every write, so that each member's key and whether it is ignored are constants here.
    static constexpr auto kMembers = T::JsonMembers();
    auto one = [&]<std::size_t K>() {
        constexpr const auto& m = std::get<K>(kMembers);
        if constexpr (m.ignored)
            if (!context.includeIgnored) return;
        const auto& value = record.*(m.pointer);
        if (PresenceOf(value, context) != TextPresence::Value) return;  // nulls and loops are left out
        out.template MemberKey<m.commaQuotedKey.size()>(m.commaQuotedKey.data(), first);
        first = false;
        WriteText(value, out, context);
    };
    [&]<std::size_t... K>(std::index_sequence<K...>) { (one.template operator()<K>(), ...); }
    (std::make_index_sequence<std::tuple_size_v<std::remove_const_t<decltype(kMembers)>>>{});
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
