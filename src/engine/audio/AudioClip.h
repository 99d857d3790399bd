#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Asset.h"

namespace kvl {

// A sound by path. Nothing is heard headless: a clip is its length, which is what decides when a source
// playing it falls silent. Described as {"kind": "AudioClip", "length": 2.0}, or as a number in a catalogue
// {"kind": "AudioClipTable", "clips": {"Sfx/Impact/Impact_Hit1": 0.6}}.
class AudioClip : public Asset {
public:
    static constexpr const char* Kind = "AudioClip";

    /// Length in seconds (never negative).
    float length = 0;

    /// A clip made in code (not cached by path), named as given.
    static std::shared_ptr<AudioClip> Create(std::string name, float length);
    /// Builds a clip from its description (a number or {"length": s}); throws on bad input.
    static std::shared_ptr<AudioClip> FromDescription(const nlohmann::json& node);
};

}  // namespace kvl
