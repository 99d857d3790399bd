#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace kvl {

// The resource-layout factory of a level: objects from templates by folder and name, and HUD panels each on
// an overlay canvas of its own.
class LevelPrefabs {
public:
    /// A new instance of the template folder + "/" + name under the parent, named after the template; null
    /// (with the loader's logged error) when there is no such template.
    static GameObject* CreateInstance(std::string_view folder, std::string_view templateName, Transform* parent);
    /// The first T in such an instance, or null.
    template <typename T>
    static T* CreateInstance(std::string_view folder, std::string_view templateName, Transform* parent) {
        GameObject* made = CreateInstance(folder, templateName, parent);
        return made ? made->GetComponentInChildren<T>(true) : nullptr;
    }
    /// A new instance of the resource at the path under the parent.
    static GameObject* CreateInstance(std::string_view resourcePath, Transform* parent);

    /// A new overlay canvas "GameScene/UI/CanvasOverlay" under the parent (sort order set when above 0, named
    /// when a name is given, its raycaster disabled when asked) with the template of the folder named after
    /// T (or the template name) placed in its child "SafeArea"; the T in it, or null.
    template <typename T>
    static T* CreateUIInstance(std::string_view folder, Transform* parent, int sortOrder, std::string_view canvasName,
                               bool disableRaycaster) {
        return CreateUIInstance<T>(folder, ComponentRegistry::NameOf(typeid(T)), parent, sortOrder, canvasName,
                                   disableRaycaster);
    }
    template <typename T>
    static T* CreateUIInstance(std::string_view folder, std::string_view templateName, Transform* parent, int sortOrder,
                               std::string_view canvasName, bool disableRaycaster) {
        GameObject* made = CreateUIObject(folder, templateName, parent, sortOrder, canvasName, disableRaycaster);
        return made ? made->GetComponentInChildren<T>(true) : nullptr;
    }
    /// The "SafeArea" of a new overlay canvas with that name and sort order under the parent, or null.
    static Transform* CreateCanvas(std::string_view folder, std::string_view canvasName, Transform* parent,
                                   int sortOrder);
    /// Loads the spell-effect templates before they are needed.
    static void PreLoadSpellsEffects();

private:
    static GameObject* CreateUIObject(std::string_view folder, std::string_view templateName, Transform* parent,
                                      int sortOrder, std::string_view canvasName, bool disableRaycaster);
};

}  // namespace kvl
