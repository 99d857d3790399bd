#include "data/characters/CharStatsHelper.h"

#include <cstdio>
#include <string>

#include "core/consts/EnumTraits.h"
#include "core/helpers/LogHelper.h"

namespace kvl {

namespace {

using C = ZTConsts::HeroPartsCategories;

// Appends the parts prefix + first .. prefix + last (two-digit numbers); each switches on the model part of
// its own id.
void AddParts(PlayerHeroPartCategory& category, const std::string& prefix, int first, int last) {
    for (int number = first; number <= last; ++number) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", number);
        auto part = std::make_shared<PlayerHeroPart>();
        // The category travels with the part: a new hero saves it, and relinking after loading looks it up.
        part->Category = category.Category;
        part->PartId = prefix + digits;
        part->ModelPartNames = {part->PartId};
        category.Parts.push_back(std::move(part));
    }
}

}  // namespace

std::shared_ptr<PlayerHeroPartCategory> CharStatsHelper::GetPlayerHeroParts(ZTConsts::HeroPartsCategories category,
                                                                            bool isFemale) {
    auto result = std::make_shared<PlayerHeroPartCategory>();
    result->Category = category;
    switch (category) {
        case C::Hair:
            // The hair numbers run on across the sexes: the female styles start where the male ones end.
            if (isFemale)
                AddParts(*result, "Chr_Hair_", 19, 38);
            else
                AddParts(*result, "Chr_Hair_", 1, 18);
            break;
        case C::Head:
            AddParts(*result, isFemale ? "Chr_Head_Female_" : "Chr_Head_Male_", 0, 22);
            break;
        case C::Eyebrows:
            if (isFemale)
                AddParts(*result, "Chr_Eyebrow_Female_", 1, 7);
            else
                AddParts(*result, "Chr_Eyebrow_Male_", 1, 10);
            break;
        case C::FacialHair:
            // Present for both sexes so that the pickers always show four categories; empty for a female hero.
            result->IsOptional = true;
            if (!isFemale) AddParts(*result, "Chr_FacialHair_Male_", 0, 18);
            break;
        default:
            break;
    }
    return result;
}

std::vector<std::shared_ptr<PlayerHeroPartCategory>> CharStatsHelper::GetAllPlayerHeroParts(bool isFemale) {
    return {GetPlayerHeroParts(C::Hair, isFemale), GetPlayerHeroParts(C::Head, isFemale),
            GetPlayerHeroParts(C::Eyebrows, isFemale), GetPlayerHeroParts(C::FacialHair, isFemale)};
}

void CharStatsHelper::InitPlayerHeroParts(std::vector<std::shared_ptr<PlayerHeroPart>>& parts, bool isFemale) {
    const auto catalogue = GetAllPlayerHeroParts(isFemale);
    for (const auto& part : parts) {
        // A null entry of a damaged save has nothing to relink; it is left in place like any unknown part.
        if (!part) continue;
        std::shared_ptr<PlayerHeroPartCategory> category;
        for (const auto& candidate : catalogue)
            if (candidate->Category == part->Category) {
                category = candidate;
                break;
            }
        if (!category) {
            LogHelper::LogDebug("WARNING: Hero parts category " + EnumName(part->Category) + " NOT FOUND.");
            continue;
        }
        std::shared_ptr<PlayerHeroPart> known;
        for (const auto& candidate : category->Parts)
            if (candidate->PartId == part->PartId) {
                known = candidate;
                break;
            }
        if (!known) {
            LogHelper::LogDebug("WARNING: Hero part with category " + EnumName(part->Category) +
                                " and ID: " + part->PartId + " NOT FOUND.");
            continue;
        }
        part->ModelPartNames = known->ModelPartNames;
    }
}

}  // namespace kvl
