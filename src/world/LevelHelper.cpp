#include "world/LevelHelper.h"

#include <cctype>

namespace kvl {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

}  // namespace

bool LevelHelper::IsArrowOrBullet(std::string_view projectileType) {
    return IsArrow(projectileType) || StartsWithIgnoringCase(projectileType, "Bullet");
}

bool LevelHelper::IsArrow(std::string_view projectileType) { return StartsWithIgnoringCase(projectileType, "Arrow"); }

}  // namespace kvl
