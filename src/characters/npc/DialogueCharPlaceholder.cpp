/*
 * Hides and destroys the model of a dialogue marker through CharPlaceholder's static helpers, so
 * both kinds of marker treat theirs alike.
 */
#include "characters/npc/DialogueCharPlaceholder.h"

#include "characters/npc/CharPlaceholder.h"

namespace kvl {

void DialogueCharPlaceholder::Awake() { CharPlaceholder::HideMarker(Placeholder); }
void DialogueCharPlaceholder::DestroyPlaceholder() { CharPlaceholder::DestroyMarker(Placeholder); }

}  // namespace kvl
