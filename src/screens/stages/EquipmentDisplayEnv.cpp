/*
 * Shows one equipment card as a 3D model with its orientation, effect and camera distance.
 * SetEquipment drives the work: it drops the previous model, instantiates a prefab or has
 * GetEquipmentInstance build the piece from a hidden hero, then turns the model and calls Frame.
 * Start must run first, because it records in home_ the container position that SetEquipment goes
 * back to. The hidden hero is created once and kept for later cards.
 */
#include "screens/stages/EquipmentDisplayEnv.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <stdexcept>

#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Light.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "rules/characters/Hero.h"
#include "screens/stages/DisplayEnvPlacement.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(EquipmentDisplayEnv);

// Equipment, EquipmentGO, playerHero and home_ are not listed: they are state that the methods
// fill while the stage runs.
KVL2_DESCRIBED_FIELDS(EquipmentDisplayEnv, fields) {
    using E = EquipmentDisplayEnv;
    fields.Field("weaponContainer", &E::weaponContainer)
        .Field("weaponInstanceContainer", &E::weaponInstanceContainer)
        .Field("camera", &E::camera)
        .Field("phoneHolder", &E::phoneHolder)
        .Field("tabletHolder", &E::tabletHolder)
        .Field("spawnParticles", &E::spawnParticles)
        .Field("upgradeParticles", &E::upgradeParticles)
        .Field("spawnSfx", &E::spawnSfx)
        .Field("upgradeSfx", &E::upgradeSfx)
        .Field("UsableVerticalFactorDef", &E::UsableVerticalFactorDef)
        .Field("UsableVerticalFactor18_9", &E::UsableVerticalFactor18_9)
        .Field("UsableVerticalFactor4_3", &E::UsableVerticalFactor4_3)
        .Field("CameraDistance", &E::CameraDistance)
        .Field("CameraOffset", &E::CameraOffset)
        .Field("MinObjectSize", &E::MinObjectSize)
        .Field("WeaponRotationWeapons", &E::WeaponRotationWeapons)
        .Field("WeaponRotationRanged", &E::WeaponRotationRanged)
        .Field("WeaponRotationArmors", &E::WeaponRotationArmors)
        .Field("WeaponRotationGloves", &E::WeaponRotationGloves)
        .Field("WeaponRotationBack", &E::WeaponRotationBack)
        .Field("WeaponRotationBelt", &E::WeaponRotationBelt)
        .Field("WeaponRotationAccessories", &E::WeaponRotationAccessories)
        .Field("WeaponOffsetAccessories", &E::WeaponOffsetAccessories)
        .Field("PlayerHeroPrefab", &E::PlayerHeroPrefab)
        .Field("equipLight", &E::equipLight)
        .Field("TestEquipment", &E::TestEquipment);
}

