#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/consts/EnumTraits.h"
#include "core/saves/JsonMembers.h"
#include "core/saves/JsonText.h"
#include "core/saves/RecordTypes.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/JsonNesting.h"

namespace kvl::json {

// Save records keep their members in declaration order, as written by the game.
using Json = nlohmann::ordered_json;

/// How a reader treats the members of a record.
enum class ReadMode {
    Plain,               // present members are assigned, except numbers equal to 0 and false booleans
    DefaultsPopulating,  // present members are assigned; absent ones take their type's zero value
    AssignAll,           // present members are assigned, nulls and zero values included
};

/// Records nest a few levels deep; anything past this is damage or an attack, refused while parsing.
inline constexpr int kMaxNesting = 64;
/// The longest record text read from a stream (the same bound as a save file's size).
inline constexpr std::size_t kMaxTextSize = 4u << 20;
/// What one read may build, in list items (1 each) and records (kRecordWeight each: a record such as a hero
/// builds far more than one item): far above any real save (a long game's slot holds a few thousand
/// records), far below what exhausts memory or takes minutes.
inline constexpr std::size_t kMaxReadValues = 200000;
inline constexpr std::size_t kRecordWeight = 16;

struct ReadContext {
    ReadMode mode = ReadMode::Plain;
    bool includeIgnored = false;
    std::size_t valuesLeft = kMaxReadValues;  // counted down by every record and list item read
};

/// A value the writer leaves out (a reference loop).
inline Json Omitted() { return Json(Json::value_t::discarded); }

template <typename T, typename Enable = void>
struct Codec;

template <typename T>
Json WriteValue(const T& value, WriteContext& context) {
    return Codec<T>::Write(value, context);
}

template <typename T>
void ReadValue(const Json& json, T& value, ReadContext& context) {
    Codec<T>::Read(json, value, context);
}

/// At most `limit` bytes of a text for a message, control characters escaped, "..." when cut.
inline std::string ShortText(std::string_view text, std::size_t limit = 40) {
    std::string out;
    std::size_t shown = text.size() < limit ? text.size() : limit;
    for (std::size_t i = 0; i < shown; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (shown < text.size()) out += "...";
    return out;
}

/// What a value is, for an error message: its type and a short prefix, never the whole value (which
/// may be huge, or nested deep enough to exhaust the stack of a recursive dump).
inline std::string Describe(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return json.get<bool>() ? "the boolean true" : "the boolean false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + json.dump();
        case Json::value_t::string:
            return "the text \"" + ShortText(json.get_ref<const std::string&>()) + "\"";
        case Json::value_t::array:
            return "a list of " + std::to_string(json.size()) + " items";
        case Json::value_t::object:
            return "an object of " + std::to_string(json.size()) + " members";
        default:
            return "a value of no JSON type";
    }
}

[[noreturn]] inline void TypeError(const Json& json, const char* expected) {
    throw std::invalid_argument(std::string("expected ") + expected + ", found " + Describe(json));
}

/// Takes a value's weight from the read's budget; a text that would build more is refused as damaged.
inline void CountValue(ReadContext& context, std::size_t weight = 1) {
    if (context.valuesLeft < weight) throw std::invalid_argument("more records and list items than any save holds");
    context.valuesLeft -= weight;
}

/// Refuses text nested deeper than kMaxNesting before the parser builds anything from it.
inline void CheckNesting(std::string_view text) {
    if (JsonNestingDepth(text, kMaxNesting) > kMaxNesting)
        throw std::invalid_argument("nested deeper than " + std::to_string(kMaxNesting) + " levels");
}

/// Builds the parsed value without the order-keeping object's own insert, which searches the members already
/// read: a record of n distinct member names would cost n^2 to read. Each open object keeps an index of its
/// names instead, so a read costs the size of its text. A repeated name keeps its first place and its last
/// value, as the order-keeping insert does.
class RecordTextBuilder {
public:
    Json Take() { return std::move(root_); }

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(Json(value)); }
    bool string(std::string& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t&) { return Put(Json(nullptr)); }
    bool start_object(std::size_t) {
        Json* object = Open(Json::object());
        open_.push_back({object, {}, {}});
        return true;
    }
    bool key(std::string& name) {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Json* list = Open(Json::array());
        open_.push_back({list, {}, {}});
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) {
        // The parser's own text quotes the last token read, which may be the whole file.
        if (dynamic_cast<const nlohmann::json::parse_error*>(&error))
            throw std::invalid_argument("not valid JSON (at byte " + std::to_string(position) + ")");
        // A number too large for any type, say.
        throw std::invalid_argument("not valid JSON: " + ShortText(error.what(), 80));
    }

private:
    struct Open_ {
        Json* value;
        std::string key;                                     // the member being read, in an object
        std::unordered_map<std::string, std::size_t> index;  // each member name's place, in an object
    };

