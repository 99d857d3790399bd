#pragma once

namespace kvl {

// A place for a project's own optimiser rules; it holds none.
class FidraCustom {};

}  // namespace kvl
