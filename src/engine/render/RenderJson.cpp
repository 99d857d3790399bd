/*
 * Reads colours and vectors out of JSON nodes, picking the form by the node's kind and throwing
 * when it does not fit.
 */
#include "engine/render/RenderJson.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kvl {

Color ReadColor(const nlohmann::json& node) {
    if (node.is_array()) {
        // The size is checked first because operator[] on a const array does no bounds check.
        if (node.size() < 3 || node.size() > 4) throw std::invalid_argument("a colour has 3 or 4 components");
        return Color(node[0].get<float>(), node[1].get<float>(), node[2].get<float>(),
                     node.size() == 4 ? node[3].get<float>() : 1.0f);
    }
    if (node.is_string()) {
        Color color;
        if (!Color::FromHtml(node.get<std::string>(), color))
            throw std::invalid_argument("not a colour: " + node.get<std::string>());
        return color;
    }
    return Color(node.at("r").get<float>(), node.at("g").get<float>(), node.at("b").get<float>(),
                 node.value("a", 1.0f));
}

Vector3 ReadVector3(const nlohmann::json& node) {
    // at() throws on a short array, while elements past the third are ignored: [1, 2, 3, 4] gives
    // (1, 2, 3).
    if (node.is_array()) return Vector3(node.at(0).get<float>(), node.at(1).get<float>(), node.at(2).get<float>());
    return Vector3(node.at("x").get<float>(), node.at("y").get<float>(), node.at("z").get<float>());
}

}  // namespace kvl
