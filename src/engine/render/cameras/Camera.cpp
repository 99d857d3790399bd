/*
 * Projects points between world, view, viewport and pixel space, finds cameras among those alive,
 * and records what a render would show. World points go through CurrentPose and ToView into
 * Project, and the way back runs through ViewportToView and FromView; both directions size the
 * view with HalfHeightAt. Constructors and destructor keep the live list in step, which main() and
 * allCameras() search. Render() draws nothing: it fires the pre-render event, then gathers lights
 * and visible renderers into a record.
 */
#include "engine/render/cameras/Camera.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyOrder.h"
#include "engine/render/cameras/RenderSettings.h"
#include "engine/render/cameras/RenderTexture.h"
#include "engine/render/cameras/RenderTexturePool.h"
#include "engine/render/cameras/Screen.h"
#include "engine/render/materials/Light.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Scene.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Camera);

namespace {
// Numbers cameras in the order they are built, copies included, so that allCameras() can break
// ties between equal depths.
std::uint64_t nextCreation = 1;

// Every camera alive, so that finding one walks the cameras, not the scenes. A camera leaves the list as it is
// destroyed, and an engine destroys every camera it holds as it stops.
std::vector<Camera*>& liveCameras() {
    // Built on first use, so it exists by the time the first camera adds itself.
    static std::vector<Camera*> cameras;
    return cameras;
}

// The enabled cameras on active objects of the searched scenes, in the order of the live list.
std::vector<Camera*> SearchableCameras(const std::vector<Scene*>& scenes, bool mainOnly) {
    std::vector<Camera*> out;
    for (Camera* camera : liveCameras())
        if (camera->isActiveAndEnabled() && (!mainOnly || camera->CompareTag("MainCamera")) &&
            HierarchyOrder::SearchedRoot(*camera, scenes))
            out.push_back(camera);
    return out;
}
}  // namespace

Camera::Camera() : creation_(nextCreation++) { liveCameras().push_back(this); }

// Render count, last render and cached pose are not taken over, and the copy gets its own creation
// number. A new setting has to be added here and in CopyFrom, or copies lose it.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      depth(other.depth),
      cullingMask(other.cullingMask),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      rect(other.rect),
      aspect_(other.aspect_),
      aspectSet_(other.aspectSet_),
      creation_(nextCreation++),
      targetTexture_(other.targetTexture_) {
    liveCameras().push_back(this);
}

Camera::~Camera() { std::erase(liveCameras(), this); }

// The answer of a search of the scenes in hierarchy order, from the few cameras alive: the hierarchy order is
// worked out only when several tagged cameras are enabled.
Camera* Camera::main() {
    const std::vector<Scene*> scenes = Scene::SearchableScenes();
    const std::vector<Camera*> tagged = SearchableCameras(scenes, true);
    if (tagged.size() <= 1) return tagged.empty() ? nullptr : tagged.front();
    Camera* first = nullptr;
    std::vector<int> firstKey;
    for (Camera* camera : tagged) {
        std::vector<int> key = HierarchyOrder::Key(*camera, scenes);
        // Keys compare element by element, so {0, 2} comes before {0, 2, 1}, and both before {1}.
        // The smallest key is the camera that stands first in the hierarchy.
        if (!first || key < firstKey) first = camera, firstKey = std::move(key);
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = SearchableCameras(Scene::SearchableScenes(), false);
    // Lower depth comes first. Depths 0, -1, 0 give the -1 camera, then the two others with the
    // older one ahead.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->creation_ < b->creation_;
    });
    return cameras;
}

