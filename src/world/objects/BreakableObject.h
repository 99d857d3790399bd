#pragma once

#include <string>

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// An urn, barrel or crate that breaks at the first hit. It changes its own look, plays its sound and removes
// itself; the game scene turns the break into drops and an opened-object record.
class BreakableObject : public Behaviour {
public:
    static constexpr float WAIT_BEFORE_FADEOUT = 3;

    int ObjectId = 0;  // identity within the location; a quest destroyable's task counter
    bool IsQuestItem = false;
    Ref<GameObject> FullObj;
    Ref<GameObject> BrokenObj;
    Ref<GameObject> EffectObj;
    float effectLength = 0;
    ZTConsts::BreakableTypes BreakableType = ZTConsts::BreakableTypes::Breakable;
    ZTConsts::ItemCardTypes FixedItemType = ZTConsts::ItemCardTypes::None;
    bool UseFixedItemType = false;
    bool HasBeenOpened = false;
    bool IsSfxUrn = false;
    bool SkipDropPickables = false;

    virtual bool IsOpenableItem() const { return false; }
    virtual bool IsDestroyableItem() const { return false; }
    void Awake() override { OnCreated(); }
    /// One hit.
    virtual void BreakObject();
    /// The drop radius: the first collider below decides (its own size, without the object's scale); 0.5
    /// without one or for another shape.
    float GetColliderRadius() const;

protected:
    /// Shows the whole model and hides the broken one and the effect.
    virtual void OnCreated();
    /// Plays a sound through the game scene, when there is one.
    static void PlaySceneSfx(const std::string& name);
    /// Waits, then destroys the object.
    Routine DestroyLater(float seconds);

private:
    Routine HideEffectLater(float seconds);
};

}  // namespace kvl
