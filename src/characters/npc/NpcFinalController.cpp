/*
 * Gives an extra a random pace and an animation, then puts a shadow under it. Awake finds the
 * animator that Start uses, so it has to run first. An extra without an animator still gets its
 * shadow, and one whose shadow cannot be made still plays its animation.
 */
#include "characters/npc/NpcFinalController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace kvl {

// The round shadow an extra stands on.
KVL2_TEMPLATE("GameScene/Characters/Blob", [](GameObject& root) { root.AddComponent<MeshRenderer>(); });

void NpcFinalController::Awake() {
    Anim = GetComponent<Animator>();
    // Falls back to the children, inactive ones included, when the object has no animator itself.
    if (!Anim) Anim = GetComponentInChildren<Animator>(true);
}

void NpcFinalController::Start() {
    // The draws are made with or without a state machine, so that a seeded scene repeats either way.
    const float speed = static_cast<float>(ZTGameContext::Rnd.Next(50, 90)) / 100.0f;
    // A draw gives 0 to 5. A fixed option takes no draw, so it shifts the later numbers of the
    // shared generator.
    const int option = UseFixedOption ? FixedOption : ZTGameContext::Rnd.Next(0, 6);
    if (Anim) {
        Anim->SetFloat("AnimSpeed", speed);
        Anim->SetInteger("Option", option);
        Anim->SetTrigger("ChangeAnim");
    }
    // A shadow already present under that name is kept, so no second one is stacked on it.
    if (SceneObjectExtensions::FindByNameInParent(&gameObject(), "Blob", true)) return;
    try {
        GameObject* blob = Resources::Load("GameScene/Characters/Blob");
        // Thrown only to reach the handler below, which logs a missing template like any other
        // failure.
        if (!blob) throw std::runtime_error("no template GameScene/Characters/Blob");
        GameObject& shadow = Instantiate(*blob, &transform());
        // The small lift keeps the shadow out of the plane of the character's origin.
        shadow.transform().set_localPosition(Vector3(0, 0.01f, 0));
        shadow.transform().set_localRotation(Quaternion::identity);
        shadow.transform().set_localScale(Vector3(15, 15, 15));
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("ERROR CREATING BLOB: ") + e.what(), &gameObject());
    }
}

}  // namespace kvl
