#pragma once

#include "characters/base/CharBaseController.h"
#include "rules/characters/LevelCharacter.h"

namespace kvl {

// What the preview-stage controllers share: the character's model built as in play, on the hero's layer,
// at a height a stage can show.
namespace PreviewStage {

/// The tallest scale a stage shows.
inline constexpr float MaxVisualScale = 1.08f;

/// Builds the model with the scale capped for the stage. The record keeps its own scale: a stage only
/// shows, so opening one never shrinks the character in play or in the save. A lowering the model set-up
/// itself writes into the record stays.
inline void InitCappedVisual(CharBaseController& controller, LevelCharacter& character, int layer) {
    const float kept = character.VisualScale;
    const float capped = kept > MaxVisualScale ? MaxVisualScale : kept;
    character.VisualScale = capped;
    controller.InitVisual(layer);
    character.VisualScale = character.VisualScale < capped ? character.VisualScale : kept;
}

}  // namespace PreviewStage

}  // namespace kvl
