/*
 * Compares the global time scale with a fixed constant each frame and writes it only when the two
 * differ.
 */
#include "scenes/framework/AutoModeMain.h"

#include "core/consts/ZTConsts.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Time.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(AutoModeMain);

void AutoModeMain::Update() {
    if (Time::timeScale() != ZTConsts::AUTOMODE_TIME_SCALE) Time::set_timeScale(ZTConsts::AUTOMODE_TIME_SCALE);
}

}  // namespace kvl
