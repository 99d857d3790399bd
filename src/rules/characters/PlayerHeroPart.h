#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"

namespace kvl {

// One chosen part of the hero's face. Only the category and id are saved; the model part names come back
// from the part catalogue of the hero's sex after loading.
class PlayerHeroPart {
public:
    ZTConsts::HeroPartsCategories Category{};
    std::string PartId;
    std::vector<std::string> ModelPartNames;  // not saved

    /// Same part: equal PartId.
    bool operator==(const PlayerHeroPart& other) const { return PartId == other.PartId; }
    /// Hash of the PartId.
    std::size_t GetHashCode() const { return std::hash<std::string>{}(PartId); }

    KVL2_JSON_RECORD(PlayerHeroPart, KVL2_KEY(Category, "ct"), KVL2_KEY(PartId, "id"), KVL2_IGNORE(ModelPartNames))
};

}  // namespace kvl
