#pragma once

#include "engine/object/Behaviour.h"

namespace kvl {

// Starts the online player services when its object is created, then writes each sign-in event of the
// authentication service to the log. The player id goes only to debug lines, and no token or other
// credential is ever written.
class ServicesInitializer : public Behaviour {
public:
    void Awake() override;
    /// Subscribes the four sign-in handlers to the authentication service.
    static void SetupEvents();
};

}  // namespace kvl
