/*
 * Queues pointer events and delivers them before the Update hooks, through lists of raycasters,
 * tap interceptors and event systems that register themselves. A tap passes the interceptors, then
 * Raycast picks a graphic, then the event climbs to the nearest enabled handler. A drag raycasts
 * only until it finds a handler, which then receives the later movements until the end event. The
 * lists hold Refs, so entries whose object is gone are dropped or skipped.
 */
#include "engine/ui/events/UIEventsModule.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerHandlers.h"

namespace kvl {

KVL2_ENGINE_MODULE(UIEventsModule)

UIEventsModule& UIEventsModule::Current() { return *Engine::Current().GetModule<UIEventsModule>(); }

void UIEventsModule::BeforeUpdate() {
    if (queue_.empty()) return;
    std::vector<Pending> queue;
    // Swapping empties the member first: events queued by a handler wait for the next call, and
    // the loop never runs over a vector that is growing.
    queue.swap(queue_);
    // Checked once for the whole batch, which is dropped with a single warning.
    if (!current()) {
        Debug::LogWarning("No EventSystem is enabled: " + std::to_string(queue.size()) + " pointer event(s) dropped");
        return;
    }
    for (const Pending& p : queue) {
        switch (p.kind) {
            case Kind::Tap:
                DeliverTap(p.to);
                break;
            case Kind::Drag:
                DeliverDrag(p.from, p.to);
                break;
            case Kind::EndDrag:
                DeliverEndDrag();
                break;
        }
    }
}

void UIEventsModule::QueueTap(Vector2 point) { queue_.push_back({Kind::Tap, point, point}); }
void UIEventsModule::QueueDrag(Vector2 from, Vector2 to) { queue_.push_back({Kind::Drag, from, to}); }
void UIEventsModule::QueueEndDrag() { queue_.push_back({Kind::EndDrag, {}, {}}); }

namespace {

// Hierarchy position as sibling indices from the scene down, so that "later" compares as greater.
std::vector<int> HierarchyPath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->transform().GetSiblingIndex());
    int sceneIndex = 0;
    const auto& scenes = Engine::Current().scenes();
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == object.scene()) sceneIndex = static_cast<int>(i);
    // Pushed last so that the reversal puts the scene first. The second child of the third root in
    // scene 0 gives {0, 2, 1}, which compares greater than its parent's {0, 2} and less than the
    // next root's {0, 3}.
    path.push_back(sceneIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

// The graphics a canvas draws, in drawing order; nested canvases that sort on their own are left out.
void CollectGraphics(GameObject& object, const Canvas& owner, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) return;
    if (auto* nested = object.GetComponent<Canvas>();
        nested && nested != &owner && nested->enabled() && nested->overrideSorting)
        return;
    for (auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) out.push_back(g);
    for (auto& child : object.children()) CollectGraphics(*child, owner, out);
}

// Climbs from the object to its root and returns the first component that implements the
// interface. Disabled handlers are passed over, so a parent's handler can still get the event.
template <typename Handler>
Component* FindHandler(GameObject& start) {
    for (GameObject* o = &start; o; o = o->parent())
        for (auto& c : o->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

}  // namespace

Graphic* UIEventsModule::Raycast(Vector2 point) {
    struct Entry {
        Canvas* canvas;
        int order;
        mutable std::vector<int> path;  // worked out only when two canvases share an order
        const std::vector<int>& Path() const {
            if (path.empty()) path = HierarchyPath(canvas->gameObject());
            return path;
        }
    };
    std::vector<Entry> canvases;
    // Dead references must go first, as the loop below dereferences each entry.
    std::erase_if(raycasters_, [](const Ref<GraphicRaycaster>& r) { return !r; });
    for (auto& r : raycasters_) {
        if (!r->isActiveAndEnabled()) continue;
        auto* canvas = r->GetComponent<Canvas>();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        canvases.push_back({canvas, canvas->effectiveSortingOrder(), {}});
    }
    // Higher sorting orders come first; on a tie the canvas later in the hierarchy wins.
    std::sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.Path() > b.Path();
    });
    std::vector<Graphic*> graphics;
    for (const Entry& e : canvases) {
        if (e.canvas->isRootCanvas()) e.canvas->UpdateRootRect();
        graphics.clear();
        CollectGraphics(e.canvas->gameObject(), *e.canvas, graphics);
        // Walks the drawing order backwards, so the topmost graphic is tested first. One that
        // fails a test does not block the point: the search goes on with the graphic below, then
        // with the next canvas.
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget || !g->isActiveAndEnabled() || !g->ContainsScreenPoint(point)) continue;
            if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
            return g;
        }
    }
    return nullptr;
}

