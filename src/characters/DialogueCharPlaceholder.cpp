/*
 * Hides the placeholder's marker on waking and destroys it on request, through CharPlaceholder's
 * shared helpers.
 */
#include "characters/DialogueCharPlaceholder.h"

#include "characters/CharPlaceholder.h"

namespace kvl {

void DialogueCharPlaceholder::Awake() { CharPlaceholder::HideMarker(Placeholder); }
void DialogueCharPlaceholder::DestroyPlaceholder() { CharPlaceholder::DestroyMarker(Placeholder); }

}  // namespace kvl
