#include "engine/input/Cursor.h"

namespace kvl {

namespace {
CursorLockMode cursorLock = CursorLockMode::None;
bool cursorVisible = true;
}  // namespace

CursorLockMode Cursor::lockState() { return cursorLock; }
void Cursor::set_lockState(CursorLockMode mode) { cursorLock = mode; }
bool Cursor::visible() { return cursorVisible; }
void Cursor::set_visible(bool value) { cursorVisible = value; }

}  // namespace kvl
