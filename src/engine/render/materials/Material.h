#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

namespace kvl {

class Shader;
class Texture2D;

// How a surface looks: a shader and named properties ("_Color", "_TintColor", "_DissolvePower", "_Blend").
// Nothing is drawn headless; the values are what the game's effects change and its tests read. A material
// loaded by path is shared; a renderer's own copy is made on first access to its material.
// Described as {"kind": "Material", "shader": "Mobile/Diffuse", "color": [r, g, b, a], "floats": {...},
// "colors": {...}, "textures": {"_MainTex": "<texture path>"}}.
class Material : public Asset {
public:
    static constexpr const char* Kind = "Material";

    /// A material of a shader (may be null), named "New Material".
    explicit Material(const Shader* shader = nullptr);
    /// A copy of another material's shader and properties, under the same name.
    Material(const Material& other) = default;

    /// Builds a material from its description; throws on bad input.
    static std::shared_ptr<Material> FromDescription(const nlohmann::json& node);

    /// The material's name: the one given, else the last segment of its path.
    std::string name() const { return name_.empty() ? Asset::name() : name_; }
    /// Renames the material.
    void set_name(std::string name) { name_ = std::move(name); }
    /// The shader, or null.
    const Shader* shader() const { return shader_; }
    /// Sets the shader.
    void set_shader(const Shader* shader) { shader_ = shader; }

    /// The main colour ("_Color"; white when unset).
    Color color() const;
    /// Sets the main colour.
    void set_color(const Color& value) { SetColor("_Color", value); }
    /// The main texture ("_MainTex"), or null.
    std::shared_ptr<const Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    /// Sets the main texture.
    void set_mainTexture(std::shared_ptr<const Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// A colour property (clear black when unset).
    Color GetColor(std::string_view property) const;
    /// Sets a colour property.
    void SetColor(std::string_view property, const Color& value);
    /// A number property (0 when unset).
    float GetFloat(std::string_view property) const;
    /// Sets a number property.
    void SetFloat(std::string_view property, float value);
    /// A texture property, or null.
    std::shared_ptr<const Texture2D> GetTexture(std::string_view property) const;
    /// Sets a texture property.
    void SetTexture(std::string_view property, std::shared_ptr<const Texture2D> texture);
    /// Whether the material has a property of that name.
    bool HasProperty(std::string_view property) const;
    /// Copies every property of another material (keeping this one's shader and name).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    std::string name_;
    const Shader* shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures_;
};

}  // namespace kvl
