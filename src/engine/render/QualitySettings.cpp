/*
 * Keeps the quality settings in one process-wide State that the static getters and setters share.
 * Nothing here ties them together: changing the level leaves the shadow settings as they are.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace kvl {

namespace {
struct State {
    int level = 2;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution resolution = ShadowResolution::Medium;
    float distance = 40;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int QualitySettings::GetQualityLevel() { return state().level; }
// Holds the level in 0 to 2, so 5 becomes 2 and -1 becomes 0; the second argument is ignored.
void QualitySettings::SetQualityLevel(int level, bool) { state().level = std::clamp(level, 0, 2); }
ShadowQuality QualitySettings::shadows() { return state().shadows; }
void QualitySettings::set_shadows(ShadowQuality value) { state().shadows = value; }
ShadowResolution QualitySettings::shadowResolution() { return state().resolution; }
void QualitySettings::set_shadowResolution(ShadowResolution value) { state().resolution = value; }
float QualitySettings::shadowDistance() { return state().distance; }
void QualitySettings::set_shadowDistance(float metres) { state().distance = std::max(metres, 0.0f); }

}  // namespace kvl
