/*
 * Shows allies as 3D models, one per slot, and plays their spawn and level-up effects. SetAllies
 * puts a model into each occupied slot of controllers; selection, weapon reload and level-up then
 * find the model again by slot index. The ally's EquippedSlotIndex is the shared key for the
 * models and both particle lists, and each list is range-checked on its own because their lengths
 * may differ. Start places the container on the phone or tablet anchor.
 */
#include "screens/stages/AlliesDisplayEnv.h"

#include <exception>
#include <string>

#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/materials/Light.h"
#include "engine/scene/DescribedFields.h"
#include "rules/characters/Ally.h"
#include "screens/stages/AllyDisplayEnv.h"
#include "screens/stages/DisplayEnvPlacement.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AlliesDisplayEnv);

KVL2_DESCRIBED_FIELDS(AlliesDisplayEnv, fields) {
    using E = AlliesDisplayEnv;
    fields.Field("alliesContainer", &E::alliesContainer)
        .Field("controllers", &E::controllers)
        .Field("phoneHolder", &E::phoneHolder)
        .Field("tabletHolder", &E::tabletHolder)
        .Field("spawnParticles", &E::spawnParticles)
        .Field("spawnSfx", &E::spawnSfx)
        .Field("levelUpParticles", &E::levelUpParticles)
        .Field("levelUpSfx", &E::levelUpSfx)
        .Field("mainCamera", &E::mainCamera)
        .Field("heroLight", &E::heroLight);
}

namespace {

bool InList(const std::vector<Ref<GameObject>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

void HideAll(const std::vector<Ref<GameObject>>& list) {
    for (const auto& particles : list)
        if (particles) particles->SetActive(false);
}

}  // namespace

void AlliesDisplayEnv::Start() {
    display_env::PlaceOnAnchor(alliesContainer ? &alliesContainer->transform() : nullptr, phoneHolder.get(),
                               tabletHolder.get(), heroLight.get());
}

void AlliesDisplayEnv::SetAllies(const std::vector<std::shared_ptr<Ally>>* allies, bool playSpawnParticles) {
    // With no allies the method ends here: only the container is switched off, and the models and
    // IsInitialized stay as they were.
    if (!allies || allies->empty()) {
        if (alliesContainer) alliesContainer->SetActive(false);
        return;
    }
    if (alliesContainer) alliesContainer->SetActive(true);
    // All models are hidden first, so a slot whose ally has left does not keep showing the old
    // one.
    for (const auto& model : controllers)
        if (model) model->gameObject().SetActive(false);
    Transform& parent = alliesContainer ? alliesContainer->transform() : transform();
    for (const auto& ally : *allies) {
        if (!ally) continue;
        const int slot = ally->EquippedSlotIndex;
        // With three controllers the valid slots are 0 to 2; an ally in slot 3 is logged and
        // skipped, and the others are still shown.
        if (!InControllers(slot)) {
            LogHelper::LogDebug("ATTENTION! Not enough controller for allies", this);
            continue;
        }
        // A slot whose placeholder is missing places its model at the container.
        Ref<AllyDisplayController>& model = controllers[static_cast<std::size_t>(slot)];
        // The variable is a reference into controllers, so the new model takes the slot's place in
        // the list. The old entry is passed along because it carries the pose to take over.
        model = ally_stage::Replace(controllerPrefab, model, parent);
        if (!model) continue;
        model->SetCharacter(ally);
        model->gameObject().SetActive(true);
    }
    // Effects left on from an earlier call are switched off, even when no new ones are to be
    // played.
    HideAll(levelUpParticles);
    HideAll(spawnParticles);
    if (playSpawnParticles && !spawnParticles.empty()) {
        for (const auto& ally : *allies) {
            if (!ally || !InList(spawnParticles, ally->EquippedSlotIndex)) continue;
            display_env::PlayEffect(spawnParticles[static_cast<std::size_t>(ally->EquippedSlotIndex)].get(), nullptr);
        }
        // The sound plays once for the whole group, not once per ally.
        if (spawnSfx && ZTHelper::IsSoundOn()) spawnSfx->Play();
    }
    IsInitialized = true;
}

void AlliesDisplayEnv::SetAllySelected(int slotIdx, bool selected) {
    if (!InControllers(slotIdx)) return;
    if (const auto& model = controllers[static_cast<std::size_t>(slotIdx)]) model->SetIsSelected(selected);
}

void AlliesDisplayEnv::ReloadWeapon(const std::shared_ptr<Ally>& ally) {
    try {
        if (!ally || !InControllers(ally->EquippedSlotIndex)) return;
        // A slot without a model is left alone, as in SetAllySelected.
        if (const auto& model = controllers[static_cast<std::size_t>(ally->EquippedSlotIndex)]) model->InitEquipment();
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("ERROR RELOADING WEAPON: ") + e.what(), this);
    }
}

void AlliesDisplayEnv::PlayLevelUp(const std::shared_ptr<Ally>& ally) {
    // An empty particle list skips the sound and the taunt as well. A slot merely beyond the end
    // of the list loses only its particles.
    if (levelUpParticles.empty() || !ally) return;
    HideAll(levelUpParticles);
    const int slot = ally->EquippedSlotIndex;
    if (InList(levelUpParticles, slot))
        display_env::PlayEffect(levelUpParticles[static_cast<std::size_t>(slot)].get(), nullptr);
    if (levelUpSfx && ZTHelper::IsSoundOn()) levelUpSfx->Play();
    // The taunt needs a model in the slot, so its index is checked against controllers separately
    // from the particle list.
    if (InControllers(slot)) ally_stage::PlayTauntLater(controllers[static_cast<std::size_t>(slot)], *this);
}

}  // namespace kvl
