#pragma once

#include "scenes/framework/BaseUIScene.h"

namespace kvl {

// The closing screen of the story: a plain screen, not a location, whose own music is managed, so that the
// menu music stops when it opens.
class FinalGameScene : public BaseUIScene {
public:
    bool SceneMusicIsManaged() const override { return true; }
};

}  // namespace kvl
