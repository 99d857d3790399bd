/*
 * Turns an anchor's name into its enum value by its place in a table.
 */
#include "engine/ui/widgets/TextAnchor.h"

#include <array>

namespace kvl {

bool ParseTextAnchor(std::string_view name, TextAnchor& out) {
    // The order must match TextAnchor, because the index is cast to it: "MiddleCenter" is 4.
    static constexpr std::array<std::string_view, 9> names = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                              "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                              "LowerLeft",  "LowerCenter",  "LowerRight"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            out = static_cast<TextAnchor>(i);
            return true;
        }
    }
    // An unknown name leaves out untouched.
    return false;
}

}  // namespace kvl
