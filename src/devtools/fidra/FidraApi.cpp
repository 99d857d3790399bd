/*
 * Forwards property reads, property writes and a few commands to the Fidra component on the same
 * game object. Apart from Awake and Start, the methods here go through target(), which keeps a
 * cached reference and fills it on demand. Getters read the component's field at the moment of the
 * call and setters write straight into it, so no setting is held here and nothing can fall out of
 * step. The only state of its own is that reference and the flag that limits the error to one
 * line.
 */
#include "devtools/fidra/FidraApi.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/renderers/Terrain.h"
#include "engine/runtime/Debug.h"
#include "game/scene/GameScene.h"

namespace kvl::Fidra2Api {

KVL2_REGISTER_COMPONENT(FidraApi);

// An early lookup, so that later calls usually find the reference filled. A miss is not reported
// here, because target() tries again on the first use.
void FidraApi::Awake() { fidra_ = gameObject().GetComponent<Fidra>(); }

// Repeats the lookup, which picks up a Fidra that was added to the object after Awake ran.
void FidraApi::Start() { fidra_ = gameObject().GetComponent<Fidra>(); }

// Const because the getters call it, yet it may fill the cache and set the log flag; both members
// are mutable for that reason. A getter can therefore cost a component lookup and write a log
// line.
Fidra* FidraApi::target() const {
    // With no Fidra on the object this lookup is repeated on every call, so one that is added
    // later is still found without any reset.
    if (!fidra_) fidra_ = gameObject().GetComponent<Fidra>();
    // The flag is never cleared. If a Fidra turns up after the error and is lost again later, the
    // second loss is silent.
    if (!fidra_ && !missingLogged_) {
        Debug::LogError("FidraApi: no Fidra on " + gameObject().name());
        missingLogged_ = true;
    }
    // May be null, so callers test the pointer before they use it.
    return fidra_.get();
}

void FidraApi::autoReloadCamsTerrains() {
    if (Fidra* fidra = target()) fidra->reloadTerrainsCams();
}

// Replaces the optimiser's list and does nothing more: no reload is started from here. Without a
// Fidra the terrains given are dropped, not kept for later, so the caller has to pass them again.
void FidraApi::setTerrains(const std::vector<Terrain*>& terrains) {
    Fidra* fidra = target();
    if (!fidra) return;
    auto& list = fidra->Terrains;
    // Clearing first makes the call a replacement and not an addition: after {a, b} and then {c},
    // the list holds c alone. An empty vector leaves the list empty.
    list.clear();
    // Entries go in as given and in the same order; null pointers and duplicates are not filtered
    // out here.
    for (Terrain* terrain : terrains) list.emplace_back(terrain);
}

// Follows the same replace-all rule as setTerrains; the two lists are independent, so either can
// be set without the other.
void FidraApi::setCameras(const std::vector<Camera*>& cameras) {
    Fidra* fidra = target();
    if (!fidra) return;
    auto& list = fidra->Cameras;
    list.clear();
    for (Camera* camera : cameras) list.emplace_back(camera);
}

float FidraApi::getFps() const {
    const Fidra* fidra = target();
    // Zero also stands for a missing Fidra, so a caller that divides by the result must check it
    // first.
    return fidra ? fidra->latestFps : 0;
}

int FidraApi::MinPixelLightCount() const {
    const Fidra* fidra = target();
    return fidra ? fidra->minPixelLightCount : int{};
}
// The two bounds are stored independently and never compared here. Moving a range from 1..2 to
// 3..4 by setting the minimum first leaves 3..2 in place until the maximum follows, so set both
// before anything reads them.
void FidraApi::set_MinPixelLightCount(int value) {
    if (Fidra* fidra = target()) fidra->minPixelLightCount = value;
}
int FidraApi::MaxPixelLightCount() const {
    const Fidra* fidra = target();
    return fidra ? fidra->maxPixelLightCount : int{};
}
void FidraApi::set_MaxPixelLightCount(int value) {
    if (Fidra* fidra = target()) fidra->maxPixelLightCount = value;
}
float FidraApi::deadZoneLevel() const {
    const Fidra* fidra = target();
    return fidra ? fidra->deadZoneLevel : float{};
}
void FidraApi::set_deadZoneLevel(float value) {
    if (Fidra* fidra = target()) fidra->deadZoneLevel = value;
}
int FidraApi::DesiredFps() const {
    const Fidra* fidra = target();
    return fidra ? fidra->DesiredFps : int{};
}
void FidraApi::set_DesiredFps(int value) {
    if (Fidra* fidra = target()) fidra->DesiredFps = value;
}
float FidraApi::currentLevel() const {
    const Fidra* fidra = target();
    return fidra ? fidra->currentLevel : float{};
}
// Overwrites the level field only; none of the settings that depend on the level are applied by
// this call.
void FidraApi::set_currentLevel(float value) {
    if (Fidra* fidra = target()) fidra->currentLevel = value;
}
float FidraApi::MinCameraRenderDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->minCameraRenderDistance : float{};
}
void FidraApi::set_MinCameraRenderDistance(float value) {
    if (Fidra* fidra = target()) fidra->minCameraRenderDistance = value;
}
float FidraApi::MaxCameraRenderDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->maxCameraRenderDistance : float{};
}
void FidraApi::set_MaxCameraRenderDistance(float value) {
    if (Fidra* fidra = target()) fidra->maxCameraRenderDistance = value;
}
float FidraApi::MinFogEndDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->minFogEndDistance : float{};
}
void FidraApi::set_MinFogEndDistance(float value) {
    if (Fidra* fidra = target()) fidra->minFogEndDistance = value;
}
float FidraApi::MaxFogEndDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->maxFogEndDistance : float{};
}
void FidraApi::set_MaxFogEndDistance(float value) {
    if (Fidra* fidra = target()) fidra->maxFogEndDistance = value;
}
float FidraApi::MinLevelToEnableFog() const {
    const Fidra* fidra = target();
    return fidra ? fidra->minLevelToEnableFog : float{};
}
void FidraApi::set_MinLevelToEnableFog(float value) {
    if (Fidra* fidra = target()) fidra->minLevelToEnableFog = value;
}
float FidraApi::MinShadowDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->minShadowDistance : float{};
}
void FidraApi::set_MinShadowDistance(float value) {
    if (Fidra* fidra = target()) fidra->minShadowDistance = value;
}
float FidraApi::MaxShadowDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->maxShadowDistance : float{};
}
void FidraApi::set_MaxShadowDistance(float value) {
    if (Fidra* fidra = target()) fidra->maxShadowDistance = value;
}
bool FidraApi::doDebug() const {
    const Fidra* fidra = target();
    return fidra ? fidra->doDebug : bool{};
}
// Takes effect wherever the component next reads the field; nothing is notified of the change.
void FidraApi::set_doDebug(bool value) {
    if (Fidra* fidra = target()) fidra->doDebug = value;
}
bool FidraApi::dontDestroyOnLoad() const {
    const Fidra* fidra = target();
    return fidra ? fidra->dontDestroyOnLoad : bool{};
}
// Changes the stored option only. The call itself does nothing to the lifetime of the game object.
void FidraApi::set_dontDestroyOnLoad(bool value) {
    if (Fidra* fidra = target()) fidra->dontDestroyOnLoad = value;
}
// A switch, not a distance: the distances are in MinCameraRenderDistance and
// MaxCameraRenderDistance. The same split holds for the bool properties that follow, whose names
// read like quantities.
bool FidraApi::CameraRenderDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->CameraRenderDistance : bool{};
}
void FidraApi::set_CameraRenderDistance(bool value) {
    if (Fidra* fidra = target()) fidra->CameraRenderDistance = value;
}
bool FidraApi::FogDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->FogDistance : bool{};
}
void FidraApi::set_FogDistance(bool value) {
    if (Fidra* fidra = target()) fidra->FogDistance = value;
}
bool FidraApi::ShadowDistance() const {
    const Fidra* fidra = target();
    return fidra ? fidra->ShadowDistance : bool{};
}
// A number passed by mistake converts silently to bool: set_ShadowDistance(150) stores true and
// leaves both distance bounds as they were.
void FidraApi::set_ShadowDistance(bool value) {
    if (Fidra* fidra = target()) fidra->ShadowDistance = value;
}
bool FidraApi::PixelLightCount() const {
    const Fidra* fidra = target();
    return fidra ? fidra->PixelLightCount : bool{};
}
// Here too a count converts to bool, so 4 stores true; the counts themselves go through
// set_MinPixelLightCount and set_MaxPixelLightCount.
void FidraApi::set_PixelLightCount(bool value) {
    if (Fidra* fidra = target()) fidra->PixelLightCount = value;
}
bool FidraApi::ShadowResolution() const {
    const Fidra* fidra = target();
    return fidra ? fidra->ShadowResolution : bool{};
}
void FidraApi::set_ShadowResolution(bool value) {
    if (Fidra* fidra = target()) fidra->ShadowResolution = value;
}
bool FidraApi::AntiAliasing() const {
    const Fidra* fidra = target();
    return fidra ? fidra->AntiAliasing : bool{};
}
void FidraApi::set_AntiAliasing(bool value) {
    if (Fidra* fidra = target()) fidra->AntiAliasing = value;
}
Fidra::ShadowResolutions FidraApi::minShadowResolution() const {
    const Fidra* fidra = target();
    // Without a Fidra this yields the enum's zero value, which a caller cannot tell from a setting
    // that really has that value.
    return fidra ? fidra->minShadowResolution : Fidra::ShadowResolutions{};
}
void FidraApi::set_minShadowResolution(Fidra::ShadowResolutions value) {
    if (Fidra* fidra = target()) fidra->minShadowResolution = value;
}
Fidra::ShadowResolutions FidraApi::maxShadowResolution() const {
    const Fidra* fidra = target();
    return fidra ? fidra->maxShadowResolution : Fidra::ShadowResolutions{};
}
void FidraApi::set_maxShadowResolution(Fidra::ShadowResolutions value) {
    if (Fidra* fidra = target()) fidra->maxShadowResolution = value;
}
Fidra::AntiAliasingLevels FidraApi::minAntiAliasing() const {
    const Fidra* fidra = target();
    return fidra ? fidra->minAntiAliasing : Fidra::AntiAliasingLevels{};
}
void FidraApi::set_minAntiAliasing(Fidra::AntiAliasingLevels value) {
    if (Fidra* fidra = target()) fidra->minAntiAliasing = value;
}
Fidra::AntiAliasingLevels FidraApi::maxAntiAliasing() const {
    const Fidra* fidra = target();
    // The fallback is again the enum's zero value, the same one minAntiAliasing gives, so without
    // a Fidra both bounds read equal.
    return fidra ? fidra->maxAntiAliasing : Fidra::AntiAliasingLevels{};
}
void FidraApi::set_maxAntiAliasing(Fidra::AntiAliasingLevels value) {
    if (Fidra* fidra = target()) fidra->maxAntiAliasing = value;
}

}  // namespace kvl::Fidra2Api
