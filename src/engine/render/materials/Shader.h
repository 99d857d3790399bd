#pragma once

#include <string>
#include <string_view>

namespace kvl {

// A shader by name. Nothing is drawn headless; the name is what the game's rules compare and swap
// (diffuse materials become dissolving ones). Find knows the shaders the game ships with and those added
// with Register.
class Shader {
public:
    /// The shader of that name, or null when the game ships none by that name.
    static const Shader* Find(std::string_view name);
    /// Adds a shader name to the known ones (content with a shader of its own); returns it.
    static const Shader* Register(std::string name);

    /// The shader's name ("Mobile/Diffuse").
    const std::string& name() const { return name_; }

    explicit Shader(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace kvl
