#pragma once

#include <memory>
#include <vector>

#include "core/ZTConsts.h"
#include "rules/PlayerHeroPart.h"

namespace kvl {

// The parts the catalogue offers for one face category of one sex. Never saved.
class PlayerHeroPartCategory {
public:
    ZTConsts::HeroPartsCategories Category{};
    std::vector<std::shared_ptr<PlayerHeroPart>> Parts;
    bool IsOptional = false;
};

}  // namespace kvl
