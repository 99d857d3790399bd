#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Event.h"
#include "engine/runtime/EngineModule.h"
#include "engine/tween/TweenHandle.h"

namespace kvl {

class Object;
class Scene;
struct TweenRecord;
enum class TweenKind;

// The engine module that steps every tween after Update: pooled records in two lists, scaled and
// unscaled, each stepped in creation order. Records are reused; a handle names a record and the
// generation it had, so a handle outliving its tween is inert.
class TweenManager : public EngineModule {
public:
    TweenManager();
    ~TweenManager() override;

    /// The manager of the running engine, or null when none runs.
    static TweenManager* Instance();

    int Priority() const override { return ModulePriority::Tweens; }
    void AfterUpdate(float deltaTime) override;

    /// Makes a tween record of a kind on a target (null: none), on scaled time, with defaultEase.
    TweenHandle Create(TweenKind kind, Object* target, float duration);
    /// The live record of a handle, or null when the tween is gone.
    TweenRecord* Find(const TweenHandle& handle);

    /// Kills (or completes) every tween whose target is the object, or a component of it when it is a
    /// scene object; returns how many.
    int KillTarget(const Object& target, bool complete);
    /// Kills (or completes) every tween; returns how many.
    int KillAll(bool complete);
    /// Kills the tweens of a scene (their target is in it, or they have none and were made while it was
    /// active), without completing them; returns how many.
    int KillScene(const Scene& scene);
    /// Number of tweens that are still active (sequence members not counted).
    int ActiveCount() const;

    /// Kills one record.
    void Kill(TweenRecord& record, bool complete);
    /// Jumps one record to its end, with OnComplete and OnKill.
    void Complete(TweenRecord& record);
    /// Moves a record between the scaled and the unscaled list.
    void SetUnscaled(TweenRecord& record, std::uint32_t index, bool unscaled);
    /// Places a tween in a sequence at a time; false when it can't be placed.
    bool Place(const TweenHandle& sequence, const TweenHandle& tween, double at);

private:
    void StepList(std::vector<std::uint32_t>& list, bool unscaled, double deltaTime);
    void Advance(TweenRecord& record, double deltaTime);
    void Begin(TweenRecord& record);
    void Apply(TweenRecord& record, double previous);
    void ApplyValue(TweenRecord& record);
    void StepSequence(TweenRecord& record, double previous, double now);
    void StepItems(TweenRecord& record, double from, double to, bool ending);
    void ResetItems(TweenRecord& record);
    void Drop(TweenRecord& record);
    void Compact(std::vector<std::uint32_t>& list, bool unscaled);
    void Free(std::uint32_t index);
    bool TargetGone(const TweenRecord& record) const;
    /// Calls visit on every live top-level tween (sequence members are the sequence's), scaled ones first.
    template <typename F>
    void ForEachTopLevel(F&& visit);
    bool Invoke(TweenRecord& record, std::function<void()>& slot);

    std::vector<std::unique_ptr<TweenRecord>> records_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> scaled_;
    std::vector<std::uint32_t> unscaled_;
    EventToken sceneUnloaded_;
};

}  // namespace kvl