    // Places a value where the parser stands and returns where it now lives.
    Json* Open(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open_& top = open_.back();
        if (top.value->is_array()) {
            top.value->get_ref<Json::array_t&>().push_back(std::move(value));
            return &top.value->get_ref<Json::array_t&>().back();
        }
        // The order-keeping object is a list of pairs underneath: appending to it keeps the order and skips
        // the search.
        auto& members = static_cast<Json::object_t::Container&>(top.value->get_ref<Json::object_t&>());
        auto [place, added] = top.index.try_emplace(top.key, members.size());
        if (!added) {
            members[place->second].second = std::move(value);
            return &members[place->second].second;
        }
        members.emplace_back(std::move(top.key), std::move(value));
        return &members.back().second;
    }
    bool Put(Json&& value) {
        Open(std::move(value));
        return true;
    }

    Json root_;
    std::vector<Open_> open_;
};

/// Parses record text: nesting bounded first, then built in time linear in the text's size, and a parse
/// error reported with a short message only.
inline Json ParseText(std::string_view text) {
    CheckNesting(text);
    RecordTextBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.Take();
}

/// A member's error names the member, so that a log line says where in the record the damage is.
[[noreturn]] inline void MemberError(std::string_view key, const std::exception& inner) {
    throw std::invalid_argument("member \"" + ShortText(key) + "\": " + inner.what());
}

// ---- scalars ----

template <>
struct Codec<bool> {
    static Json Write(bool v, WriteContext&) { return v; }
    static void Read(const Json& j, bool& v, ReadContext&) {
        if (!j.is_boolean()) TypeError(j, "a boolean");
        v = j.get<bool>();
    }
};

/// Whether a whole number fits T; the bounds are exact powers of two, so no rounding of a double can
/// let 2^63 pass as the largest 64-bit integer.
template <typename T>
bool FitsInteger(double d) {
    double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);  // one past the largest value
    double lowest = std::is_signed_v<T> ? -limit : 0.0;
    return std::trunc(d) == d && d >= lowest && d < limit;
}

template <typename T>
bool FitsInteger(const Json& j) {
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (j.is_number_integer()) {
        auto s = j.get<std::int64_t>();
        if (s < 0) return std::is_signed_v<T> && s >= static_cast<std::int64_t>(std::numeric_limits<T>::min());
        return static_cast<std::uint64_t>(s) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    }
    return j.is_number_float() && FitsInteger<T>(j.get<double>());
}

template <typename T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json Write(T v, WriteContext&) { return v; }
    static void Read(const Json& j, T& v, ReadContext&) {
        if (!j.is_number()) TypeError(j, "an integer");
        if (!FitsInteger<T>(j)) TypeError(j, "an integer in range");
        if (j.is_number_unsigned())
            v = static_cast<T>(j.get<std::uint64_t>());
        else if (j.is_number_integer())
            v = static_cast<T>(j.get<std::int64_t>());
        else
            v = static_cast<T>(j.get<double>());
    }
};

template <>
struct Codec<float> {
    // Written as the shortest decimal that reads back as the same float ("0.1", not 0.10000000149...).
    static Json Write(float v, WriteContext&) {
        if (!std::isfinite(v)) return Json(nullptr);
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
    }
    static void Read(const Json& j, float& v, ReadContext&) {
        if (!j.is_number()) TypeError(j, "a number");
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            TypeError(j, "a number in range");
        v = static_cast<float>(d);
    }
};

template <>
struct Codec<double> {
    static Json Write(double v, WriteContext&) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
    static void Read(const Json& j, double& v, ReadContext&) {
        if (!j.is_number() || !std::isfinite(j.get<double>())) TypeError(j, "a number");
        v = j.get<double>();
    }
};

template <>
struct Codec<std::string> {
    static Json Write(const std::string& v, WriteContext&) { return v; }
    static void Read(const Json& j, std::string& v, ReadContext&) {
        if (!j.is_string()) TypeError(j, "a text");
        v = j.get<std::string>();
    }
};

// Dates are ISO 8601 text with their offset from UTC.
template <>
struct Codec<DateTime> {
    static Json Write(const DateTime& v, WriteContext&) { return v.ToIso8601(); }
    static void Read(const Json& j, DateTime& v, ReadContext&) {
        if (!j.is_string() || !DateTime::FromIso8601(j.get_ref<const std::string&>(), v)) TypeError(j, "a date");
    }
};

