/*
 * Holds one process-wide set of quality values behind static getters and setters. Numeric setters
 * bring their input into range before storing it, so getters return the stored value without
 * checks, while the two enum setters store what they are given. A reset hook puts the whole set
 * back to its defaults.
 */
#include "engine/render/cameras/QualitySettings.h"

#include <algorithm>

#include "engine/runtime/EngineStatics.h"

namespace kvl {

namespace {
struct State {
    int level = 2;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution resolution = ShadowResolution::Medium;
    float distance = 40;
    int pixelLights = 2;
    int antiAliasing = 0;
    int vSync = 1;
    float lodBias = 1;
};
// Built on the first call, so it can be used during static initialisation whatever the order of
// the source files.
State& state() {
    static State s;
    return s;
}
}  // namespace

// The context writes the player's quality at start-up; the next game reads its own, not this one's.
KVL2_RESET_WITH_ENGINE([] { state() = State{}; })

int QualitySettings::GetQualityLevel() { return state().level; }
// The flag is ignored, and a new level leaves shadows, lights and the other values as they were.
// Level 5 is stored as 2.
void QualitySettings::SetQualityLevel(int level, bool) { state().level = std::clamp(level, 0, 2); }
ShadowQuality QualitySettings::shadows() { return state().shadows; }
void QualitySettings::set_shadows(ShadowQuality value) { state().shadows = value; }
ShadowResolution QualitySettings::shadowResolution() { return state().resolution; }
void QualitySettings::set_shadowResolution(ShadowResolution value) { state().resolution = value; }
float QualitySettings::shadowDistance() { return state().distance; }
void QualitySettings::set_shadowDistance(float metres) { state().distance = std::max(metres, 0.0f); }

int QualitySettings::pixelLightCount() { return state().pixelLights; }
void QualitySettings::set_pixelLightCount(int count) { state().pixelLights = std::max(count, 0); }
int QualitySettings::antiAliasing() { return state().antiAliasing; }
// Tests run from the highest count down, so 6 gives 4, 16 gives 8, and 1 or a negative count gives
// 0.
void QualitySettings::set_antiAliasing(int samples) {
    state().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}
int QualitySettings::vSyncCount() { return state().vSync; }
void QualitySettings::set_vSyncCount(int count) { state().vSync = std::clamp(count, 0, 4); }
float QualitySettings::lodBias() { return state().lodBias; }
void QualitySettings::set_lodBias(float bias) { state().lodBias = std::max(bias, 0.0f); }

}  // namespace kvl
