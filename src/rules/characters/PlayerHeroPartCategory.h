#pragma once

#include <memory>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "rules/characters/PlayerHeroPart.h"

namespace kvl {

// The parts the catalogue offers for one face category of one sex. Never saved.
class PlayerHeroPartCategory {
public:
    ZTConsts::HeroPartsCategories Category{};
    std::vector<std::shared_ptr<PlayerHeroPart>> Parts;
    bool IsOptional = false;
};

}  // namespace kvl
