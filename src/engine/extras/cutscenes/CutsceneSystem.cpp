/*
 * Keeps the list of playing cutscenes and steps it once a frame; Add ignores a cutscene already
 * listed.
 */
#include "engine/extras/cutscenes/CutsceneSystem.h"

#include <algorithm>

#include "engine/extras/cutscenes/Cutscene.h"

namespace kvl {

namespace {
CutsceneSystem* instance = nullptr;
}  // namespace

KVL2_ENGINE_MODULE(CutsceneSystem)

CutsceneSystem::CutsceneSystem() { instance = this; }

CutsceneSystem::~CutsceneSystem() {
    // A newer module that has taken over the pointer keeps it.
    if (instance == this) instance = nullptr;
}

CutsceneSystem* CutsceneSystem::Instance() { return instance; }

void CutsceneSystem::AfterLateUpdate(float deltaTime) {
    stepping_ = true;
    // The count is fixed up front, so a cutscene added during a step waits for the next frame.
    const std::size_t count = playing_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Cutscene* c = playing_[i]) c->Step(deltaTime);
    stepping_ = false;
    std::erase(playing_, nullptr);
}

void CutsceneSystem::Add(Cutscene& cutscene) {
    if (std::find(playing_.begin(), playing_.end(), &cutscene) == playing_.end()) playing_.push_back(&cutscene);
}

void CutsceneSystem::Remove(Cutscene& cutscene) {
    auto it = std::find(playing_.begin(), playing_.end(), &cutscene);
    if (it == playing_.end()) return;
    // Erasing here would shift the slots under the running loop.
    if (stepping_) {
        *it = nullptr;
    } else {
        playing_.erase(it);
    }
}

}  // namespace kvl
