#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// Spell names and descriptions (a generated resource).
class ZSpellsRes : public TextFacade<ZSpellsRes> {
public:
    static constexpr std::string_view FileName = "zspellsres";
    static constexpr bool IsAutoGen = true;
};

extern template class TextFacade<ZSpellsRes>;

}  // namespace kvl