Rect Camera::pixelRect() const {
    float width = static_cast<float>(targetTexture_ ? targetTexture_->width() : Screen::width());
    float height = static_cast<float>(targetTexture_ ? targetTexture_->height() : Screen::height());
    // The edges are clamped, not the size, so a rect hanging over the border is cut off there.
    // With x 0.75 and width 0.5 on a 1920 wide screen, the edges are 0.75 and 1: 480 pixels
    // starting at 1440.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return Rect(x0 * width, y0 * height, (x1 - x0) * width, (y1 - y0) * height);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }

int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    Rect pixels = pixelRect();
    // A view without height falls back to 1 instead of dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

void Camera::set_aspect(float value) {
    aspect_ = value;
    // From here on the ratio is fixed: later changes of rect, target or screen size no longer
    // alter it.
    aspectSet_ = true;
}

void Camera::set_targetTexture(RenderTexture* target) { targetTexture_ = target; }

// Reading the world pose walks the parents (each step a rotation and a scaled point); markers over characters
// project many points a frame through an unmoved camera, so the pose is kept while no transform of its
// chain has changed: nothing anywhere (one counter), else each link's own counter, parent by parent.
const Camera::Pose& Camera::CurrentPose() const {
    const Transform& t = transform();
    const std::uint64_t global = Transform::globalPoseVersion();
    // Nothing has moved anywhere since the pose was last confirmed, so the chain need not be
    // walked.
    if (pose_.read && pose_.globalVersion == global) return pose_;
    if (pose_.read && pose_.linked) {
        const Transform* link = &t;
        int i = 0;
        // Comparing the pointers as well as the versions catches a changed parent. Stored links
        // are never null, so once the parents run out the pointer test fails before link is used.
        while (i < pose_.depth && link == pose_.chain[static_cast<std::size_t>(i)].first &&
               link->localPoseVersion() == pose_.chain[static_cast<std::size_t>(i)].second) {
            link = link->parent();
            ++i;
        }
        // Both must end together: a link left over means the old root now has a parent of its own.
        // Storing the global version lets the next call take the short way above.
        if (i == pose_.depth && !link) {
            pose_.globalVersion = global;
            return pose_;
        }
    }
    pose_.position = t.position();
    pose_.rotation = t.rotation();
    pose_.inverse = Quaternion::Inverse(pose_.rotation);
    pose_.globalVersion = global;
    pose_.read = true;
    pose_.linked = true;
    pose_.depth = 0;
    for (const Transform* link = &t; link; link = link->parent()) {
        // The chain has a fixed size. For a deeper hierarchy the links are incomplete and must not
        // be trusted, so then only an unchanged global version keeps the pose.
        if (pose_.depth == static_cast<int>(pose_.chain.size())) {
            pose_.linked = false;
            break;
        }
        pose_.chain[static_cast<std::size_t>(pose_.depth++)] = {link, link->localPoseVersion()};
    }
    return pose_;
}

Vector3 Camera::ToView(const Vector3& world) const {
    const Pose& pose = CurrentPose();
    // The offset is taken before the rotation; FromView undoes the two in reverse order. An
    // unrotated camera at (0, 0, -10) sees the world point (1, 2, 0) at (1, 2, 10), with z as the
    // depth.
    return pose.inverse * (world - pose.position);
}

Vector3 Camera::FromView(const Vector3& view) const {
    const Pose& pose = CurrentPose();
    return pose.rotation * view + pose.position;
}

// Half the height of the view at a depth. Orthographic views have the same height everywhere; in
// perspective it grows with depth: 60 degrees at depth 10 gives 10 * tan(30°), about 5.77.
float Camera::HalfHeightAt(float depth) const {
    if (orthographic) return orthographicSize;
    // The tangent is kept for the angle it was worked out from. The field can be assigned
    // directly, so the value itself is compared to notice a change.
    if (fieldOfView != tanFov_) {
        tanFov_ = fieldOfView;
        tanHalfFov_ = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    return depth * tanHalfFov_;
}

Vector3 Camera::Project(const Vector3& position, const Rect& pixels) const {
    Vector3 v = ToView(position);
    // Same rule as aspect(), but from the rect the caller already has, which saves working it out
    // again.
    float aspectRatio = aspectSet_ ? aspect_ : (pixels.height > 0 ? pixels.width / pixels.height : 1.0f);
    float halfHeight = HalfHeightAt(v.z);
    float halfWidth = halfHeight * aspectRatio;
    // Maps -half..half to 0..1: at a half height of 10, a view y of 5 gives 0.75. The z stays the
    // view depth. For a point behind a perspective camera it is negative and x and y come out
    // mirrored, so callers need to look at z first.
    return Vector3((v.x / halfWidth + 1.0f) / 2.0f, (v.y / halfHeight + 1.0f) / 2.0f, v.z);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const { return Project(position, pixelRect()); }

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    Rect pixels = pixelRect();
    Vector3 viewport = Project(position, pixels);
    // Viewport x 0.5 in a view 960 wide that starts at pixel 960 lands on 1440.
    return Vector3(viewport.x * pixels.width + pixels.x, viewport.y * pixels.height + pixels.y, viewport.z);
}

Vector3 Camera::ViewportToView(float vx, float vy, float depth) const {
    float halfHeight = HalfHeightAt(depth);
    float halfWidth = halfHeight * aspect();
    // Reverses the mapping of Project: a viewport x of 0.75 becomes half of halfWidth, and 0.5 is
    // the middle.
    return Vector3((vx * 2.0f - 1.0f) * halfWidth, (vy * 2.0f - 1.0f) * halfHeight, depth);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    return FromView(ViewportToView(position.x, position.y, position.z));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    Rect pixels = pixelRect();
    // An empty view has no position to divide by, so its middle is taken.
    float vx = pixels.width > 0 ? (position.x - pixels.x) / pixels.width : 0.5f;
    float vy = pixels.height > 0 ? (position.y - pixels.y) / pixels.height : 0.5f;
    return ViewportToWorldPoint(Vector3(vx, vy, position.z));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The ray starts on the near plane; the z passed in is not used.
    Vector3 nearPoint = ViewportToWorldPoint(Vector3(position.x, position.y, nearClipPlane));
    if (orthographic) return Ray(nearPoint, transform().forward());
    // Perspective rays fan out from the camera's position through the near point, while the
    // orthographic ones above all run parallel to its forward axis.
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    Rect pixels = pixelRect();
    float vx = pixels.width > 0 ? (position.x - pixels.x) / pixels.width : 0.5f;
    float vy = pixels.height > 0 ? (position.y - pixels.y) / pixels.height : 0.5f;
    return ViewportPointToRay(Vector3(vx, vy, 0));
}

Event<Camera&>* Camera::onPreRender() {
    if (!Engine::HasCurrent()) return nullptr;
    RenderTexturePool* pool = Engine::Current().GetModule<RenderTexturePool>();
    // The event lives in the engine's pool, so without an engine there is nothing to subscribe to
    // and callers have to check for null.
    return pool ? &pool->preRender : nullptr;
}

// An axis-aligned box is outside the view when all eight corners lie beyond one of its six planes (a box
// straddling a corner of the view can pass; a renderer too many is harmless where nothing is drawn).
bool Camera::InView(const Bounds& bounds) const {
    const Vector3 lo = bounds.min(), hi = bounds.max();
    int beyond[6] = {0, 0, 0, 0, 0, 0};
    const float aspectRatio = aspect();
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick low or high on each axis: i = 5 (binary 101) takes high x,
        // low y and high z.
        const Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const Vector3 v = ToView(corner);
        // The side planes of a perspective view spread with depth, so the half sizes are worked
        // out anew for each corner.
        const float halfHeight = orthographic ? orthographicSize : HalfHeightAt(v.z);
        const float halfWidth = halfHeight * aspectRatio;
        beyond[0] += v.z < nearClipPlane;
        beyond[1] += v.z > farClipPlane;
        beyond[2] += v.x > halfWidth;
        beyond[3] += v.x < -halfWidth;
        beyond[4] += v.y > halfHeight;
        beyond[5] += v.y < -halfHeight;
    }
    // The planes are counted apart: a box with four corners past the left side and four past the
    // right has no count of 8 and stays in view.
    return std::none_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; });
}

