/*
 * Dresses a level through small, independent components that switch objects on or off, thin out
 * random variants, swap materials, turn objects and override the scene's bloom. Most do their work
 * once, in Awake or Start; the two steady rotations work in Update and the bloom region answers
 * trigger events. The components that activate or destroy objects from Awake guard themselves with
 * an initialized flag, since the same work is also a public method that can be called again.
 * Gameplay-visible draws come from ZTGameContext::Rnd, whose sequence depends on the number and
 * order of draws, so adding or skipping one shifts the later results.
 */
#include "world/level/LevelDressing.h"

#include <exception>
#include <string>

#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/materials/Material.h"
#include "engine/render/renderers/LODGroup.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescribedFields.h"
#include "game/scene/GameScene.h"
#include "rules/quests/QuestInfo.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestTaskStatus.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CopyMaterialToLods);
KVL2_REGISTER_COMPONENT(DisableChildrenOnAwake);
// Each entry ties a name in the description to a member, so renaming the string breaks the
// descriptions that use it, while renaming the member alone does not.
KVL2_DESCRIBED_FIELDS(DisableChildrenOnAwake, fields) {
    fields.Field("additionalObjects", &DisableChildrenOnAwake::additionalObjects);
}
KVL2_REGISTER_COMPONENT(EnableChildrenOnAwake);
KVL2_DESCRIBED_FIELDS(EnableChildrenOnAwake, fields) {
    fields.Field("additionalObjects", &EnableChildrenOnAwake::additionalObjects);
}
KVL2_REGISTER_COMPONENT(RandomActivate);
KVL2_DESCRIBED_FIELDS(RandomActivate, fields) { fields.Field("gos", &RandomActivate::gos); }
KVL2_REGISTER_COMPONENT(RandomActivateChild);
KVL2_REGISTER_COMPONENT(RandomChildAndMaterial);
KVL2_DESCRIBED_FIELDS(RandomChildAndMaterial, fields) {
    fields.Field("activableChildren", &RandomChildAndMaterial::activableChildren)
        .Field("materialNameFilter", &RandomChildAndMaterial::materialNameFilter)
        .Field("resetPositionX", &RandomChildAndMaterial::resetPositionX);
}
KVL2_REGISTER_COMPONENT(RandomMaterial);
KVL2_DESCRIBED_FIELDS(RandomMaterial, fields) {
    fields.Field("materialNameFilter", &RandomMaterial::materialNameFilter);
}
KVL2_REGISTER_COMPONENT(SetActiveDependingOnQuest);
KVL2_DESCRIBED_FIELDS(SetActiveDependingOnQuest, fields) {
    fields.Field("ActivateObjects", &SetActiveDependingOnQuest::ActivateObjects)
        .Field("additionalObjects", &SetActiveDependingOnQuest::additionalObjects)
        .Field("QuestIdBiggerThan", &SetActiveDependingOnQuest::QuestIdBiggerThan)
        .Field("TaskIdBiggerOrEqual", &SetActiveDependingOnQuest::TaskIdBiggerOrEqual);
}
KVL2_REGISTER_COMPONENT(RandomRotate);
KVL2_DESCRIBED_FIELDS(RandomRotate, fields) {
    fields.Field("RotationMaxX", &RandomRotate::RotationMaxX)
        .Field("RotationMaxY", &RandomRotate::RotationMaxY)
        .Field("RotationMaxZ", &RandomRotate::RotationMaxZ);
}
KVL2_REGISTER_COMPONENT(RotateThisStandalone);
KVL2_DESCRIBED_FIELDS(RotateThisStandalone, fields) {
    fields.Field("rotationSpeedX", &RotateThisStandalone::rotationSpeedX)
        .Field("rotationSpeedY", &RotateThisStandalone::rotationSpeedY)
        .Field("rotationSpeedZ", &RotateThisStandalone::rotationSpeedZ);
}
KVL2_REGISTER_COMPONENT(FixRotation);
KVL2_DESCRIBED_FIELDS(FixRotation, fields) { fields.Field("FixedWorldRotation", &FixRotation::FixedWorldRotation); }
KVL2_REGISTER_COMPONENT(BloomRegion);
KVL2_DESCRIBED_FIELDS(BloomRegion, fields) {
    fields.Field("Threshold", &BloomRegion::Threshold).Field("Intensity", &BloomRegion::Intensity);
}

