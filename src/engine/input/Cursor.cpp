/*
 * Remembers the cursor's lock mode and visibility in one state shared by the whole process.
 */
#include "engine/input/Cursor.h"

#include "engine/runtime/EngineStatics.h"

namespace kvl {

namespace {
struct CursorState {
    CursorLockMode lock = CursorLockMode::None;
    bool visible = true;
};
CursorState cursor;
}  // namespace

// Assigning a fresh struct restores the defaults, unlocked and visible, for each field at once.
KVL2_RESET_WITH_ENGINE([] { cursor = CursorState{}; })

CursorLockMode Cursor::lockState() { return cursor.lock; }
void Cursor::set_lockState(CursorLockMode mode) { cursor.lock = mode; }
bool Cursor::visible() { return cursor.visible; }
void Cursor::set_visible(bool value) { cursor.visible = value; }

}  // namespace kvl
