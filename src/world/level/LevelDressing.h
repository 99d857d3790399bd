#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

class Collider;
class Material;

// The level-of-detail renderers take the object's own material.
class CopyMaterialToLods : public Behaviour {
public:
    void Awake() override;
};

// Deactivates (or, enabling, activates) its listed objects and its direct children, once.
class DisableChildrenOnAwake : public Behaviour {
public:
    std::vector<Ref<GameObject>> additionalObjects;
    bool initialized = false;
    void Awake() override { DisableObjects(); }
    void DisableObjects();
};

class EnableChildrenOnAwake : public Behaviour {
public:
    std::vector<Ref<GameObject>> additionalObjects;
    bool initialized = false;
    void Awake() override { EnableObjects(); }
    void EnableObjects();
};

// Keeps one of its objects, drawn at random, and destroys the others.
class RandomActivate : public Behaviour {
public:
    std::vector<Ref<GameObject>> gos;
    bool initialized = false;
    void Awake() override { ActivateObjects(); }
    void ActivateObjects();
};

// Keeps one of its active children, drawn at random, and destroys the other active ones.
class RandomActivateChild : public Behaviour {
public:
    bool initialized = false;
    void Awake() override { ActivateObjects(); }
    void ActivateObjects();
};

// One random child, and one random material on the renderers whose material's name starts with the filter.
class RandomChildAndMaterial : public Behaviour {
public:
    std::vector<Ref<GameObject>> activableChildren;
    std::vector<std::shared_ptr<const Material>> materials;
    std::string materialNameFilter;
    bool resetPositionX = false;
    bool initialized = false;
    void Awake() override { ActivateObjects(); }
    void ActivateObjects();
    void ActivateRandomChild();
    void ApplyRandomMaterial();
};

// A random material for its own renderer, kept from one appearance to the next by its name.
class RandomMaterial : public Behaviour {
public:
    std::vector<std::shared_ptr<const Material>> materials;
    std::string materialNameFilter;
    /// Draws a material (always, so that seeded runs repeat), then keeps currentMaterial's when the array has
    /// it; currentMaterial becomes the chosen one's name.
    void ApplyRandomMaterial(std::string& currentMaterial);
};

// Shows or hides its objects by the active quest's and task's numbers.
class SetActiveDependingOnQuest : public Behaviour {
public:
    bool ActivateObjects = false;
    std::vector<Ref<GameObject>> additionalObjects;
    int QuestIdBiggerThan = 0;
    int TaskIdBiggerOrEqual = 0;
    void CheckActivation();
};

// Turns about its own axes by random angles on its first frame.
class RandomRotate : public Behaviour {
public:
    float RotationMaxX = 0, RotationMaxY = 360, RotationMaxZ = 0;
    void Start() override;
};

// Spins at fixed speeds from the rotation it was created with.
class RotateThisStandalone : public Behaviour {
public:
    float rotationSpeedX = 0, rotationSpeedY = 0, rotationSpeedZ = 0;
    Quaternion originalRotation;
    Quaternion originalLocalRotation;
    Vector3 rotateDelta;
    void Awake() override;
    void Update() override;
};

// Keeps a fixed world rotation whatever the parent does.
class FixRotation : public Behaviour {
public:
    Vector3 FixedWorldRotation;
    void Update() override;
};

// While the hero is inside, the scene's bloom takes this region's values.
class BloomRegion : public Behaviour {
public:
    float Threshold = 0;
    float Intensity = 0;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kvl
