/*
 * Loads item timing from JSON, handing each field's current value over as the fallback, so
 * defaults set by a derived event serve for omitted keys.
 */
#include "engine/extras/cutscenes/CutsceneItems.h"

#include <nlohmann/json.hpp>

#include "engine/scene/DescriptionReader.h"

namespace kvl {

void CutsceneActorEvent::ApplyDescription(const nlohmann::json& p) {
    firetime = description::Value(p, "time", firetime);
}

void CutsceneGlobalEvent::ApplyDescription(const nlohmann::json& p) {
    firetime = description::Value(p, "time", firetime);
    duration = description::Value(p, "duration", duration);
}

}  // namespace kvl
