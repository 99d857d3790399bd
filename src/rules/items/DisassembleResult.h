#pragma once

#include <memory>
#include <vector>

#include "rules/cards/EquipmentAffix.h"

namespace kvl {

// What disassembling an equipment card yields: currency and the salvaged affixes.
class DisassembleResult {
public:
    int Gold = 0;
    int Kelvars = 0;
    std::vector<std::shared_ptr<EquipmentAffix>> Affixes;
};

}  // namespace kvl
