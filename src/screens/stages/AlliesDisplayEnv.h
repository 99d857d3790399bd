#pragma once

#include <memory>
#include <vector>

#include "characters/looks/AllyDisplayController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class Ally;
class AudioSource;
class Camera;
class GameObject;
class Light;
class Transform;

// The 3D stage of the hero's hired allies side by side, each at its slot's place, with a selection outline,
// spawn effects and a level-up effect per slot.
class AlliesDisplayEnv : public Behaviour {
public:
    Ref<GameObject> alliesContainer;
    /// One display model per ally slot; the layout supplies a placeholder per slot whose pose the models take.
    std::vector<Ref<AllyDisplayController>> controllers;
    Ref<Transform> phoneHolder;
    Ref<Transform> tabletHolder;
    std::vector<Ref<GameObject>> spawnParticles;
    Ref<AudioSource> spawnSfx;
    std::vector<Ref<GameObject>> levelUpParticles;
    Ref<AudioSource> levelUpSfx;
    Ref<Camera> mainCamera;
    Ref<GameObject> controllerPrefab;
    Ref<Light> heroLight;
    bool IsInitialized = false;

    void Start() override;
    /// Shows the allies at their slots (none or an empty list hides the container).
    void SetAllies(const std::vector<std::shared_ptr<Ally>>* allies, bool playSpawnParticles);
    /// Outlines the model of the slot, or not.
    void SetAllySelected(int slotIdx, bool selected);
    /// Re-creates the equipment visuals of the ally's model.
    void ReloadWeapon(const std::shared_ptr<Ally>& ally);
    /// The level-up effect on the ally's slot, its sound and the model's taunt.
    void PlayLevelUp(const std::shared_ptr<Ally>& ally);

private:
    bool InControllers(int slotIdx) const { return slotIdx >= 0 && slotIdx < static_cast<int>(controllers.size()); }
};

}  // namespace kvl
