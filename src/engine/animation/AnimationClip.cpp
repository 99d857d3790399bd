/*
 * Turns JSON descriptions into clips and keeps each clip's events sorted by time. ParseClip takes
 * a bare number as a length, or an object with optional parts, and throws std::invalid_argument on
 * a shape it can't use. Events go through AddEvent, so a description may list them in any order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetKinds.h"
#include "engine/scene/DescriptionReader.h"

namespace kvl {

namespace {

std::any ReadParameter(const nlohmann::json& node) {
    if (node.is_string()) return node.get<std::string>();
    // Integers are tested first because is_number() also accepts them: 2 becomes an int and 2.0 a
    // float, and a receiver that casts the std::any needs the exact type.
    if (node.is_number_integer()) return node.get<int>();
    if (node.is_number()) return node.get<float>();
    if (node.is_null()) return {};
    throw std::invalid_argument("an event value is a number or a string");
}

std::shared_ptr<AnimationClip> ParseClip(const nlohmann::json& node) {
    auto clip = std::make_shared<AnimationClip>();
    if (node.is_number()) {
        clip->length = node.get<float>();
    } else {
        if (!node.is_object()) throw std::invalid_argument("a clip is a length or an object");
        clip->length = node.value("length", 0.0f);
        clip->isLooping = node.value("loop", false);
        if (auto events = node.find("events"); events != node.end()) {
            for (const auto& e : *events) {
                AnimationEvent event;
                event.time = e.at("time").get<float>();
                event.functionName = e.at("function").get<std::string>();
                if (auto value = e.find("value"); value != e.end()) event.parameter = ReadParameter(*value);
                clip->AddEvent(std::move(event));
            }
        }
        if (auto motion = node.find("rootMotion"); motion != node.end()) {
            if (auto v = motion->find("velocity"); v != motion->end())
                clip->rootMotion.velocity = description::ReadVector3(*v);
            clip->rootMotion.yawRate = motion->value("yawRate", 0.0f);
        }
    }
    // Written as a negated comparison so that NaN, which fails each comparison, is refused as
    // well.
    if (!(clip->length >= 0)) throw std::invalid_argument("a clip's length can't be negative");
    return clip;
}

}  // namespace

KVL2_ASSET_KIND(AnimationClip, ParseClip)
KVL2_ASSET_TABLE("AnimationClipTable", "clips", "AnimationClip")

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : length(clipLength), isLooping(looping) {
    path = std::move(clipName);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places an event after those of the same time. Adding 0.2 to events at 0.2 and
    // 0.5 puts it second, so equal times keep the order they were added in.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

}  // namespace kvl