// Enumerations are written by member name; a name the enumeration lacks is an error.
template <typename E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Json Write(E v, WriteContext&) { return EnumName(v); }
    static void Read(const Json& j, E& v, ReadContext&) {
        if (j.is_string()) {
            auto parsed = EnumParse<E>(j.get_ref<const std::string&>());
            if (!parsed)
                throw std::invalid_argument(Describe(j) + " is not a member of " +
                                            std::string(EnumTraits<E>::typeName));
            v = *parsed;
            return;
        }
        if (j.is_number_integer()) {
            using U = std::underlying_type_t<E>;
            if (!FitsInteger<U>(j)) TypeError(j, "an enumeration number in range");
            E read = static_cast<E>(j.is_number_unsigned() ? static_cast<U>(j.get<std::uint64_t>())
                                                           : static_cast<U>(j.get<std::int64_t>()));
            // A number outside the table would be written back as its digits, which no reader takes: the
            // record would read now and be lost at the next load.
            if (!EnumIsDefined(read)) TypeError(j, "the number of a member of the enumeration");
            v = read;
            return;
        }
        TypeError(j, "an enumeration name");
    }
};

// ---- containers ----

template <typename T>
struct Codec<std::vector<T>> {
    static Json Write(const std::vector<T>& list, WriteContext& context) {
        Json out = Json::array();
        for (const auto& item : list) {
            Json value = WriteValue(item, context);
            out.push_back(value.is_discarded() ? Json(nullptr) : std::move(value));
        }
        return out;
    }
    // A list the record already holds is filled in place: the items of the text are appended.
    static void Read(const Json& j, std::vector<T>& list, ReadContext& context) {
        if (!j.is_array()) TypeError(j, "a list");
        std::size_t index = 0;
        for (const auto& item : j) {
            CountValue(context);
            T value{};
            try {
                if (!item.is_null()) ReadValue(item, value, context);
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument("item " + std::to_string(index) + ": " + e.what());
            }
            list.push_back(std::move(value));
            ++index;
        }
    }
};

template <typename T>
struct Codec<std::map<std::string, T>> {
    static Json Write(const std::map<std::string, T>& map, WriteContext& context) {
        Json out = Json::object();
        for (const auto& [key, item] : map) {
            Json value = WriteValue(item, context);
            if (!value.is_discarded()) out[key] = std::move(value);
        }
        return out;
    }
    static void Read(const Json& j, std::map<std::string, T>& map, ReadContext& context) {
        if (!j.is_object()) TypeError(j, "an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            CountValue(context);
            T value{};
            try {
                if (!it.value().is_null()) ReadValue(it.value(), value, context);
            } catch (const std::invalid_argument& e) {
                MemberError(it.key(), e);
            }
            map[it.key()] = std::move(value);
        }
    }
};

template <typename T>
struct Codec<std::optional<T>> {
    static Json Write(const std::optional<T>& v, WriteContext& context) {
        return v ? WriteValue(*v, context) : Json(nullptr);
    }
    static void Read(const Json& j, std::optional<T>& v, ReadContext& context) {
        T value{};
        ReadValue(j, value, context);
        v = std::move(value);
    }
};

// ---- records ----

/// Writes the members of a record into an object.
template <typename T>
void WriteMembers(const T& record, Json& out, WriteContext& context) {
    std::apply(
        [&](const auto&... member) {
            auto one = [&](const auto& m) {
                if (m.ignored && !context.includeIgnored) return;
                Json value = WriteValue(record.*(m.pointer), context);
                if (value.is_null() || value.is_discarded()) return;  // nulls and loops are left out
                out[std::string(m.key)] = std::move(value);
            };
            (one(member), ...);
        },
        T::JsonMembers());
}

/// Whether a text value is one the plain mode leaves alone: a number equal to 0 or false.
inline bool IsZeroScalar(const Json& j) {
    if (j.is_boolean()) return !j.get<bool>();
    if (j.is_number_integer()) return j.get<std::int64_t>() == 0;
    if (j.is_number_float()) return j.get<double>() == 0.0;
    return false;
}

