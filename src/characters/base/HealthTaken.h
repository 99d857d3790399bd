#pragma once

#include "engine/object/Event.h"

namespace kvl {

class CharBaseController;

/// Any character's loss of health: the one hit, who hit (null for the world), the amount, and whether it died.
/// The play-test log of a bot's run counts damage, hits and kills by it; whoever subscribes unsubscribes.
Event<CharBaseController&, CharBaseController*, int, bool>& HealthTaken();

}  // namespace kvl
