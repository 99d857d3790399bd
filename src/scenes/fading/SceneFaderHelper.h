#pragma once

#include <string>
#include "scenes/fading/SceneFader.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class SceneFader;

// The persistent object that loads a scene behind a fade to black; one per process. Only one faded change
// runs at a time: the next request is accepted once the screen is clear again.
class SceneFaderHelper : public Behaviour {
public:
    /// The helper, created on first use on a persistent object "SceneFaderHelper".
    static SceneFaderHelper& Instance();
    /// Whether a faded scene change runs.
    static bool IsFading();

    /// Fades out, loads the scene when black and fades back in; false (doing nothing) while a fade runs.
    /// Throws std::invalid_argument for a scene that cannot be loaded, before anything starts.
    bool LoadLevel(const std::string& name, bool fast);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The fader of the current fade.
    Ref<SceneFader> fader;
    /// Whether a faded scene change runs.
    bool isFading = false;
    /// The scene to load when the screen is black.
    std::string sceneName;

private:
    void StartFade();
    void CreateFader();
    static inline Ref<SceneFaderHelper> instance;
};

}  // namespace kvl
