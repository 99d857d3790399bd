#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "hud/alerts/AlertStar.h"

namespace kvl {

// The wanted-level stars the guards manager drives: the panel shows while the hero is wanted, the first
// stars filled up to the level (active while guards are in range), the rest empty.
class AlertCanvas : public Behaviour {
public:
    /// The panel holding the stars (found by name "AlertPanel" when unset).
    Ref<GameObject> AlertPanel;
    /// The stars, first star first (the AlertStar components below the panel when unset).
    std::vector<Ref<AlertStar>> Stars;

    /// Hides the stars: nobody is looking for the hero yet.
    void Initialize();
    /// Shows the panel exactly when input is on and the hero is wanted; the stars keep their looks.
    void SetEnabled(bool enabled, int currentLevel);
    /// Redraws the stars for the wanted level; active while guards are in range.
    void UpdateCurrentLevel(int currentLevel, bool isActive);

    /// What the canvas shows: the panel, the level last drawn and whether it was drawn active.
    bool Shown = false;
    int Level = 0;
    bool Active = false;
    /// How often the guards manager set the canvas up.
    int Initializations() const { return initializations_; }

    void Awake() override;

private:
    void ShowPanel(bool shown);
    int initializations_ = 0;
};

}  // namespace kvl
