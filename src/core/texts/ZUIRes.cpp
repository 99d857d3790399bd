#include "core/texts/ZUIRes.h"

namespace kvl {

// The facade's manager and lookups are compiled here once, not in every file that reads a text.
template class TextFacade<ZUIRes>;

}  // namespace kvl
