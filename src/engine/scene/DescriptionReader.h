#pragma once

#include <concepts>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kvl {

// A description that can't be loaded, with the JSON path of the value at fault
// ("objects[0].children[3].components[1].fields.DialogueNpcs[2]").
class DescriptionError : public std::runtime_error {
public:
    DescriptionError(std::string path, const std::string& message)
        : std::runtime_error(path.empty() ? message : path + ": " + message), path_(std::move(path)) {}
    /// Where in the description the fault lies.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The one reader of described values: vectors, colours and enumerations by member name, for scene and
// template descriptions and the typed assets alike. Keyed reads note the key they took, so that the loader
// can refuse the keys a component's reader did not take (see DescriptionReader::Tracking).
namespace description {

/// [x, y] or {"x", "y"}; throws std::invalid_argument on anything else.
Vector2 ReadVector2(const nlohmann::json& node);
/// [x, y, z] or {"x", "y", "z"}; throws std::invalid_argument on anything else.
Vector3 ReadVector3(const nlohmann::json& node);
/// [r, g, b], [r, g, b, a], {"r", "g", "b", "a"} or "#RRGGBB(AA)"; throws std::invalid_argument on anything else.
Color ReadColor(const nlohmann::json& node);

/// Notes that a reader took the key of the node (see Tracking).
void Take(const nlohmann::json& node, std::string_view key);

/// Whether the node has the key (and notes it as taken).
inline bool Has(const nlohmann::json& node, std::string_view key) {
    Take(node, key);
    return node.is_object() && node.contains(key);
}
/// node.find(key), noting the key as taken.
inline nlohmann::json::const_iterator Find(const nlohmann::json& node, std::string_view key) {
    Take(node, key);
    return node.find(key);
}
/// node.at(key), noting the key as taken.
inline const nlohmann::json& At(const nlohmann::json& node, std::string_view key) {
    Take(node, key);
    return node.at(key);
}
/// node.value(key, fallback), noting the key as taken.
template <typename T>
T Value(const nlohmann::json& node, std::string_view key, const T& fallback) {
    Take(node, key);
    auto it = node.find(key);
    return it == node.end() ? fallback : it->get<T>();
}
/// node.value(key, fallback) for a text fallback.
inline std::string Value(const nlohmann::json& node, std::string_view key, const char* fallback) {
    return Value<std::string>(node, key, std::string(fallback));
}

/// Reads the value under a key into out (unchanged when the key is absent); returns whether it was there.
/// Vectors and colours read as above, everything else as its JSON type; throws on a bad value.
template <typename T>
bool Read(const nlohmann::json& node, std::string_view key, T& out) {
    auto it = Find(node, key);
    if (it == node.end()) return false;
    if constexpr (std::same_as<T, Vector3>)
        out = ReadVector3(*it);
    else if constexpr (std::same_as<T, Vector2>)
        out = ReadVector2(*it);
    else if constexpr (std::same_as<T, Color>)
        out = ReadColor(*it);
    else
        out = it->get<T>();
    return true;
}

// The member name of one entry of a name table: {value, name} records or {name, value} pairs.
template <typename Entry>
std::string_view EntryName(const Entry& entry) {
    if constexpr (requires { entry.name; })
        return entry.name;
    else
        return entry.first;
}
template <typename Entry>
auto EntryValue(const Entry& entry) {
    if constexpr (requires { entry.value; })
        return entry.value;
    else
        return entry.second;
}

/// The member of an enumeration named by a string node, from its name table; an unknown name throws
/// std::invalid_argument listing none of the table (tables can be long) but naming the text.
template <typename E, typename Table>
E ReadEnum(const nlohmann::json& node, const Table& table) {
    if (!node.is_string()) throw std::invalid_argument("an enumeration member must be given by name");
    const std::string& name = node.get_ref<const std::string&>();
    for (const auto& entry : table)
        if (EntryName(entry) == name) return static_cast<E>(EntryValue(entry));
    throw std::invalid_argument("'" + name + "' is no member of the enumeration");
}
/// Reads an enumeration member by name under a key (unchanged when absent); returns whether it was there.
template <typename E, typename Table>
bool ReadEnum(const nlohmann::json& node, std::string_view key, const Table& table, E& out) {
    auto it = Find(node, key);
    if (it == node.end()) return false;
    out = ReadEnum<E>(*it, table);
    return true;
}
template <typename E>
bool ReadEnum(const nlohmann::json& node, std::string_view key, std::initializer_list<std::pair<const char*, E>> table,
              E& out) {
    return ReadEnum<E, std::initializer_list<std::pair<const char*, E>>>(node, key, table, out);
}

// While alive, collects the keys that readers take from one node. The loader wraps each component's reader
// in one and refuses the node's other keys as unknown fields. Scopes nest: an inner one hides the outer.
class Tracking {
public:
    explicit Tracking(const nlohmann::json& node);
    ~Tracking();
    Tracking(const Tracking&) = delete;
    Tracking& operator=(const Tracking&) = delete;

    /// The node's keys that no reader took, in the node's order.
    std::vector<std::string> Untaken() const;

private:
    friend void Take(const nlohmann::json& node, std::string_view key);
    const nlohmann::json* node_;
    std::set<std::string, std::less<>> taken_;
    Tracking* previous_;
};

}  // namespace description
}  // namespace kvl
