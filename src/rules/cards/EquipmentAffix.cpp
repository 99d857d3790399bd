/*
 * Gives affixes their ids and builds their rich-text line for the card texts. GetDescription
 * prepares the value, the length and the name first; the type then picks the layout.
 */
#include "rules/cards/EquipmentAffix.h"

#include "core/helpers/ZTHelper.h"
#include "core/texts/ZRes.h"
#include "platform/libraries/Guid.h"

namespace kvl {

EquipmentAffix::EquipmentAffix() : AffixId(Guid::NewGuidText()) {}

void EquipmentAffix::Init() {
    // An id that is already set stays, so repeated initialisation of a card doesn't change the
    // identity of its affixes.
    if (AffixId.empty()) AffixId = Guid::NewGuidText();
}

std::string EquipmentAffix::GetDescription(bool isUnidentified) const {
    using Affix = ZTConsts::EquipmentAffixesTypes;
    const std::string value = isUnidentified ? "???" : std::to_string(Value);
    const std::string length = isUnidentified ? "???" : ZTHelper::FormatString("{0}", {EffectLength});
    const std::string name = ZRes::GetString("affixType_" + EnumName(Type));
    const std::string open = "<color=#bfe3e8><size=80%>";
    const std::string close = "</size></color>";
    const auto seconds = [&] { return " (" + length + " " + ZRes::GetString("affixType_seconds") + ")"; };

    switch (Type) {
        // These values are shown without a percent sign, even where the type's name ends in _pct:
        // GameCardEquipment adds the damage and armour ones as flat amounts.
        case Affix::dmgV_pct:
        case Affix::firedmgV_pct:
        case Affix::lightdmgV_pct:
        case Affix::poisondmgV_pct:
        case Affix::armorV_pct:
        case Affix::armorV_pct_magic:
        case Affix::manaV:
        case Affix::lifeV:
        case Affix::strengthV:
        case Affix::dexV:
        case Affix::intV:
        case Affix::conV:
            return "<b>+" + value + " </b>" + open + name + close;
        case Affix::icedmgV_pct:
            return "<b>+" + value + " </b>" + open + name + seconds() + close;
        case Affix::stun_pct:
            return "<b>+" + value + "% </b>" + open + name + seconds() + close;
        case Affix::lifeleech:
        case Affix::manaleech:
            return open + ZRes::GetString("affixType_convert") + close + " <b>" + value + "</b>" + open + name + close;
        case Affix::indistruct:
            return open + name + close;
        default:
            // A type without a case above reads as a percentage, so a new flat type needs its own
            // case.
            return "<b>+" + value + "% </b>" + open + name + close;
    }
}

}  // namespace kvl