// Returns the graphic hit even when no handler was found above it; null means that the tap was
// swallowed or hit nothing.
Graphic* UIEventsModule::DeliverTap(Vector2 point) {
    std::erase_if(interceptors_, [](const Interceptor& i) { return !i.owner; });
    // Iterates over a copy because InterceptTap may change the list. The owner is tested again for
    // each entry, since an earlier interceptor may have destroyed or disabled it.
    for (const Interceptor& i : std::vector<Interceptor>(interceptors_)) {
        if (!i.owner || !i.owner->isActiveAndEnabled()) continue;
        bool swallowed = false;
        Engine::Guard(i.owner.get(), [&] { swallowed = i.interceptor->InterceptTap(point); });
        if (swallowed) return nullptr;
    }
    Graphic* hit = Raycast(point);
    if (!hit) return nullptr;
    if (Component* handler = FindHandler<IPointerClickHandler>(hit->gameObject())) {
        PointerEventData event{point, point, Vector2(0, 0)};
        // Component and the handler interface are separate bases, so the cast has to be dynamic.
        // FindHandler chose the component by this same cast.
        Engine::Guard(handler, [&] { dynamic_cast<IPointerClickHandler*>(handler)->OnPointerClick(event); });
    }
    return hit;
}

void UIEventsModule::DeliverDrag(Vector2 from, Vector2 to) {
    // Raycasts only while no target is held, so the drag stays with its object after the pointer
    // leaves it. If no handler is found, the next movement tries again from its own starting
    // point.
    if (!dragTarget_) {
        Graphic* hit = Raycast(from);
        if (!hit) return;
        dragTarget_ = FindHandler<IDragHandler>(hit->gameObject());
        dragStart_ = from;
        if (!dragTarget_) return;
    }
    // The press position stays at the drag's start while delta covers one movement: after (10,10)
    // to (20,10), a move on to (35,10) reports press (10,10) and delta (15,0).
    PointerEventData event{to, dragStart_, to - from};
    Component* target = dragTarget_.get();
    Engine::Guard(target, [&] { dynamic_cast<IDragHandler*>(target)->OnDrag(event); });
}

void UIEventsModule::DeliverEndDrag() {
    if (!dragTarget_) return;
    Component* target = dragTarget_.get();
    // Cleared before the handler runs, so a new drag can start whatever the handler does; the raw
    // pointer is taken beforehand for the call.
    dragTarget_.Reset();
    PointerEventData event{dragStart_, dragStart_, Vector2(0, 0)};
    Engine::Guard(target, [&] { dynamic_cast<IDragHandler*>(target)->OnEndDrag(event); });
}

void UIEventsModule::AddRaycaster(GraphicRaycaster& raycaster) {
    for (auto& r : raycasters_)
        if (r == &raycaster) return;
    raycasters_.emplace_back(raycaster);
}

void UIEventsModule::RemoveRaycaster(GraphicRaycaster& raycaster) {
    std::erase_if(raycasters_, [&](const Ref<GraphicRaycaster>& r) { return !r || r == &raycaster; });
}

// The interceptor is held as a raw pointer; the owner's Ref tells whether it may still be called.
// Adding the same one again keeps the first owner.
void UIEventsModule::AddInterceptor(ITapInterceptor& interceptor, Component& owner) {
    for (auto& i : interceptors_)
        if (i.interceptor == &interceptor) return;
    interceptors_.push_back({&interceptor, Ref<Component>(owner)});
}

void UIEventsModule::RemoveInterceptor(ITapInterceptor& interceptor) {
    std::erase_if(interceptors_, [&](const Interceptor& i) { return i.interceptor == &interceptor; });
}

EventSystem* UIEventsModule::current() const {
    for (auto& s : systems_)
        if (s) return s.get();
    return nullptr;
}

// Allows one system per scene, so several can be listed when several scenes are loaded. True
// therefore means listed, not delivering: current() picks the first live one.
bool UIEventsModule::Claim(EventSystem& system) {
    std::erase_if(systems_, [](const Ref<EventSystem>& s) { return !s; });
    for (auto& s : systems_) {
        if (s == &system) return true;
        if (s->gameObject().scene() == system.gameObject().scene()) {
            Debug::LogWarning("A second EventSystem in the scene stays inert: '" + system.name() + "'", &system);
            return false;
        }
    }
    systems_.emplace_back(system);
    return true;
}

// The other entries keep their order, so the next listed system takes over delivery. One that
// Claim refused is not in the list and has to claim again.
void UIEventsModule::Release(EventSystem& system) {
    std::erase_if(systems_, [&](const Ref<EventSystem>& s) { return !s || s == &system; });
}

}  // namespace kvl
