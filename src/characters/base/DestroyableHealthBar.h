#pragma once

#include "characters/base/CharHealthBar.h"

namespace kvl {

class DestroyableObject;

// The bar of a destroyable quest object: its health is the hits it still takes.
class DestroyableHealthBar : public CharHealthBar {
public:
    Ref<DestroyableObject> Destroyable;

    int CurrentHealth() const override;
    int MaxHealth() const override;
};

}  // namespace kvl