// A render is rare (a portrait, an icon), so it may look at every renderer of the loaded scenes.
void Camera::Render() {
    // Comes first, so whatever a listener moves, hides or changes on the camera is already
    // reflected in the record below.
    if (Event<Camera&>* hook = onPreRender()) hook->Invoke(*this);
    ++renderCount_;
    RenderRecord record;
    record.camera = name();
    record.cameraRender = renderCount_;
    record.frame = Time::frameCount();
    record.ambientMode = RenderSettings::ambientMode();
    record.ambientLight = RenderSettings::ambientLight();
    // Only the enabled flag counts here; a light's place and range play no part.
    for (Light* light : GameObject::FindObjectsOfType<Light>())
        if (light->enabled()) ++record.lights;
    for (Renderer* renderer : GameObject::FindObjectsOfType<Renderer>()) {
        const int layer = renderer->gameObject().layer();
        // Each layer is one bit of the mask: a cullingMask of 5 lets layers 0 and 2 through.
        if (!renderer->isVisible() || (cullingMask & (1 << layer)) == 0 || !InView(renderer->bounds())) continue;
        record.objects.push_back({renderer->gameObject().name(), layer});
    }
    // Must come before the move below, which empties the record.
    if (targetTexture_) targetTexture_->StampRender(record);
    lastRender_ = std::move(record);
}

void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    depth = other.depth;
    cullingMask = other.cullingMask;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    rect = other.rect;
    aspect_ = other.aspect_;
    aspectSet_ = other.aspectSet_;
    targetTexture_ = other.targetTexture_;
    // The world pose is taken over, so the two cameras match even under different parents. Name,
    // tag, enabled state and render count stay this camera's own.
    transform().SetPositionAndRotation(other.transform().position(), other.transform().rotation());
    gameObject().set_layer(other.gameObject().layer());
}

void Camera::ApplyDescription(const nlohmann::json& p) {
    fieldOfView = description::Value(p, "fieldOfView", fieldOfView);
    // The short key wins over the long one, and with neither the present value stays; "far" works
    // the same way.
    nearClipPlane = description::Value(p, "near", description::Value(p, "nearClipPlane", nearClipPlane));
    farClipPlane = description::Value(p, "far", description::Value(p, "farClipPlane", farClipPlane));
    orthographic = description::Value(p, "orthographic", orthographic);
    orthographicSize = description::Value(p, "orthographicSize", orthographicSize);
    depth = description::Value(p, "depth", depth);
    cullingMask = description::Value(p, "cullingMask", cullingMask);
    // Anything but an array of exactly four elements leaves the rect as it was.
    if (auto it = description::Find(p, "rect"); it != p.end() && it->is_array() && it->size() == 4)
        rect = Rect((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
    // Goes through the setter, so a described aspect also stops following the view's pixel size.
    if (auto it = description::Find(p, "aspect"); it != p.end() && it->is_number()) set_aspect(it->get<float>());
}

}  // namespace kvl
