// The stand-in templates of the level objects the game creates by name: pickups, the equipment holders, the
// generic map marker, the chest's opening effect, the breakable sets of the two eras and the random dungeons' set. Each
// carries the children and layers its component looks up.
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "engine/object/GameObject.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "world/components/DestroyTimed.h"
#include "world/objects/BreakableObject.h"
#include "world/objects/BreakableSpawner.h"
#include "world/objects/OpenableObject.h"
#include "world/objects/PickableObject.h"

namespace kvl {

namespace {

// Builds the parts any pickup needs and wires them by pointer, so PickableObject finds its model
// and effect without searching by name. The component comes back to the caller for further
// settings, which is how Holder turns the same build into an equipment pickup.
PickableObject& Pickup(GameObject& root, ZTConsts::ItemCardTypes type) {
    root.set_layer(ZTContext::Layers::Pickable);
    auto& trigger = root.AddComponent<SphereCollider>();
    trigger.set_radius(0.5f);
    // As a trigger the sphere blocks nobody; it reports the touch that
    // PickableObject::OnTriggerEnter waits for.
    trigger.set_isTrigger(true);
    GameObject& model = root.AddChild("Pickable");
    GameObject& effect = root.AddChild("PickupEffect");
    // The effect is a one-shot burst and starts switched off. PickableObject::RemoveFromGame
    // switches it on when the item is picked up.
    effect.AddComponent<ParticleSystem>().main.loop = false;
    effect.SetActive(false);
    auto& pickable = root.AddComponent<PickableObject>();
    pickable.ItemType = type;
    pickable.Pickable = &model;
    pickable.PickupEffect = &effect;
    return pickable;
}

// An equipment holder has no card type of its own, hence None with IsEquipment set. The extra
// child named by the caller sits beside the "Pickable" and "PickupEffect" children that Pickup has
// already added.
void Holder(GameObject& root, const char* child) {
    Pickup(root, ZTConsts::ItemCardTypes::None).IsEquipment = true;
    root.AddChild(child);
}

// Adds the whole and the broken look as two children and hands both to BreakableObject. The isUrn
// flag changes nothing in the shape; it goes into IsSfxUrn alone.
void Breakable(GameObject& root, bool isUrn) {
    root.set_layer(ZTContext::Layers::Breakable);
    root.AddComponent<BoxCollider>().set_size({1, 1, 1});
    GameObject& full = root.AddChild("Full");
    GameObject& broken = root.AddChild("Broken");
    auto& breakable = root.AddComponent<BreakableObject>();
    breakable.FullObj = &full;
    breakable.BrokenObj = &broken;
    breakable.IsSfxUrn = isUrn;
}

void Chest(GameObject& root) {
    root.set_layer(ZTContext::Layers::Breakable);
    // The box sits on the "Model" child, not on the root. OpenableObject::OnCreated therefore
    // looks for its collider through the children.
    root.AddChild("Model").AddComponent<BoxCollider>().set_size({1.2f, 1, 0.8f});
    root.AddComponent<OpenableObject>().BreakableType = ZTConsts::BreakableTypes::ChestHidden;
}

}  // namespace

// The argument serves twice, as text in the path and as an enumerator: PotionHP01 gives
// "Pickable/PotionHP01" and ItemCardTypes::PotionHP01. A name that is not an enumerator does not
// compile.
#define KVL2_PICKUP(type) \
    KVL2_TEMPLATE("Pickable/" #type, [](GameObject& root) { Pickup(root, ZTConsts::ItemCardTypes::type); })
KVL2_PICKUP(PotionHP01);
KVL2_PICKUP(PotionHP02);
KVL2_PICKUP(PotionHP03);
KVL2_PICKUP(PotionHP04);
KVL2_PICKUP(PotionMP01);
KVL2_PICKUP(PotionMP02);
KVL2_PICKUP(PotionMP03);
KVL2_PICKUP(PotionMP04);
KVL2_PICKUP(GoldCoins);
KVL2_PICKUP(KelvarStone);
#undef KVL2_PICKUP

KVL2_TEMPLATE("Pickable/WeaponsHolder", [](GameObject& root) { Holder(root, "Weapon"); });
KVL2_TEMPLATE("Pickable/EquipsHolder", [](GameObject& root) { Holder(root, "Equip"); });

// OpenableObject::RemoveChest loads this path and hangs the copy below the chest, so the path here
// and there must stay equal.
KVL2_TEMPLATE("Particles/Effects/OpenableOpen", [](GameObject& root) {
    root.AddComponent<ParticleSystem>().main.loop = false;
    root.AddComponent<DestroyTimed>().DestroyTime = 3;
});

// The path is joined from adjacent literals, so set and name must be string literals. The lambda
// captures nothing, so urn has to be a constant.
#define KVL2_BREAKABLE(set, name, urn) \
    KVL2_TEMPLATE("GameObjects/Breakables/" set "/" name, [](GameObject& root) { Breakable(root, urn); })
KVL2_BREAKABLE("Fantasy", "BreakableBarrel01", false);
KVL2_BREAKABLE("Fantasy", "BreakableCrate01", false);
KVL2_BREAKABLE("Fantasy", "BreakableCrate02", false);
KVL2_BREAKABLE("Fantasy", "BreakableUrn01", true);
KVL2_BREAKABLE("Fantasy", "BreakableUrn02", true);
KVL2_BREAKABLE("Fantasy", "BreakableUrn03", true);
KVL2_BREAKABLE("Modern", "BreakableBox01", false);
KVL2_BREAKABLE("Modern", "BreakableBox02", false);
KVL2_BREAKABLE("Modern", "BreakableBox03", false);
#undef KVL2_BREAKABLE

// A random dungeon's markers draw their breakables from the folder above the era sets: one for each name drawn.
[[maybe_unused]] const bool kDungeonBreakables = [] {
    for (const std::string& name : DGBreakable::DrawnNames()) {
        // The name decides the flag here: "BreakableUrn02" contains "Urn" and gives true,
        // "BreakableCrate01" does not and gives false.
        const bool urn = name.find("Urn") != std::string::npos;
        // The flag is captured by value because the builder is kept and runs after this loop step
        // has ended.
        Resources::RegisterTemplate("GameObjects/Breakables/" + name,
                                    [urn](GameObject& root) { Breakable(root, urn); });
    }
    // The value itself has no use; initialising the constant is what makes the loop run as the
    // program starts.
    return true;
}();

// Chest takes no argument besides the root, so the function is passed as the builder directly.
// Both sets may use the name Chest01 because the set is part of the path.
#define KVL2_CHEST(set, name) KVL2_TEMPLATE("GameObjects/Breakables/" set "/" name, Chest)
KVL2_CHEST("Fantasy", "Chest01");
KVL2_CHEST("Fantasy", "Chest02");
KVL2_CHEST("Fantasy", "Chest03");
KVL2_CHEST("Fantasy", "Chest04");
KVL2_CHEST("Fantasy", "Chest05");
KVL2_CHEST("Modern", "Chest01");
#undef KVL2_CHEST

}  // namespace kvl
