#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/runtime/EngineModule.h"

namespace kvl {

class Behaviour;
class Component;
class EventSystem;
class GameObject;
class Graphic;
class GraphicRaycaster;
class ITapInterceptor;

// Delivers queued taps and drags before the Update hooks: interceptors (the highlight overlay) first, then
// a raycast through the enabled raycaster canvases from the highest sort order down, later siblings first,
// to the first raycast target containing the point whose canvas groups block raycasts; from there the
// event climbs to the first handler.
class UIEventsModule : public EngineModule {
public:
    int Priority() const override { return ModulePriority::UIEvents; }
    void BeforeUpdate() override;

    /// Queues a tap.
    void QueueTap(Vector2 point);
    /// Queues one movement of a drag.
    void QueueDrag(Vector2 from, Vector2 to);
    /// Queues the end of the drag.
    void QueueEndDrag();
    /// Delivers a tap now (what the queued taps do); returns the graphic hit, or null.
    Graphic* DeliverTap(Vector2 point);
    /// The topmost raycast target at the point, or null.
    Graphic* Raycast(Vector2 point);

    /// Lists an enabled raycaster.
    void AddRaycaster(GraphicRaycaster& raycaster);
    /// Takes a raycaster off the list.
    void RemoveRaycaster(GraphicRaycaster& raycaster);
    /// Lists a tap interceptor (it must call RemoveInterceptor before it goes).
    void AddInterceptor(ITapInterceptor& interceptor, Component& owner);
    /// Takes an interceptor off the list.
    void RemoveInterceptor(ITapInterceptor& interceptor);
    /// Claims delivery for a system; false when another one of the scene already delivers.
    bool Claim(EventSystem& system);
    /// Gives delivery up.
    void Release(EventSystem& system);
    /// The system that delivers, or null.
    EventSystem* current() const;

    /// The module of the running engine.
    static UIEventsModule& Current();

private:
    enum class Kind { Tap, Drag, EndDrag };
    struct Pending {
        Kind kind;
        Vector2 from, to;
    };
    struct Interceptor {
        ITapInterceptor* interceptor;
        Ref<Component> owner;
    };
    void DeliverDrag(Vector2 from, Vector2 to);
    void DeliverEndDrag();

    std::vector<Pending> queue_;
    std::vector<Ref<GraphicRaycaster>> raycasters_;
    std::vector<Interceptor> interceptors_;
    std::vector<Ref<EventSystem>> systems_;  // the first alive one delivers
    Ref<Component> dragTarget_;
    Vector2 dragStart_;
};

}  // namespace kvl
