/*
 * Makes clips from code or from a JSON description. Create raises a negative length to 0, while
 * FromDescription refuses it with an exception.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetKinds.h"

namespace kvl {

KVL2_ASSET_KIND(AudioClip, AudioClip::FromDescription)
KVL2_ASSET_TABLE("AudioClipTable", "clips", "AudioClip")

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::move(name);
    clip->length = std::max(length, 0.0f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromDescription(const nlohmann::json& node) {
    float length = node.is_number() ? node.get<float>() : node.at("length").get<float>();
    // Written as a negated test so that NaN, which fails every comparison, is refused as well.
    if (!(length >= 0)) throw std::invalid_argument("an audio clip's length must be zero or more seconds");
    auto clip = std::make_shared<AudioClip>();
    clip->length = length;
    return clip;
}

}  // namespace kvl