namespace {

// Empty references are skipped. Only direct children are switched; deeper objects keep their own
// flag and merely follow their parent's visibility.
void SetChildrenActive(GameObject& object, const std::vector<Ref<GameObject>>& additional, bool active) {
    for (const auto& other : additional)
        if (other) other->SetActive(active);
    for (const auto& child : object.children()) child->SetActive(active);
}

// A renderer without a material never matches, whereas an empty filter matches any material. The
// comparison is case-sensitive and looks at the start of the name only.
bool NameStartsWith(const std::shared_ptr<const Material>& material, const std::string& filter) {
    return material && material->name().starts_with(filter);
}

}  // namespace

// Needs both a MeshRenderer and a LODGroup on the same object, and does nothing otherwise.
// Exceptions end here as a log entry, so a badly set up object does not disturb its caller.
void CopyMaterialToLods::Awake() {
    try {
        auto* own = GetComponent<MeshRenderer>();
        auto* lods = GetComponent<LODGroup>();
        if (!own || !lods) return;
        const auto material = own->sharedMaterial();
        // Just the first renderer of each level takes the material; further renderers in a level
        // keep theirs.
        for (const LOD& lod : lods->GetLODs())
            if (!lod.renderers.empty() && lod.renderers.front()) lod.renderers.front()->set_sharedMaterial(material);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Error CopyMaterialToLods: ") + e.what());
    }
}

void DisableChildrenOnAwake::DisableObjects() {
    if (initialized) return;
    SetChildrenActive(gameObject(), additionalObjects, false);
    initialized = true;
}

void EnableChildrenOnAwake::EnableObjects() {
    if (initialized) return;
    SetChildrenActive(gameObject(), additionalObjects, true);
    initialized = true;
}

// An empty list leaves initialized false, so a later call can still draw once gos has been filled.
void RandomActivate::ActivateObjects() {
    if (initialized || gos.empty()) return;
    // The upper bound is exclusive: with three objects the draw gives 0, 1 or 2, and the two
    // others are destroyed.
    const int keep = ZTGameContext::Rnd.Next(0, static_cast<int>(gos.size()));
    for (int i = 0; i < static_cast<int>(gos.size()); ++i)
        if (i != keep && gos[i]) Destroy(gos[i].get());
    initialized = true;
}

// Children that are already inactive are neither drawn nor destroyed. The candidates are gathered
// first, so the draw runs over active children only: with children A, B (inactive) and C, it picks
// between A and C.
void RandomActivateChild::ActivateObjects() {
    if (initialized) return;
    std::vector<GameObject*> candidates;
    for (const auto& child : gameObject().children())
        if (child->activeSelf()) candidates.push_back(child.get());
    if (!candidates.empty()) {
        const int keep = ZTGameContext::Rnd.Next(0, static_cast<int>(candidates.size()));
        for (int i = 0; i < static_cast<int>(candidates.size()); ++i)
            if (i != keep) Destroy(candidates[i]);
    }
    initialized = true;
}

// The child comes first, because the material step searches the hierarchy and should meet only the
// renderers that are left.
void RandomChildAndMaterial::ActivateObjects() {
    if (initialized) return;
    ActivateRandomChild();
    ApplyRandomMaterial();
    initialized = true;
}

// A filled activableChildren list replaces the search through the children, and its objects may be
// inactive; without a list, the active direct children are the candidates. No candidate means no
// draw.
void RandomChildAndMaterial::ActivateRandomChild() {
    std::vector<GameObject*> candidates;
    if (!activableChildren.empty()) {
        for (const auto& child : activableChildren)
            if (child) candidates.push_back(child.get());
    } else {
        for (const auto& child : gameObject().children())
            if (child->activeSelf()) candidates.push_back(child.get());
    }
    if (candidates.empty()) return;
    const int keep = ZTGameContext::Rnd.Next(0, static_cast<int>(candidates.size()));
    GameObject* kept = candidates[keep];
    // A listed child may have been inactive, so the kept one is switched on explicitly.
    kept->SetActive(true);
    if (resetPositionX) {
        // Only the local x is cleared, which centres the kept child on its parent's x while its y
        // and z stay.
        Vector3 local = kept->transform().localPosition();
        local.x = 0;
        kept->transform().set_localPosition(local);
    }
    // Immediate destruction takes the losers out of the hierarchy before ApplyRandomMaterial walks
    // it. The comparison is by pointer, so the kept object survives even when the list names it
    // twice.
    for (GameObject* other : candidates)
        if (other != kept) DestroyImmediate(other);
}

