#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace kvl {

class Camera;

// One floating text on its way up and out: what it says, where it floats and how long it has left.
struct FloatingTextEntry {
    std::string text;
    Color color = Color::white;
    Ref<Transform> anchor;  // followed while alive; null for a text at a point or on the screen
    bool anchored = false;  // whether the entry had an anchor (its loss ends the entry)
    Vector3 offset;         // from the anchor, in world units
    Vector3 point;          // where a point text floats, or a screen text's pixel position
    bool onScreen = false;  // a toast in screen pixels rather than in the world
    float age = 0;          // scaled seconds shown so far
    float lifetime = 1.2f;  // scaled seconds it is shown for

    /// Where the text floats in the world (the anchor's position plus the offset, or the point).
    Vector3 worldPosition() const { return anchor ? anchor->position() + offset : point; }
    /// Where the text shows on the screen through a camera (z < 0: behind it); a toast's own position.
    Vector3 screenPosition(const Camera* camera) const;
};

}  // namespace kvl
