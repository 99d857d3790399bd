/*
 * Holds the enabled floating text components in three lists and drives them once a frame.
 * Components enter and leave through Add and Remove, which their OnEnable and OnDisable call. The
 * lists hold Refs, so a destroyed component shows up as null and is dropped.
 */
#include "engine/extras/floatingtext/FloatingTextModule.h"

#include <algorithm>

#include "engine/extras/floatingtext/DamageIndicator.h"
#include "engine/extras/floatingtext/FloatingTextFollower.h"
#include "engine/extras/floatingtext/FloatingTextPopup.h"
#include "engine/runtime/Engine.h"

namespace kvl {

KVL2_ENGINE_MODULE(FloatingTextModule)

FloatingTextModule& FloatingTextModule::Current() { return *Engine::Current().GetModule<FloatingTextModule>(); }

namespace {
// Listing an item twice would step it twice a frame and make its texts age at double speed, so a
// repeat is ignored.
template <typename T>
void AddTo(std::vector<Ref<T>>& list, T& item) {
    for (auto& r : list)
        if (r == &item) return;
    list.emplace_back(item);
}
// Also sweeps out dead entries; removing an unlisted item does no harm.
template <typename T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r == &item; });
}
}  // namespace

void FloatingTextModule::AfterLateUpdate(float deltaTime) {
    // The lists are purged first because the loops below dereference every Ref unchecked.
    std::erase_if(popups_, [](const Ref<FloatingTextPopup>& r) { return !r; });
    std::erase_if(followers_, [](const Ref<FloatingTextFollower>& r) { return !r; });
    std::erase_if(indicators_, [](const Ref<DamageIndicator>& r) { return !r; });
    for (auto& f : followers_) f->Follow();
    for (auto& p : popups_) p->Step(deltaTime);
    for (auto& i : indicators_) i->Step(deltaTime);
}

void FloatingTextModule::Add(FloatingTextPopup& popup) { AddTo(popups_, popup); }
void FloatingTextModule::Remove(FloatingTextPopup& popup) { RemoveFrom(popups_, popup); }
void FloatingTextModule::Add(FloatingTextFollower& follower) { AddTo(followers_, follower); }
void FloatingTextModule::Remove(FloatingTextFollower& follower) { RemoveFrom(followers_, follower); }
void FloatingTextModule::Add(DamageIndicator& indicator) { AddTo(indicators_, indicator); }
void FloatingTextModule::Remove(DamageIndicator& indicator) { RemoveFrom(indicators_, indicator); }

}  // namespace kvl
