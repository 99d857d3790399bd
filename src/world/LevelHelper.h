#pragma once

#include <string_view>

namespace kvl {

// Rules of the level world that the game rules ask about.
class LevelHelper {
public:
    LevelHelper() = delete;

    /// Whether the projectile template name is an arrow or a bullet ("Arrow..." or "Bullet...", any case).
    static bool IsArrowOrBullet(std::string_view projectileType);
    /// Whether the projectile template name is an arrow ("Arrow...", any case).
    static bool IsArrow(std::string_view projectileType);
};

}  // namespace kvl
