/*
 * Creates level objects and HUD panels from resource templates. Plain objects are loaded,
 * instantiated under the given parent and, when made by folder and name, renamed after their
 * template. Panels take a longer path: an overlay canvas is made first, and the panel then goes
 * into its "SafeArea" child. Null passes up through each step, so callers need a single check on
 * the final result.
 */
#include "world/LevelPrefabs.h"

#include <string>

#include "core/LogHelper.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace kvl {

namespace {

// Returns null without touching the scene if the template does not load. The name is chosen
// separately from the path, since the path also carries the folder.
GameObject* InstantiateNamed(std::string_view path, std::string_view name, Transform* parent) {
    GameObject* original = Resources::Load(path);
    if (!original) return nullptr;
    GameObject& copy = Instantiate(*original, parent);
    copy.set_name(std::string(name));
    return &copy;
}

// A new overlay canvas under the parent, set up as the HUD tables ask.
GameObject* CreateOverlayCanvas(Transform* parent, int sortOrder, std::string_view canvasName, bool disableRaycaster) {
    GameObject* canvas = InstantiateNamed("GameScene/UI/CanvasOverlay", "CanvasOverlay", parent);
    if (!canvas) return nullptr;
    // An empty name keeps "CanvasOverlay".
    if (!canvasName.empty()) canvas->set_name(std::string(canvasName));
    // A sort order of 0 or below means "keep the template's own order"; it is not written to the
    // canvas.
    if (Canvas* c = canvas->GetComponent<Canvas>(); c && sortOrder > 0) c->set_sortingOrder(sortOrder);
    if (disableRaycaster)
        if (auto* raycaster = canvas->GetComponent<GraphicRaycaster>()) raycaster->set_enabled(false);
    return canvas;
}

}  // namespace

GameObject* LevelPrefabs::CreateInstance(std::string_view folder, std::string_view templateName, Transform* parent) {
    // Folder "Props" and template "Crate" load "Props/Crate" and give an object named "Crate".
    return InstantiateNamed(std::string(folder) + "/" + std::string(templateName), templateName, parent);
}

GameObject* LevelPrefabs::CreateInstance(std::string_view resourcePath, Transform* parent) {
    GameObject* original = Resources::Load(resourcePath);
    // Unlike the folder variant, this one does not rename the copy.
    return original ? &Instantiate(*original, parent) : nullptr;
}

GameObject* LevelPrefabs::CreateUIObject(std::string_view folder, std::string_view templateName, Transform* parent,
                                         int sortOrder, std::string_view canvasName, bool disableRaycaster) {
    GameObject* canvas = CreateOverlayCanvas(parent, sortOrder, canvasName, disableRaycaster);
    if (!canvas) return nullptr;
    // The panel must sit inside this child, so a canvas template without it cannot hold a panel.
    Transform* safeArea = canvas->transform().Find("SafeArea");
    if (!safeArea) {
        LogHelper::LogDebugError("The overlay canvas has no SafeArea: " + canvas->name());
        return nullptr;
    }
    return InstantiateNamed(std::string(folder) + "/" + std::string(templateName), templateName, safeArea);
}

// The folder argument is ignored: the canvas template's path is fixed. The raycaster stays as the
// template has it.
Transform* LevelPrefabs::CreateCanvas(std::string_view, std::string_view canvasName, Transform* parent, int sortOrder) {
    GameObject* canvas = CreateOverlayCanvas(parent, sortOrder, canvasName, false);
    return canvas ? canvas->transform().Find("SafeArea") : nullptr;
}

void LevelPrefabs::PreLoadSpellsEffects() {}

}  // namespace kvl
