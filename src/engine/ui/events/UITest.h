#pragma once

#include <string_view>

namespace kvl {

class Component;
class Selectable;

// Presses widgets and touch controls by name, for the bot, tests and the command. A click acts at once,
// under the same rules as a tap, without a raycast.
class UITest {
public:
    /// Clicks the first click handler on the active object at the path (a name or a "/" path); false and
    /// one warning when there is none.
    static bool Click(std::string_view path);
    /// Clicks a widget.
    static bool Click(Selectable& selectable);
    /// Clicks any component that handles clicks (a button, a toggle, a touch button).
    static bool Click(Component& handler);
};

}  // namespace kvl
