#pragma once

#include <memory>

#include "characters/hero/HeroController.h"

namespace kvl {

// The hero on a preview stage: the same model and equipment as in play, with every behaviour off.
class HeroDisplayController : public HeroController {
public:
    bool IsAutoRotateEnabled = false;
    bool displayFiream = false;  // the firearm in hand

    bool IsDisplayController() const override { return true; }
    void Awake() override {}
    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}
    void DebugDraw() override {}

    /// Shows the hero, with the firearm in hand when asked; the hero's own weapon choice stays as it was.
    void SetCharacter(std::shared_ptr<kvl::Hero> chr, bool displayFiream);
};

}  // namespace kvl
