#pragma once

#include <map>
#include <memory>
#include <string>

namespace kvl {

class Ally;
class Sprite;

/// Allies' portraits by CharId, kept by the screen that fills its lists so that each is rendered once.
using HollowIconsCache = std::map<std::string, std::shared_ptr<const Sprite>>;

/// The ally's portrait from the cache, rendered off screen and kept there the first time (a failed render
/// is kept too, so it is not tried again on every fill); null for no ally.
std::shared_ptr<const Sprite> CachedHollowIcon(HollowIconsCache& cache, const std::shared_ptr<Ally>& ally);

}  // namespace kvl
