#pragma once

#include <vector>

#include "devtools/fidra/Fidra.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {
class Camera;
class Terrain;
}  // namespace kvl

namespace kvl::Fidra2Api {

// The optimiser's settings as properties, for the components beside it. The setters store what they are
// given unchecked: the optimiser validates its ranges only when it is initialised.
class FidraApi : public Behaviour {
public:
    void Awake() override;
    void Start() override;

    /// The facade itself.
    FidraApi* getFidra() { return this; }
    /// Has the optimiser take the cameras and terrains again.
    void autoReloadCamsTerrains();
    void setTerrains(const std::vector<Terrain*>& terrains);
    void setCameras(const std::vector<Camera*>& cameras);
    /// The last averaged frame rate.
    float getFps() const;

    int MinPixelLightCount() const;
    void set_MinPixelLightCount(int value);
    int MaxPixelLightCount() const;
    void set_MaxPixelLightCount(int value);
    float deadZoneLevel() const;
    void set_deadZoneLevel(float value);
    int DesiredFps() const;
    void set_DesiredFps(int value);
    float currentLevel() const;
    void set_currentLevel(float value);
    float MinCameraRenderDistance() const;
    void set_MinCameraRenderDistance(float value);
    float MaxCameraRenderDistance() const;
    void set_MaxCameraRenderDistance(float value);
    float MinFogEndDistance() const;
    void set_MinFogEndDistance(float value);
    float MaxFogEndDistance() const;
    void set_MaxFogEndDistance(float value);
    float MinLevelToEnableFog() const;
    void set_MinLevelToEnableFog(float value);
    float MinShadowDistance() const;
    void set_MinShadowDistance(float value);
    float MaxShadowDistance() const;
    void set_MaxShadowDistance(float value);
    bool doDebug() const;
    void set_doDebug(bool value);
    bool dontDestroyOnLoad() const;
    void set_dontDestroyOnLoad(bool value);
    bool CameraRenderDistance() const;
    void set_CameraRenderDistance(bool value);
    bool FogDistance() const;
    void set_FogDistance(bool value);
    bool ShadowDistance() const;
    void set_ShadowDistance(bool value);
    bool PixelLightCount() const;
    void set_PixelLightCount(bool value);
    bool ShadowResolution() const;
    void set_ShadowResolution(bool value);
    bool AntiAliasing() const;
    void set_AntiAliasing(bool value);
    Fidra::ShadowResolutions minShadowResolution() const;
    void set_minShadowResolution(Fidra::ShadowResolutions value);
    Fidra::ShadowResolutions maxShadowResolution() const;
    void set_maxShadowResolution(Fidra::ShadowResolutions value);
    Fidra::AntiAliasingLevels minAntiAliasing() const;
    void set_minAntiAliasing(Fidra::AntiAliasingLevels value);
    Fidra::AntiAliasingLevels maxAntiAliasing() const;
    void set_maxAntiAliasing(Fidra::AntiAliasingLevels value);

private:
    /// The optimiser, looked up again while the reference is empty; null (said once) when its object has
    /// none, and then the getters read zero and the setters store nothing.
    Fidra* target() const;
    mutable Ref<Fidra> fidra_;
    mutable bool missingLogged_ = false;
};

}  // namespace kvl::Fidra2Api
