#include "characters/npc/NpcSimpleController.h"

namespace kvl {

void NpcSimpleController::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    // The dialogue, portrait and level rules read a character's identity from the animated base.
    DialogueCharacterCode = CharacterCode;
    SkeletonScale = CharSkeletonScale;
    PortraitCameraPosition = CharPortraitCameraPosition;
    InitAnimators();
    if (IdleCutsceneOnStart) SetIdleCutscene(true);
}

}  // namespace kvl
