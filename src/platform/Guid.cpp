/*
 * Makes random GUID texts; the 37-byte buffer holds 36 characters and the terminator.
 */
#include "platform/Guid.h"

#include <uuid/uuid.h>

namespace kvl {

std::string Guid::NewGuidText() {
    uuid_t id;
    uuid_generate_random(id);
    char text[37];
    uuid_unparse_lower(id, text);
    return std::string(text, 36);
}

}  // namespace kvl
