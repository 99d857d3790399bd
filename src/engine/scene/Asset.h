#pragma once

#include <string>

namespace kvl {

// Something loaded by path and shared read-only (clips, controllers, sprites, materials). Each kind is a
// class deriving from Asset with `static constexpr const char* Kind`, the "kind" of its descriptions, and
// is registered with KVL2_ASSET_KIND.
class Asset {
public:
    virtual ~Asset() = default;
    /// The path the asset was loaded from ("Sfx/Impact/Impact_Hit1").
    std::string path;
    /// The last segment of the path, the name the reference engine gives an asset.
    std::string name() const {
        std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
};

}  // namespace kvl
