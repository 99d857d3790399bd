#include "devtools/testenv/ZTest1.h"

#include "engine/object/ComponentRegistry.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(ZTest1);

void ZTest1::Start() { Restart(); }

void ZTest1::Restart() { StartRoutine(Test()); }

Routine ZTest1::Test() {
    ++starts_;
    co_await WaitForSeconds{1};
    Restart();
}

}  // namespace kvl
