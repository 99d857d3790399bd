#pragma once

#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameCardEquipment;
class Image;
class Text;

// The weapon bar: the weapon's icon and, for a weapon with a clip, the rounds left over the clip's size, the
// empty clip's 0 in red.
class GameActionsWeaponButton : public Behaviour {
public:
    Ref<Image> weaponIcon;
    Ref<Text> txtAmmo;
    std::shared_ptr<GameCardEquipment> Weapon;
    std::string ammoText;
    bool supportAmmo = false;

    /// Shows a weapon, or none.
    void SetWeapon(std::shared_ptr<GameCardEquipment> weapon);
    /// Writes the ammunition text.
    void SetCurrentAmmo(int current, int clipCapacity);
    /// The ammunition text for a clip.
    static std::string AmmoText(const std::string& label, int current, int clipCapacity);

    void Update() override;
};

}  // namespace kvl
