/*
 * Loads the fader template, instantiates it under the optional parent and returns the copy's
 * SceneFader, so each call yields a separate fader for one use.
 */
#include "scenes/fading/FaderHelper.h"

#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "scenes/fading/SceneFader.h"

namespace kvl {

SceneFader* FaderHelper::GetSimpleFader(GameObject* parent) {
    GameObject* prefab = Resources::Load("Common/Prefabs/SceneFader");
    if (!prefab) return nullptr;
    GameObject& copy = Instantiate(*prefab, parent ? &parent->transform() : nullptr, false);
    return copy.GetComponent<SceneFader>();
}

}  // namespace kvl
