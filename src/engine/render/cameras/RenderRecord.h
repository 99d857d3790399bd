#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/materials/Light.h"  // before the settings, whose sun is a reference to a light

namespace kvl {

/// One object a render drew: the object of a visible renderer inside the camera's view.
struct RenderedObject {
    std::string name;  // the renderer's object
    int layer = 0;     // that object's layer when it was drawn
};

// What one render of a camera drew. Nothing is drawn headless, so this stands for the picture: which objects
// were in the view and under which lights, so that a test can check a framing without pixels.
struct RenderRecord {
    std::string camera;      // the camera's object; empty when nothing was rendered
    int cameraRender = 0;    // the camera's count of renders at this one
    std::int64_t frame = 0;  // the frame it was rendered in
    int lights = 0;          // the enabled lights on active objects at the time
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight;                   // the flat ambient colour at the time
    std::vector<RenderedObject> objects;  // in hierarchy order, one entry per renderer

    /// Whether an object of that name was drawn.
    bool Drew(const std::string& name) const {
        for (const RenderedObject& object : objects)
            if (object.name == name) return true;
        return false;
    }
};

}  // namespace kvl
