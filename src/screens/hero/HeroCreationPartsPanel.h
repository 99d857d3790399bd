#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "rules/characters/Hero.h"
#include "rules/characters/PlayerHeroPartCategory.h"
#include "scenes/framework/BaseUI.h"

namespace kvl {

class Transform;

// The body-part pickers of hero creation: the hero being made keeps one part per category of the catalogue
// for its sex, and each picker's step is written into it.
class HeroCreationPartsPanel : public BaseUI {
public:
    /// The player stepped to another part.
    Event<> HeroPartsChanged;
    /// The hero bound.
    std::shared_ptr<kvl::Hero> hero;
    std::vector<std::shared_ptr<PlayerHeroPartCategory>> partsCategories;
    /// Where the pickers go (the panel itself when unset).
    Ref<Transform> PartsContainer;
    /// The picker template's path.
    std::string PartsItemPrefab = "HeroCreationScene/HeroCreationPartsItem";

    /// Binds the hero, keeps a valid part per category (a random one where it has none, every one re-drawn
    /// when forced) and builds the pickers.
    void SetHero(std::shared_ptr<kvl::Hero> value, bool forceRandom);
    /// One picker per category that has parts, opened on the hero's part.
    void InitPartsUI();
    /// Writes the picked part into the hero in place of the category's part.
    void ItemIcon_SelectedPartChanged(ZTConsts::HeroPartsCategories category, std::shared_ptr<PlayerHeroPart> part);
};

}  // namespace kvl
