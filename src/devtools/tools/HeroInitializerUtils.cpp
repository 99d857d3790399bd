#include "devtools/tools/HeroInitializerUtils.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"

namespace kvl {

namespace {
constexpr const char* ModelPath = "Model/";
constexpr const char* EquipmentPath = "Model/Equipment";
constexpr const char* FemaleMark = "(f)";
}  // namespace

void HeroInitializerUtils::MountEquipments(GameObject& controller, GameObject& container) {
    Transform* equipment = controller.transform().Find(EquipmentPath);
    if (!equipment) {
        Debug::LogError("HeroInitializerUtils: " + controller.name() + " has no " + EquipmentPath);
        return;
    }
    // Listed first: mounting moves the children out of the container.
    std::vector<GameObject*> children;
    for (int i = 0; i < container.transform().childCount(); ++i)
        children.push_back(&container.transform().GetChild(i).gameObject());

    for (GameObject* child : children) {
        const std::string name = child->name();
        Transform* part = controller.transform().Find(ModelPath + name);
        if (!part) {
            Debug::Log("BODY PART NOT FOUND: " + name);
            continue;
        }
        auto* partRenderer = part->gameObject().GetComponent<SkinnedMeshRenderer>();
        if (!partRenderer) {
            Debug::Log("SKINNED RENDERER NOT FOUND: " + name);
            continue;
        }
        child->transform().SetParent(equipment);
        child->transform().set_position(Vector3::zero);
        child->transform().set_localPosition(Vector3::zero);
        child->transform().set_localRotation(Quaternion::identity);
        child->set_layer(equipment->gameObject().layer());

        const auto renderers = child->GetComponentsInChildren<SkinnedMeshRenderer>();
        if (renderers.empty()) throw std::runtime_error("No SkinnedMeshRenderer in equipment");
        for (SkinnedMeshRenderer* renderer : renderers) {
            if (!renderer->bones.empty() && renderer->bones.front()) continue;
            renderer->bones = partRenderer->bones;
            renderer->rootBone = partRenderer->rootBone;
        }
        if (name != "head") part->gameObject().SetActive(false);
    }
}

void HeroInitializerUtils::DisableParts(GameObject& controller, bool isFemale, const std::string& disabledParts) {
    std::stringstream list(disabledParts);
    std::string entry;
    while (std::getline(list, entry, ',')) {
        if (entry.empty()) continue;
        if (const auto mark = entry.find(FemaleMark); mark != std::string::npos) {
            if (!isFemale) continue;
            entry.erase(mark, std::char_traits<char>::length(FemaleMark));
        }
        if (Transform* part = controller.transform().Find(ModelPath + entry)) part->gameObject().SetActive(false);
    }
}

void HeroInitializerUtils::RemoveCurrentEquipments(GameObject& controller) {
    Transform* equipment = controller.transform().Find(EquipmentPath);
    if (!equipment) return;
    for (int i = 0; i < equipment->childCount(); ++i) Destroy(equipment->GetChild(i).gameObject());
}

void HeroInitializerUtils::EnableAllParts(GameObject& controller) {
    Transform* model = controller.transform().Find("Model");
    if (!model) return;
    for (int i = 0; i < model->childCount(); ++i) model->GetChild(i).gameObject().SetActive(true);
}

}  // namespace kvl
