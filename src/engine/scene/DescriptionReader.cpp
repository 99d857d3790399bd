/*
 * Turns JSON values into vectors and colours, and records which keys of a node have been read. Bad
 * input ends in an exception without a JSON path, which the caller adds. The keyed helpers of the
 * header report to Take, which notes the key in the innermost Tracking scope, and Untaken then
 * lists what is left over. Scopes are linked through previous_ and one static pointer, so they
 * must end in the reverse order of their creation.
 */
#include "engine/scene/DescriptionReader.h"

namespace kvl::description {

namespace {

// The innermost tracking scope; loads run on the game's one thread.
Tracking*& current() {
    static Tracking* scope = nullptr;
    return scope;
}

float Number(const nlohmann::json& node, const char* what) {
    if (!node.is_number()) throw std::invalid_argument(std::string(what) + " must be numbers");
    return node.get<float>();
}

}  // namespace

Vector2 ReadVector2(const nlohmann::json& node) {
    // The exact size is part of the test: [1, 2, 3], or an object with a stray key beside x and y,
    // falls through to the throw instead of losing a value silently.
    if (node.is_array() && node.size() == 2) return Vector2(Number(node[0], "a vector"), Number(node[1], "a vector"));
    if (node.is_object() && node.contains("x") && node.contains("y") && node.size() == 2)
        return Vector2(Number(node["x"], "a vector"), Number(node["y"], "a vector"));
    throw std::invalid_argument("a vector of two must read [x, y]");
}

Vector3 ReadVector3(const nlohmann::json& node) {
    if (node.is_array() && node.size() == 3)
        return Vector3(Number(node[0], "a vector"), Number(node[1], "a vector"), Number(node[2], "a vector"));
    if (node.is_object() && node.contains("x") && node.contains("y") && node.contains("z") && node.size() == 3)
        return Vector3(Number(node["x"], "a vector"), Number(node["y"], "a vector"), Number(node["z"], "a vector"));
    throw std::invalid_argument("a vector must read [x, y, z]");
}

Color ReadColor(const nlohmann::json& node) {
    if (node.is_array()) {
        if (node.size() < 3 || node.size() > 4) throw std::invalid_argument("a colour has 3 or 4 components");
        // Alpha falls back to 1, so [1, 0, 0] reads the same as [1, 0, 0, 1].
        return Color(Number(node[0], "a colour's components"), Number(node[1], "a colour's components"),
                     Number(node[2], "a colour's components"),
                     node.size() == 4 ? Number(node[3], "a colour's components") : 1.0f);
    }
    if (node.is_string()) {
        Color color;
        if (!Color::FromHtml(node.get<std::string>(), color))
            throw std::invalid_argument("not a colour: " + node.get<std::string>());
        return color;
    }
    if (!node.is_object()) throw std::invalid_argument("a colour must read [r, g, b, a]");
    return Color(Number(node.at("r"), "a colour's components"), Number(node.at("g"), "a colour's components"),
                 Number(node.at("b"), "a colour's components"),
                 node.contains("a") ? Number(node.at("a"), "a colour's components") : 1.0f);
}

void Take(const nlohmann::json& node, std::string_view key) {
    // Nodes are matched by address, not content: a read from a nested node or from a copy of the
    // tracked one is not noted. Without a live scope this does nothing.
    if (Tracking* scope = current(); scope && scope->node_ == &node) scope->taken_.emplace(key);
}

Tracking::Tracking(const nlohmann::json& node) : node_(&node), previous_(current()) { current() = this; }

Tracking::~Tracking() { current() = previous_; }

std::vector<std::string> Tracking::Untaken() const {
    std::vector<std::string> keys;
    // items() on an array would yield its indices as keys, so anything but an object reports none.
    if (!node_->is_object()) return keys;
    for (const auto& [key, value] : node_->items())
        if (!taken_.contains(key)) keys.push_back(key);
    return keys;
}

}  // namespace kvl::description
