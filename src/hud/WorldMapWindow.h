#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"

namespace kvl {

class Transform;

// The map of the location. Until the HUD lands it is a stand-in that keeps what it is told.
class WorldMapWindow : public Behaviour {
public:
    Event<> WorldMapWindowClosed;

    /// Opens the window.
    void Show() { isOpen_ = true; }
    /// Opens the map of the minimap profile around the followed object.
    void ShowMap(const std::string& profile, const Transform* followed) {
        Profile = profile;
        (void)followed;
        Show();
    }
    std::string Profile;
    /// The player closes the window.
    void Close() {
        if (!isOpen_) return;
        isOpen_ = false;
        WorldMapWindowClosed();
    }
    /// Whether the window is open.
    bool IsOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace kvl
