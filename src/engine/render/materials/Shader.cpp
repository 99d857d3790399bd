/*
 * Keeps one table of shaders by name, shared by the whole process, from which Find and Register
 * hand out plain pointers. Each name has a single Shader object that is neither replaced nor
 * removed, so callers may hold the pointer and compare shaders by address.
 */
#include "engine/render/materials/Shader.h"

#include <map>
#include <memory>

namespace kvl {

namespace {

// The shaders the game's materials name. Kept for the whole run: materials point at them.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& known() {
    // Filled once, on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders = [] {
        std::map<std::string, std::unique_ptr<Shader>, std::less<>> m;
        for (const char* name : {"Standard",
                                 "Mobile/Diffuse",
                                 "Mobile/Bumped Diffuse",
                                 "Mobile/Bumped Specular",
                                 "Mobile/DiffuseColor",
                                 "Mobile/BumpedDiffuseColor",
                                 "Mobile/BumpedSpecularColor",
                                 "Mobile/Dissolve",
                                 "Mobile/Particles/Additive",
                                 "Mobile/Particles/Alpha Blended",
                                 "Legacy Shaders/Transparent/Cutout/Bumped Diffuse",
                                 "Legacy Shaders/Transparent/Cutout/Diffuse",
                                 "Legacy Shaders/Diffuse",
                                 "Unlit/Color",
                                 "Unlit/Texture",
                                 "Unlit/Transparent",
                                 "Particles/Standard Unlit",
                                 "Particles/Additive",
                                 "Sprites/Default",
                                 "UI/Default",
                                 "Skybox/Procedural",
                                 "Toon/Basic",
                                 "Toon/Lit",
                                 "Hidden/Outline"})
            m.emplace(name, std::make_unique<Shader>(name));
        return m;
    }();
    return shaders;
}

}  // namespace

// Only looks up: an unknown name gives null and is not added. The search takes the string_view as
// it is, without building a string.
const Shader* Shader::Find(std::string_view name) {
    auto it = known().find(name);
    return it == known().end() ? nullptr : it->second.get();
}

const Shader* Shader::Register(std::string name) {
    auto& shaders = known();
    auto it = shaders.find(name);
    // Registering a known name returns the existing shader, so pointers handed out earlier remain
    // the only ones for that name.
    if (it != shaders.end()) return it->second.get();
    auto shader = std::make_unique<Shader>(name);
    // Taken before the unique_ptr is moved into the map; the Shader itself stays at the same
    // address.
    const Shader* result = shader.get();
    shaders.emplace(std::move(name), std::move(shader));
    return result;
}

}  // namespace kvl
