#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace kvl {

class Scene;
class UIWindow;

// The scene's keeper of windows (one per scene): on the back key it hides the most recently shown open
// window whose escapeKeyAction is Hide. Disabled, it does nothing.
class UIWindowManager : public Behaviour {
public:
    /// The open windows of the manager's scene, most recently shown first.
    std::vector<UIWindow*> openWindows() const;
    /// The manager of a scene, or null.
    static UIWindowManager* ForScene(const Scene& scene);

    void Update() override;
};

}  // namespace kvl
