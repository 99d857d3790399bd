/*
 * Reads the times a cutscene schedules its items by; a missing key leaves the current value in
 * place.
 */
#include "engine/extras/CutsceneItems.h"

#include <nlohmann/json.hpp>

namespace kvl {

void CutsceneActorEvent::ApplyDescription(const nlohmann::json& p) { firetime = p.value("time", firetime); }

void CutsceneGlobalEvent::ApplyDescription(const nlohmann::json& p) {
    firetime = p.value("time", firetime);
    duration = p.value("duration", duration);
}

}  // namespace kvl