namespace {

Quaternion Degrees(const Vector3& euler) { return Quaternion::Euler(euler.x, euler.y, euler.z); }

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches at every position and
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void EquipmentDisplayEnv::Start() {
    display_env::PlaceOnAnchor(weaponContainer.get(), phoneHolder.get(), tabletHolder.get(), equipLight.get());
    // Read after the placement, and as a local position because SetEquipment writes it back with
    // set_localPosition.
    if (weaponContainer) home_ = weaponContainer->localPosition();
}

void EquipmentDisplayEnv::SetEquipment(std::shared_ptr<GameCardEquipment> card, bool playSpawnParticles,
                                       bool playUpgradeParticles) {
    using C = ZTConsts::EquipCategories;
    Equipment = std::move(card);
    if (weaponContainer) weaponContainer->gameObject().SetActive(Equipment != nullptr);
    // The old model is removed before the checks below, so a card that yields no model leaves an
    // empty stage and not the previous item.
    if (EquipmentGO) DestroyImmediate(EquipmentGO.get());
    EquipmentGO = nullptr;
    if (!Equipment || !weaponInstanceContainer) return;

    const C category = Equipment->EquipmentCategory;
    GameObject* model = nullptr;
    // These four categories have prefabs of their own; the others are worn pieces that exist as
    // parts of the hero model.
    if (category == C::Weapon || category == C::Firearm || category == C::Shield || category == C::Accessories) {
        GameObject* prefab = category == C::Accessories ? LevelPrefabs::GetAccessoriesPrefab(*Equipment)
                                                        : LevelPrefabs::GetWeaponPrefab(*Equipment);
        if (prefab) model = &Instantiate(*prefab, weaponInstanceContainer.get());
    } else {
        model = GetEquipmentInstance();
    }
    // Without a model the effects, the framing and IsInitialized are left untouched.
    if (!model) return;
    EquipmentGO = model;

    SceneObjectExtensions::SetLayerRecursively(model, weaponInstanceContainer->gameObject().layer());
    model->transform().set_localRotation(Quaternion::identity);
    model->transform().set_localPosition(Vector3::zero);
    // Undoes the offset that a previous accessory may have added.
    if (weaponContainer) weaponContainer->set_localPosition(home_);

    // The armour rotation is the default: shields and the categories not named below keep it.
    Vector3 rotation = WeaponRotationArmors;
    if (category == C::Weapon || category == C::Firearm) {
        // Ranged items from the Fantasy environment are turned like melee weapons, not like the
        // other ranged ones.
        const bool turnedAsRanged =
            Equipment->IsRanged() && Equipment->EquipEnvironment != ZTConsts::Environments::Fantasy;
        rotation = turnedAsRanged ? WeaponRotationRanged : WeaponRotationWeapons;
    } else if (category == C::Gloves) {
        rotation = WeaponRotationGloves;
    } else if (category == C::Back) {
        rotation = WeaponRotationBack;
    } else if (category == C::Belt) {
        rotation = WeaponRotationBelt;
    } else if (category == C::Accessories) {
        rotation = WeaponRotationAccessories;
        // Added to home_ and not to the current position, so showing several accessories in a row
        // does not pile up the offset.
        if (weaponContainer) weaponContainer->set_localPosition(home_ + WeaponOffsetAccessories);
    }
    // The category's turn sits on the parent and the mount point's turn on the model, so the two
    // combine.
    weaponInstanceContainer->set_localRotation(Degrees(rotation));
    display_env::ApplyMountAnchor(*model);
    if (weaponContainer) weaponContainer->set_localRotation(Quaternion::identity);

    if (spawnParticles) spawnParticles->SetActive(false);
    if (upgradeParticles) upgradeParticles->SetActive(false);
    if (playUpgradeParticles && upgradeParticles)
        display_env::PlayEffect(upgradeParticles.get(), upgradeSfx.get());
    else if (playSpawnParticles && spawnParticles)
        display_env::PlayEffect(spawnParticles.get(), spawnSfx.get());

    // Framing comes after the rotations because it measures world bounds, which change with the
    // item's orientation.
    Frame(*model);
    IsInitialized = true;
}

// Centres the model and backs the camera away along its view direction. The first MeshRenderer
// found stands for the whole item, so further meshes do not count towards the size; a model
// without one is left unframed.
void EquipmentDisplayEnv::Frame(GameObject& model) {
    auto renderers = model.GetComponentsInChildren<MeshRenderer>(true);
    if (renderers.empty() || !camera) return;
    MeshRenderer& renderer = *renderers.front();
    // A copy taken before the model is shifted below; the later move does not change it.
    const Bounds world = renderer.bounds();
    const Vector3 s = renderer.transform().localScale();
    // The mesh's own centre in its local space, so that the item turns about its middle.
    auto* filter = renderer.GetComponent<MeshFilter>();
    const Vector3 k = filter && filter->sharedMesh() ? filter->sharedMesh()->bounds().center : Vector3::zero;
    // The centre is in unscaled mesh units, so it is multiplied by the scale first. A centre of
    // (0, 50, 0) at scale 0.01 moves the model by -0.5 on y.
    model.transform().set_localPosition(Vector3(-k.x * s.x, -k.y * s.y, -k.z * s.z));

    // Extents are half sizes, hence the doubling: (0.2, 0.9, 0.1) gives 1.8. A MinObjectSize of 2
    // would raise that to 2, which keeps the camera from closing in on tiny items.
    float size = 2 * std::max({world.extents.x, world.extents.y, world.extents.z});
    if (MinObjectSize > 0 && size < MinObjectSize) size = MinObjectSize;
    float factor = ZTContext::IsScreen4_3()    ? UsableVerticalFactor4_3
                   : ZTContext::IsScreen18_9() ? UsableVerticalFactor18_9
                                               : UsableVerticalFactorDef;
    const float distance = FramingDistance(size, camera->fieldOfView, factor, CameraDistance);
    // The model is already centred at this point; only the camera stays where it was.
    if (distance <= 0) {
        LogHelper::LogDebugError("Stage camera cannot frame the item: field of view " +
                                 std::to_string(camera->fieldOfView));
        return;
    }
    Transform& eye = camera->transform();
    eye.set_position(world.center + model.transform().position() - distance * eye.forward() + CameraOffset);
}

// Half the view height at distance d is d * t, so size / (2 * t * factor) is where the item fills
// the given share of the view; a tenth of the size is added as margin. Size 2, a field of view of
// 90 and factor 0.5 give t = 1, so 2 + 0.2 = 2.2 before the multiplier.
float EquipmentDisplayEnv::FramingDistance(float size, float fieldOfView, float factor, float cameraDistance) {
    if (fieldOfView <= 0 || fieldOfView >= 180) return 0;
    // Dividing by 360 halves the angle and converts degrees to radians in one step.
    const float t = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    if (factor == 0) factor = 1;
    if (cameraDistance == 0) cameraDistance = 1;
    return cameraDistance * (size * 0.1f + size / (2 * t * factor));
}

// Needs Equipment and weaponInstanceContainer to be set, which SetEquipment checks beforehand. A
// failure to load the hero is thrown and caught in here, so the caller sees null, and the next
// card tries the load again.
GameObject* EquipmentDisplayEnv::GetEquipmentInstance() {
    try {
        if (!playerHero) {
            GameObject* prefab = Resources::Load(PlayerHeroPrefab);
            if (!prefab) throw std::runtime_error("hero model not found: " + PlayerHeroPrefab);
            playerHero = &Instantiate(*prefab, &transform());
            // The hero serves as a source of meshes and must not appear on the stage itself.
            playerHero->SetActive(false);
        }
        if (Equipment->ModularPartName.empty()) {
            LogHelper::LogDebug(
                "ATTENTION! Equipment doesn't have ModularPartName set. Cannot create preview. Equip type: " +
                EnumName(Equipment->EquipmentType));
            return nullptr;
        }
        std::string partName = Equipment->ModularPartName;
        char variant[8];
        // Pads to two digits: variant 3 turns "NN" into "03", while 12 stays "12".
        std::snprintf(variant, sizeof variant, "%02d", Equipment->ModularPartVariant);
        ReplaceAll(partName, "NN", variant);
        const auto hero = ZTContext::Hero();
        // Without a current hero the male part is used. A name such as "Chest_SEX_NN" with variant
        // 3 then becomes "Chest_Male_03".
        ReplaceAll(partName, "SEX", hero && hero->IsFemale ? "Female" : "Male");
        return CreateEquipmentMesh(partName, *weaponInstanceContainer, false, Vector3::zero, Vector3::zero, 0);
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error creating preview: ") + e.what());
        return nullptr;
    }
}

// Reads the part from playerHero, which GetEquipmentInstance creates first. The new object refers
// to the hero's own mesh and material, so changing either through the piece would change the hero
// too. Position, rotation and scale count for child meshes alone.
GameObject* EquipmentDisplayEnv::CreateEquipmentMesh(const std::string& partName, Transform& parent, bool isChildMesh,
                                                     Vector3 position, Vector3 rotation, float scale) {
    GameObject* part = SceneObjectExtensions::FindByName(playerHero.get(), partName, true);
    if (!part) {
        LogHelper::LogDebug("ATTENTION! Cannot find modular part named: " + partName + " in player hero.");
        return nullptr;
    }
    auto* skinned = part->GetComponent<SkinnedMeshRenderer>();
    if (!skinned) {
        LogHelper::LogDebug("ATTENTION! SkinnedMeshRenderer/MeshRenderer not found for part name: " + partName +
                            " in player hero.");
        return nullptr;
    }
    const std::string type = Equipment ? EnumName(Equipment->EquipmentType) : std::string();
    GameObject& piece = GameObject::Create("Equip_" + type, &parent);
    if (isChildMesh) {
        // A scale of 0 means not given and counts as 1, since a real zero would make the piece
        // vanish.
        const float uniform = scale == 0 ? 1 : scale;
        piece.transform().set_localScale(Vector3(uniform, uniform, uniform));
        piece.transform().set_localPosition(position);
        piece.transform().set_localRotation(Degrees(rotation));
    } else {
        // Frame reads this scale back when it converts the mesh centre into an offset.
        piece.transform().set_localScale(Vector3(0.01f, 0.01f, 0.01f));
    }
    // A plain filter and renderer take the place of the skinned one: the piece needs no bones, and
    // Frame looks for these two components.
    piece.AddComponent<MeshFilter>().set_sharedMesh(skinned->sharedMesh);
    auto& renderer = piece.AddComponent<MeshRenderer>();
    renderer.set_sharedMaterial(skinned->sharedMaterial());
    renderer.shadowCastingMode = ShadowCastingMode::On;
    renderer.lightProbeUsage = LightProbeUsage::Off;
    return &piece;
}

// "Armor_07_Male" gives 7, from the two digits before the last underscore. "A_7_x" gives -1,
// because the character before the 7 is not a digit.
int EquipmentDisplayEnv::GetPrefabIndex(std::string_view path) {
    const std::size_t underscore = path.rfind('_');
    // At least two characters must precede the underscore, or the reads below would fall before
    // the start of the path.
    if (underscore == std::string_view::npos || underscore < 2) return -1;
    const char tens = path[underscore - 2];
    const char ones = path[underscore - 1];
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII text.
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones))) return -1;
    return (tens - '0') * 10 + (ones - '0');
}

}  // namespace kvl
