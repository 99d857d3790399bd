/*
 * Builds materials from their descriptions and keeps their properties in three maps by name:
 * colours, numbers and textures. FromDescription fills these through the same setters that callers
 * use at run time. Reading an unset property gives a default and adds no entry.
 */
#include "engine/render/materials/Material.h"

#include <nlohmann/json.hpp>

#include "engine/render/materials/Shader.h"
#include "engine/render/materials/Texture2D.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/AssetKinds.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"

namespace kvl {

KVL2_ASSET_KIND(Material, Material::FromDescription)

Material::Material(const Shader* shader) : name_("New Material"), shader_(shader) {}

std::shared_ptr<Material> Material::FromDescription(const nlohmann::json& node) {
    auto material = std::make_shared<Material>();
    material->name_.clear();  // named after its path
    if (auto it = node.find("shader"); it != node.end()) {
        const std::string shader = it->get<std::string>();
        // An unknown shader is not fatal: the material stays usable with a null shader and a
        // warning is logged. A value that is not a string does throw.
        material->shader_ = Shader::Find(shader);
        if (!material->shader_) Debug::LogWarning("Material: unknown shader '" + shader + "'");
    }
    // Stored under "_Color" before the "colors" map is read, so a "_Color" entry there wins over
    // this one.
    if (auto it = node.find("color"); it != node.end()) material->set_color(description::ReadColor(*it));
    if (auto it = node.find("floats"); it != node.end())
        for (auto& [key, value] : it->items()) material->SetFloat(key, value.get<float>());
    if (auto it = node.find("colors"); it != node.end())
        for (auto& [key, value] : it->items()) material->SetColor(key, description::ReadColor(value));
    if (auto it = node.find("textures"); it != node.end()) {
        for (auto& [key, value] : it->items()) {
            const std::string path = value.get<std::string>();
            auto texture = Resources::Load<Texture2D>(path);
            if (!texture) Debug::LogWarning("Material: no texture at '" + path + "'");
            // A texture that failed to load is still stored, as null: GetTexture returns null for
            // it, but HasProperty answers true.
            material->SetTexture(key, std::move(texture));
        }
    }
    return material;
}

// White here, while GetColor("_Color") gives clear black for the same unset property.
Color Material::color() const {
    auto it = colors_.find("_Color");
    return it == colors_.end() ? Color(1, 1, 1, 1) : it->second;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
}

void Material::SetColor(std::string_view property, const Color& value) { colors_[std::string(property)] = value; }

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

std::shared_ptr<const Texture2D> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture) {
    textures_[std::string(property)] = std::move(texture);
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

// The maps are replaced, not merged, so properties that only this material had are gone. Textures
// are shared with the other material, not duplicated.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    colors_ = other.colors_;
    floats_ = other.floats_;
    textures_ = other.textures_;
}

}  // namespace kvl
