#pragma once

namespace kvl {

// Values that engine classes (and the game's seams over them) keep for the whole process, such as the quality
// settings, the cursor or a counter, but that belong to one run: each file that keeps one registers how to put
// it back as the process starts, and every engine puts them all back as it stops, after its objects are gone.
// So the next engine, the next game or the next test starts from the values of a fresh process.
class EngineStatics {
public:
    EngineStatics() = delete;

    using Reset = void (*)();
    /// Adds a reset run as each engine stops; returns true so that it can initialise a static.
    static bool Register(Reset reset);
    /// Runs every registered reset, in registration order (the engine as it stops; a test guard between tests).
    static void ResetAll();
};

}  // namespace kvl

#define KVL2_ENGINE_STATIC_CONCAT_(a, b) a##b
#define KVL2_ENGINE_STATIC_NAME_(line) KVL2_ENGINE_STATIC_CONCAT_(kvl2EngineStatic_, line)
/// Registers a function (void()) that puts this file's process-wide values back as a fresh process has them.
#define KVL2_RESET_WITH_ENGINE(reset)                                                                       \
    namespace {                                                                                             \
    [[maybe_unused]] const bool KVL2_ENGINE_STATIC_NAME_(__LINE__) = ::kvl::EngineStatics::Register(reset); \
    }
