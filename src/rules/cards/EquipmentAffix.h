#pragma once

#include <string>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"

namespace kvl {

// A gem or suffix: what it raises, its value tier and its amount. Saved wherever it is held: on a card, in
// the slot's stored affixes, in a disassembly result.
class EquipmentAffix {
public:
    std::string AffixId;
    ZTConsts::EquipmentAffixesTypes Type = ZTConsts::EquipmentAffixesTypes::none;
    int Level = 0;           // value tier 1 to 6; sets its gold and enchanting prices
    int Value = 0;           // a percentage for the percent types, a flat amount for the others
    float EffectLength = 0;  // seconds, for the timed types

    /// An affix with a new GUID as its id.
    EquipmentAffix();

    /// Gives the affix a new id when it has none (an affix loaded without one).
    void Init();
    /// The affix's line in the card texts; value and length read "???" while the card is unidentified.
    std::string GetDescription(bool isUnidentified) const;

    KVL2_JSON_RECORD(EquipmentAffix, KVL2_KEY(AffixId, "afi"), KVL2_KEY(Type, "at"), KVL2_KEY(Level, "lv"),
                     KVL2_KEY(Value, "v"), KVL2_KEY(EffectLength, "lt"))
};

}  // namespace kvl
