#pragma once

#include <string_view>

#include "core/texts/TextFacade.h"

namespace kvl {

// Quest titles, task descriptions, dialogue lines and answers (a generated resource).
class ZQuestsRes : public TextFacade<ZQuestsRes> {
public:
    static constexpr std::string_view FileName = "zquestsres";
    static constexpr bool IsAutoGen = true;
};

extern template class TextFacade<ZQuestsRes>;

}  // namespace kvl
