/*
 * Switches a star between three image objects and gives the two filled looks a short scale pulse.
 * SetActive and SetInactive call Show first and then Pulse on the same image, while SetEmpty stops
 * after Show. Awake looks up by name the images left unset.
 */
#include "hud/alerts/AlertStar.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "engine/tween/Tween.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AlertStar);

KVL2_DESCRIBED_FIELDS(AlertStar, fields) {
    fields.Field("ImgActive", &AlertStar::ImgActive)
        .Field("ImgEmpty", &AlertStar::ImgEmpty)
        .Field("ImgInactive", &AlertStar::ImgInactive);
}

void AlertStar::Awake() {
    GameObject* root = &gameObject();
    if (!ImgActive) ImgActive = SceneObjectExtensions::FindByName(root, "ImgActive", true);
    if (!ImgEmpty) ImgEmpty = SceneObjectExtensions::FindByName(root, "ImgEmpty", true);
    if (!ImgInactive) ImgInactive = SceneObjectExtensions::FindByName(root, "ImgInactive", true);
}

void AlertStar::SetActive() {
    Show(ImgActive.get());
    Pulse(ImgActive.get(), 1.2f);
}

void AlertStar::SetInactive() {
    Show(ImgInactive.get());
    Pulse(ImgInactive.get(), 1.15f);
}

void AlertStar::SetEmpty() { Show(ImgEmpty.get()); }

void AlertStar::Show(GameObject* shown) {
    // One pass turns the chosen look on and the others off. A null choice matches no look, so it
    // hides those that exist.
    for (GameObject* look : {ImgActive.get(), ImgEmpty.get(), ImgInactive.get()})
        if (look) look->SetActive(look == shown);
}

void AlertStar::Pulse(GameObject* image, float peak) {
    if (!image) return;
    // A pulse cut short by the next one must not leave the star enlarged.
    Tween::Kill(image->transform());
    image->transform().set_localScale(Vector3::one);
    // Grows to peak in 0.25 s and returns to 1 in 0.3 s. The target is the same transform that
    // Kill is given above, which ties the whole sequence to it.
    Tween::Sequence()
        .Append(Tween::Scale(image->transform(), peak, 0.25f))
        .Append(Tween::Scale(image->transform(), 1.0f, 0.3f))
        .SetTarget(&image->transform());
}

}  // namespace kvl