void RandomChildAndMaterial::ApplyRandomMaterial() {
    if (materials.empty()) return;
    // One draw serves the whole object, so all matching renderers get the same material. Inactive
    // ones are searched too.
    const auto& chosen = materials[ZTGameContext::Rnd.Next(0, static_cast<int>(materials.size()))];
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true))
        if (NameStartsWith(renderer->sharedMaterial(), materialNameFilter)) renderer->set_sharedMaterial(chosen);
}

void RandomMaterial::ApplyRandomMaterial(std::string& currentMaterial) {
    if (materials.empty()) return;
    int index = ZTGameContext::Rnd.Next(0, static_cast<int>(materials.size()));
    // The remembered name overrides the draw: with materials A, B, C, a current name of C and a
    // draw of 0, index ends at 2. The loop runs to the end, so the last of several equal names
    // wins; an unknown name leaves the draw in place.
    for (int i = 0; i < static_cast<int>(materials.size()); ++i)
        if (materials[i] && materials[i]->name() == currentMaterial) index = i;
    const auto& chosen = materials[index];
    if (auto* renderer = GetComponent<Renderer>())
        if (NameStartsWith(renderer->sharedMaterial(), materialNameFilter)) renderer->set_sharedMaterial(chosen);
    if (chosen) currentMaterial = chosen->name();
}

// Logs its warning on every call, then compares the active quest and task with the two thresholds.
// Without an active quest, task or quest info the objects keep their present state.
void SetActiveDependingOnQuest::CheckActivation() {
    Debug::LogError(
        "!!! Don't use this component !!! It works, but it requires fixed quest/task numbers, and cannot work with "
        "my Constants, too risky if later I add new quests/side quests. Better always work with ID, or find a "
        "workaround");
    auto quest = ZTContext::ActiveQuest();
    auto task = ZTContext::ActiveTask();
    if (!quest || !task || !quest->Info) return;
    const int sequence = quest->Info->QuestSequence;
    // The quest number decides first and the task number only breaks a tie. With thresholds 5 and
    // 3, quest 6 passes at any task, quest 5 passes from task 3 on, and quest 4 never does.
    const bool condition =
        sequence > QuestIdBiggerThan || (sequence == QuestIdBiggerThan && task->TaskSeq >= TaskIdBiggerOrEqual);
    // The comparison flips the result when ActivateObjects is false: a met condition then hides
    // the objects and an unmet one shows them.
    SetChildrenActive(gameObject(), additionalObjects, ActivateObjects == condition);
}

// Each axis draws between minus and plus its limit, so a limit of 0 leaves that axis alone.
void RandomRotate::Start() {
    // A look only: the engine's random.
    transform().Rotate(Vector3(Random::Range(-RotationMaxX, RotationMaxX), Random::Range(-RotationMaxY, RotationMaxY),
                               Random::Range(-RotationMaxZ, RotationMaxZ)));
}

void RotateThisStandalone::Awake() {
    originalRotation = transform().rotation();
    originalLocalRotation = transform().localRotation();
}

// The turn is added up in rotateDelta and applied to the rotation stored by Awake, so the speeds
// are degrees per second whatever the frame rate. At a Y speed of 90, two frames of 0.5 s give 45
// and then 90 degrees. The world rotation is overwritten each frame, so turns made by other code
// do not last.
void RotateThisStandalone::Update() {
    rotateDelta = rotateDelta + Vector3(rotationSpeedX, rotationSpeedY, rotationSpeedZ) * Time::deltaTime();
    transform().set_eulerAngles(originalRotation.eulerAngles() + rotateDelta);
}

// Written again every frame, because a turning parent would otherwise carry the object along.
void FixRotation::Update() { transform().set_eulerAngles(FixedWorldRotation); }

// Reacts to colliders on the hero layer only, and does nothing while no game scene exists.
void BloomRegion::OnTriggerEnter(Collider& other) {
    if (other.gameObject().layer() == ZTContext::Layers::Hero && GameScene::Instance)
        GameScene::Instance->OverrideBloom(false, Threshold, Intensity);
}

// The leading argument is true here and false on entry; the zeros merely fill the places of the
// region's values.
void BloomRegion::OnTriggerExit(Collider& other) {
    if (other.gameObject().layer() == ZTContext::Layers::Hero && GameScene::Instance)
        GameScene::Instance->OverrideBloom(true, 0, 0);
}

}  // namespace kvl
