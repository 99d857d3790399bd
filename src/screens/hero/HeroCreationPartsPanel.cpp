/*
 * Keeps the body parts of a hero under creation in step with a set of pickers. SetHero loads the
 * catalogue for the hero's sex, corrects the hero's part list against it and then has InitPartsUI
 * rebuild the pickers from both. A step in a picker comes back through
 * ItemIcon_SelectedPartChanged, which writes into the same shared hero and raises
 * HeroPartsChanged. Binding a hero does not raise that event.
 */
#include "screens/hero/HeroCreationPartsPanel.h"

#include <algorithm>
#include <exception>

#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "data/characters/CharStatsHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "screens/hero/HeroCreationPartsItem.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroCreationPartsPanel);

KVL2_DESCRIBED_FIELDS(HeroCreationPartsPanel, fields) {
    fields.Field("PartsContainer", &HeroCreationPartsPanel::PartsContainer)
        .Field("PartsItemPrefab", &HeroCreationPartsPanel::PartsItemPrefab);
}

namespace {

using Parts = std::vector<std::shared_ptr<PlayerHeroPart>>;

// Skips null entries, so a found iterator can be dereferenced without a test. It is stale after an
// erase or push_back on the list.
Parts::iterator FirstOf(Parts& parts, ZTConsts::HeroPartsCategories category) {
    return std::find_if(parts.begin(), parts.end(), [category](const auto& p) { return p && p->Category == category; });
}

}  // namespace

void HeroCreationPartsPanel::SetHero(std::shared_ptr<kvl::Hero> value, bool forceRandom) {
    hero = std::move(value);
    partsCategories.clear();
    if (hero) {
        partsCategories = CharStatsHelper::GetAllPlayerHeroParts(hero->IsFemale);
        Parts& parts = hero->HeroParts;
        for (const auto& category : partsCategories) {
            if (!category) continue;
            auto current = FirstOf(parts, category->Category);
            // Dropping the old part and marking it as not found sends a forced category through
            // the same random draw as a missing one.
            if (forceRandom && current != parts.end()) {
                parts.erase(current);
                current = parts.end();
            }
            const auto& offered = category->Parts;
            if (current == parts.end()) {
                if (!offered.empty())
                    parts.push_back(offered[static_cast<std::size_t>(
                        ZTGameContext::Rnd.Next(0, static_cast<int>(offered.size())))]);
            } else if (std::none_of(offered.begin(), offered.end(),
                                    [&](const auto& p) { return p && p->PartId == (*current)->PartId; })) {
                // The hero's part is not offered in this category, for instance after the sex
                // changed: the first offered part replaces it, and a category that offers nothing
                // is left without a part.
                parts.erase(current);
                if (!offered.empty()) parts.push_back(offered.front());
            }
        }
    }
    InitPartsUI();
}

void HeroCreationPartsPanel::InitPartsUI() {
    Transform& container = PartsContainer ? *PartsContainer : transform();
    // Every child goes, so the container should hold nothing but pickers. Counting down keeps the
    // remaining indices valid even if a child leaves at once.
    for (int i = container.childCount() - 1; i >= 0; --i) Destroy(&container.GetChild(i).gameObject());
    GameObject* prefab = Resources::Load(PartsItemPrefab);
    // Tested after the clearing, so binding a null hero empties the panel.
    if (!prefab || !hero) return;
    for (const auto& category : partsCategories) {
        if (!category || category->Parts.empty()) continue;
        GameObject& object = Instantiate(*prefab, &container);
        object.transform().set_localScale(Vector3::one);
        auto* item = object.GetComponent<HeroCreationPartsItem>();
        if (!item) continue;
        // Stays -1 when the hero has no part of this category among those offered.
        int selected = -1;
        auto current = FirstOf(hero->HeroParts, category->Category);
        if (current != hero->HeroParts.end()) {
            for (std::size_t i = 0; i < category->Parts.size(); ++i) {
                if (category->Parts[i] && category->Parts[i]->PartId == (*current)->PartId) {
                    selected = static_cast<int>(i);
                    break;
                }
            }
        }
        // Init comes before the subscription, so setting the opening part cannot be taken for a
        // player's choice.
        item->Init(category, selected);
        item->SelectedPartChanged +=
            [this](ZTConsts::HeroPartsCategories changed, std::shared_ptr<PlayerHeroPart> part) {
                ItemIcon_SelectedPartChanged(changed, std::move(part));
            };
    }
}

void HeroCreationPartsPanel::ItemIcon_SelectedPartChanged(ZTConsts::HeroPartsCategories category,
                                                          std::shared_ptr<PlayerHeroPart> part) {
    try {
        if (!hero || !part) return;
        Parts& parts = hero->HeroParts;
        auto current = FirstOf(parts, category);
        // Overwriting in place keeps the part's position in the list and leaves one entry for the
        // category.
        if (current != parts.end())
            *current = std::move(part);
        else
            parts.push_back(std::move(part));
        HeroPartsChanged.Invoke();
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

}  // namespace kvl
