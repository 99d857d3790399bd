#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// Monster names (a generated resource).
class ZMonstersRes : public TextFacade<ZMonstersRes> {
public:
    static constexpr std::string_view FileName = "zmonstersres";
    static constexpr bool IsAutoGen = true;
};

extern template class TextFacade<ZMonstersRes>;

}  // namespace kvl
