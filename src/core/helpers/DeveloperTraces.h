#pragma once

namespace kvl {

// Whether the game writes its developer traces (LogHelper::LogDebug and LogDebugError): by default outside release
// builds only. A developer's program that reads the traces, such as a test program, may turn them on in a release
// build; nothing in the game does.
class DeveloperTraces {
public:
    /// The build's default: off in a release build.
    static constexpr bool ByDefault =
#if defined(KVL2_RELEASE) && KVL2_RELEASE
        false;
#else
        true;
#endif
    static bool On();
    static void SetOn(bool on);
};

}  // namespace kvl
