#pragma once

#include <memory>

#include "characters/looks/HeroDisplayController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "rules/Hero.h"

namespace kvl {

class GameObject;

// A 3D preview stage of one hero. The stage's model and camera come with its screen; until then it keeps
// what it was asked to show, so that the screens using it can be seen to ask.
class HeroDisplayEnv : public Behaviour {
public:
    /// Where the stage camera looks.
    enum class Zoom { None, Head, Body };

    /// The object that holds the preview model; hidden when no hero is shown.
    Ref<GameObject> heroContainer;

    /// Shows the hero (none hides the container); rebuilt unless the existing model is to be re-dressed.
    void SetHero(std::shared_ptr<kvl::Hero> hero, bool displayFiream, bool playSpawnParticles,
                 bool playLevelUpParticles, bool useExistingController);
    /// Hides the hero container.
    void ClearAll();
    /// Fires the creation idle on the shown model.
    void SetIdleHeroCreation();
    /// Moves the stage camera to the head over the seconds, unless it is there.
    void ZoomToHead(float seconds);
    /// Moves the stage camera to the body over the seconds, unless it is there.
    void ZoomToBody(float seconds);

    /// The preview model of the hero shown (from "Hero/HeroDisplay"), or null.
    Ref<HeroDisplayController> heroDisplay;
    /// The hero shown, or null.
    const std::shared_ptr<kvl::Hero>& ShownHero() const { return hero_; }
    /// Number of model rebuilds, of spawn-particle plays and of creation idles.
    int Rebuilds = 0;
    int SpawnParticles = 0;
    int IdleTriggers = 0;
    /// Where the camera is, and how long its last move took.
    Zoom CurrentZoom = Zoom::None;
    float LastZoomSeconds = 0;

private:
    // A new preview model where the old one stood, dressed as the hero.
    void BuildHeroDisplay(bool displayFiream);
    std::shared_ptr<kvl::Hero> hero_;
};

}  // namespace kvl