/// Reads the members of a record from an object in the context's mode; unknown members are ignored.
template <typename T>
void ReadMembers(const Json& j, T& record, ReadContext& context) {
    if (!j.is_object()) TypeError(j, "an object");
    CountValue(context, kRecordWeight);
    std::apply(
        [&](const auto&... member) {
            auto one = [&](const auto& m) {
                using V = typename std::decay_t<decltype(m)>::Type;
                if (m.ignored && !context.includeIgnored) return;
                auto it = j.find(m.key);
                if (it == j.end()) {
                    if (context.mode == ReadMode::DefaultsPopulating) record.*(m.pointer) = V{};
                    return;
                }
                if (it->is_null()) {
                    if (context.mode == ReadMode::AssignAll) record.*(m.pointer) = V{};
                    return;
                }
                if (context.mode == ReadMode::Plain && IsZeroScalar(*it)) return;
                try {
                    ReadValue(*it, record.*(m.pointer), context);
                } catch (const std::invalid_argument& e) {
                    MemberError(m.key, e);
                }
            };
            (one(member), ...);
        },
        T::JsonMembers());
}

// A record held by value is written as an object and read in place.
template <JsonRecord T>
struct Codec<T> {
    static Json Write(const T& record, WriteContext& context) {
        Json out = Json::object();
        WriteMembers(record, out, context);
        return out;
    }
    static void Read(const Json& j, T& record, ReadContext& context) { ReadMembers(j, record, context); }
};

// A shared record: null is left out, a derived class is named by "$type", and a reference back to an
// object being written is skipped.
template <JsonRecord T>
struct Codec<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& p, WriteContext& context) {
        if (!p) return Json(nullptr);
        const void* identity = static_cast<const void*>(p.get());
        if (context.IsWriting(identity)) return Omitted();
        context.writing.push_back(identity);
        Json out = Json::object();
        std::type_index dynamicType = typeid(*p);
        if (dynamicType != std::type_index(typeid(T))) {
            const RecordType<T>& type = RecordTypes::ForObject<T>(dynamicType);
            out["$type"] = std::string(type.name);
            type.write(*p, out, context);
        } else {
            WriteMembers(*p, out, context);
        }
        context.writing.pop_back();
        return out;
    }
    static void Read(const Json& j, std::shared_ptr<T>& p, ReadContext& context) {
        if (!j.is_object()) TypeError(j, "an object");
        auto typeName = j.find("$type");
        if (typeName != j.end()) {
            if (!typeName->is_string()) {
                try {
                    TypeError(*typeName, "a class name");
                } catch (const std::invalid_argument& e) {
                    MemberError("$type", e);
                }
            }
            const RecordType<T>& type = RecordTypes::ForName<T>(typeName->get_ref<const std::string&>());
            if (!p || std::type_index(typeid(*p)) != type.type) p = type.create();
            type.read(j, *p, context);
            return;
        }
        if (!p || std::type_index(typeid(*p)) != std::type_index(typeid(T))) {
            if constexpr (std::is_abstract_v<T>) {
                throw std::invalid_argument("a record of an abstract class needs its \"$type\"");
            } else {
                p = std::make_shared<T>();
            }
        }
        ReadMembers(j, *p, context);
    }
};

}  // namespace kvl::json

namespace kvl::json {

/// Allows Derived to stand, under "$type" name, in members declared as each of the Bases.
template <typename Derived, typename... Bases>
void RegisterRecord(std::string_view name) {
    auto addFor = [&]<typename Base>() {
        static_assert(std::is_base_of_v<Base, Derived>);
        RecordTypes::Add<Base>(RecordType<Base>{
            std::string(name),
            std::type_index(typeid(Derived)),
            [] { return std::static_pointer_cast<Base>(std::make_shared<Derived>()); },
            [](const Base& b, Json& out, WriteContext& context) {
                WriteMembers(static_cast<const Derived&>(b), out, context);
            },
            [](const Json& j, Base& b, ReadContext& context) { ReadMembers(j, static_cast<Derived&>(b), context); },
            [](const Base& b, TextWriter& out, WriteContext& context, bool& first) {
                WriteMembersText(static_cast<const Derived&>(b), out, context, first);
            },
        });
    };
    (addFor.template operator()<Bases>(), ...);
    // The class itself, so that a "$type" naming the declared class reads back too.
    addFor.template operator()<Derived>();
}

template <typename Derived, typename... Bases>
struct RecordRegistration {
    explicit RecordRegistration(std::string_view name) { RegisterRecord<Derived, Bases...>(name); }
};

}  // namespace kvl::json

/// Registers a record class that may be saved in members declared as one of its bases.
#define KVL2_REGISTER_RECORD(Class, ...) \
    static const ::kvl::json::RecordRegistration<Class, __VA_ARGS__> kvl2RecordRegistration_##Class { #Class }
