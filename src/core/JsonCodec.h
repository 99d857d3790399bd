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
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EnumTraits.h"
#include "core/JsonMembers.h"
#include "core/RecordTypes.h"
#include "engine/runtime/DateTime.h"

namespace kvl::json {

// Save records keep their members in declaration order, as written by the game.
using Json = nlohmann::ordered_json;

/// How a reader treats the members of a record.
enum class ReadMode {
    Plain,               // present members are assigned, except numbers equal to 0 and false booleans
    DefaultsPopulating,  // present members are assigned; absent ones take their type's zero value
    AssignAll,           // present members are assigned, nulls and zero values included
};

struct WriteContext {
    bool includeIgnored = false;
    std::unordered_set<const void*> writing;  // objects being written, to skip reference loops
};

struct ReadContext {
    ReadMode mode = ReadMode::Plain;
    bool includeIgnored = false;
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

[[noreturn]] inline void TypeError(const Json& json, const char* expected) {
    throw std::invalid_argument(std::string("expected ") + expected + ", found " + json.dump());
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

template <typename T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static Json Write(T v, WriteContext&) { return v; }
    static void Read(const Json& j, T& v, ReadContext&) {
        if (j.is_number_integer()) {
            if (j.is_number_unsigned()) {
                auto u = j.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) TypeError(j, "a smaller integer");
                v = static_cast<T>(u);
                return;
            }
            auto s = j.get<std::int64_t>();
            if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                TypeError(j, "an integer in range");
            v = static_cast<T>(s);
            return;
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d > static_cast<double>(std::numeric_limits<T>::max()))
                TypeError(j, "an integer");
            v = static_cast<T>(d);
            return;
        }
        TypeError(j, "an integer");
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
        v = static_cast<float>(j.get<double>());
    }
};

template <>
struct Codec<double> {
    static Json Write(double v, WriteContext&) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
    static void Read(const Json& j, double& v, ReadContext&) {
        if (!j.is_number()) TypeError(j, "a number");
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
            v = EnumFromName<E>(j.get_ref<const std::string&>());
            return;
        }
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<std::int64_t>());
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
        for (const auto& item : j) {
            T value{};
            if (!item.is_null()) ReadValue(item, value, context);
            list.push_back(std::move(value));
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
            T value{};
            if (!it.value().is_null()) ReadValue(it.value(), value, context);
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
                ReadValue(*it, record.*(m.pointer), context);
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
        if (context.writing.count(identity)) return Omitted();
        context.writing.insert(identity);
        Json out = Json::object();
        std::type_index dynamicType = typeid(*p);
        if (dynamicType != std::type_index(typeid(T))) {
            const RecordType<T>& type = RecordTypes::ForObject<T>(dynamicType);
            out["$type"] = std::string(type.name);
            type.write(*p, out, context);
        } else {
            WriteMembers(*p, out, context);
        }
        context.writing.erase(identity);
        return out;
    }
    static void Read(const Json& j, std::shared_ptr<T>& p, ReadContext& context) {
        if (!j.is_object()) TypeError(j, "an object");
        auto typeName = j.find("$type");
        if (typeName != j.end()) {
            if (!typeName->is_string()) TypeError(*typeName, "a class name");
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
