#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/cameras/RenderRecord.h"

namespace kvl {

class RenderTexture;

/// What a camera clears its view to before rendering.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the scene. Nothing is drawn headless: a camera keeps its lens and viewport so that the game
// can project between the world and the screen (markers over characters, taps on the ground), and a render
// records what it would have drawn (the visible renderers in its view and culling mask, the lights and the
// ambient of the moment), on the camera and on its target. The camera looks along its transform's +z.
class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    /// The first enabled camera tagged "MainCamera" in hierarchy order, or null.
    static Camera* main();
    /// Every enabled camera on an active object, by depth, then by creation.
    static std::vector<Camera*> allCameras();
    /// Number of enabled cameras on active objects.
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    /// Vertical field of view in degrees (60 by default).
    float fieldOfView = 60.0f;
    /// Distance of the near clip plane (0.3 by default).
    float nearClipPlane = 0.3f;
    /// Distance of the far clip plane (1000 by default).
    float farClipPlane = 1000.0f;
    /// Whether the projection is orthographic.
    bool orthographic = false;
    /// Half the vertical extent of an orthographic view, in metres.
    float orthographicSize = 5.0f;
    /// Rendering order among cameras: lower renders first.
    float depth = 0.0f;
    /// The layers the camera renders.
    int cullingMask = -1;
    /// What the view is cleared to.
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    /// The colour of a solid-colour clear.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    /// The viewport in normalised coordinates of the screen or target (0, 0, 1, 1 by default).
    Rect rect{0, 0, 1, 1};

    /// Width over height: the set value, else that of the pixel rectangle.
    float aspect() const;
    /// Fixes the aspect ratio (until ResetAspect).
    void set_aspect(float value);
    /// Goes back to the aspect of the pixel rectangle.
    void ResetAspect() { aspectSet_ = false; }
    /// The viewport in pixels of the target, or of the screen when there is no target.
    Rect pixelRect() const;
    /// Width of the viewport in pixels.
    int pixelWidth() const;
    /// Height of the viewport in pixels.
    int pixelHeight() const;

    /// The render target, or null for the screen.
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    /// Renders into a target from now on (null: the screen).
    void set_targetTexture(RenderTexture* target);

    /// A world point in pixels of the screen (or target): x and y from the bottom left, z the depth in metres
    /// along the view. Behind the camera z is negative and x, y come out mirrored.
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    /// A world point in viewport coordinates (0 to 1 across the view), z the depth in metres.
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    /// A screen point (x, y in pixels, z the depth in metres) back in the world.
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    /// A viewport point (x, y in 0 to 1, z the depth in metres) back in the world.
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    /// The ray from the camera through a screen point (from the near plane for a perspective view).
    Ray ScreenPointToRay(const Vector3& position) const;
    /// The ray from the camera through a viewport point.
    Ray ViewportPointToRay(const Vector3& position) const;

    /// Renders once: raises onPreRender, records what is in view and stamps the target with the record.
    void Render();
    /// Number of renders so far.
    int renderCount() const { return renderCount_; }
    /// What the last render drew.
    const RenderRecord& lastRender() const { return lastRender_; }
    /// Raised by every camera just before it renders (null without an engine).
    static Event<Camera&>* onPreRender();
    /// Copies another camera's settings, its world pose and its object's layer.
    void CopyFrom(const Camera& other);

    /// Reads fieldOfView, near, far, orthographic, orthographicSize, depth, cullingMask, rect, aspect.
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    // The world pose the projections use, with what it was read at: the global pose counter and, for each
    // transform from the camera's up its parents, its own change counter.
    struct Pose {
        Vector3 position;
        Quaternion rotation, inverse;
        std::uint64_t globalVersion = 0;
        std::array<std::pair<const Transform*, std::uint64_t>, 8> chain{};
        int depth = 0;        // transforms recorded in chain
        bool read = false;    // whether the pose was read at all
        bool linked = false;  // whether chain holds the whole chain (a longer one is read after any change)
    };
    // The pose, read again only when a transform it depends on has changed.
    const Pose& CurrentPose() const;

    Vector3 ToView(const Vector3& world) const;
    Vector3 FromView(const Vector3& view) const;
    Vector3 ViewportToView(float vx, float vy, float depth) const;
    Vector3 Project(const Vector3& world, const Rect& pixels) const;
    float HalfHeightAt(float depth) const;
    bool InView(const Bounds& bounds) const;

    float aspect_ = 1.0f;
    bool aspectSet_ = false;
    int renderCount_ = 0;
    mutable float tanFov_ = -1.0f;  // the field of view tanHalfFov_ was computed for
    mutable float tanHalfFov_ = 0.0f;
    std::uint64_t creation_ = 0;
    Ref<RenderTexture> targetTexture_;
    RenderRecord lastRender_;
    mutable Pose pose_;
};

}  // namespace kvl
