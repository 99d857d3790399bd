#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "rules/cards/GameCardEquipment.h"

namespace kvl {

class AudioSource;
class Camera;
class GameObject;
class Light;
class Transform;

// The preview stage of one equipment card: the weapon, shield or accessory model, or an armour piece cut out
// of a hidden hero model, turned by its category and framed by the stage camera. Every number is set on the
// stage in the screen layout.
class EquipmentDisplayEnv : public Behaviour {
public:
    /// Placed at a holder; its local position and rotation are reset per item.
    Ref<Transform> weaponContainer;
    /// Carries the item's orientation; the model is made under it.
    Ref<Transform> weaponInstanceContainer;
    Ref<Camera> camera;
    std::shared_ptr<GameCardEquipment> Equipment;
    Ref<GameObject> EquipmentGO;
    Ref<Transform> phoneHolder;
    Ref<Transform> tabletHolder;
    Ref<GameObject> spawnParticles;
    Ref<GameObject> upgradeParticles;
    Ref<AudioSource> spawnSfx;
    Ref<AudioSource> upgradeSfx;
    /// Share of the camera's vertical view the item may fill, per screen shape (0 counts as 1).
    float UsableVerticalFactorDef = 0;
    float UsableVerticalFactor18_9 = 0;
    float UsableVerticalFactor4_3 = 0;
    /// Multiplier of the computed distance (0 counts as 1).
    float CameraDistance = 0;
    Vector3 CameraOffset = Vector3::zero;
    /// Smallest size used for framing.
    float MinObjectSize = 0;
    Vector3 WeaponRotationWeapons = Vector3::zero;
    Vector3 WeaponRotationRanged = Vector3::zero;
    Vector3 WeaponRotationArmors = Vector3::zero;
    Vector3 WeaponRotationGloves = Vector3::zero;
    Vector3 WeaponRotationBack = Vector3::zero;
    Vector3 WeaponRotationBelt = Vector3::zero;
    Vector3 WeaponRotationAccessories = Vector3::zero;
    Vector3 WeaponOffsetAccessories = Vector3::zero;
    /// Path of the full hero model that lends its meshes to armour previews.
    std::string PlayerHeroPrefab = "Characters/Fantasy/_PlayerHero/PlayerHero";
    Ref<Light> equipLight;
    bool IsInitialized = false;
    int TestEquipment = 0;
    /// The hidden hero instance, made on first need.
    Ref<GameObject> playerHero;

    void Start() override;
    /// Shows the card (null clears); the upgrade effect wins over the spawn effect.
    void SetEquipment(std::shared_ptr<GameCardEquipment> card, bool playSpawnParticles, bool playUpgradeParticles);
    /// The armour piece of the card built from the hidden hero's meshes, or null.
    GameObject* GetEquipmentInstance();
    /// A static copy of the hidden hero's part under the parent, or null.
    GameObject* CreateEquipmentMesh(const std::string& partName, Transform& parent, bool isChildMesh, Vector3 position,
                                    Vector3 rotation, float scale);
    /// The number written in the two characters just before the path's last "_", or -1 without them.
    static int GetPrefabIndex(std::string_view path);
    /// The camera distance that fits an item of the size into the share of a vertical field of view; 0 or
    /// less for a field of view that cannot frame.
    static float FramingDistance(float size, float fieldOfView, float factor, float cameraDistance);

private:
    void Frame(GameObject& model);
    // Where the placement put the container: the per-item resets return it there, not to the holder's origin,
    // so that the first item does not undo the anchor.
    Vector3 home_ = Vector3::zero;
};

}  // namespace kvl
