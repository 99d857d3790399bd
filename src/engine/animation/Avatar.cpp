/*
 * Builds an avatar from JSON by turning bone names into enum keys that map to transform paths,
 * which BonePath then looks up.
 */
#include "engine/animation/Avatar.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/AssetKinds.h"

namespace kvl {

namespace {

std::shared_ptr<Avatar> ParseAvatar(const nlohmann::json& node) {
    auto avatar = std::make_shared<Avatar>();
    avatar->isHuman = node.value("human", false);
    if (auto bones = node.find("bones"); bones != node.end()) {
        for (auto it = bones->begin(); it != bones->end(); ++it) {
            // One unknown name fails the whole load, so a misspelt bone can't go unnoticed as
            // unmapped.
            auto bone = HumanBodyBonesNames::Parse(it.key());
            if (!bone) throw std::invalid_argument("unknown humanoid bone '" + it.key() + "'");
            avatar->bones[*bone] = it.value().get<std::string>();
        }
    }
    return avatar;
}

}  // namespace

KVL2_ASSET_KIND(Avatar, ParseAvatar)

const std::string* Avatar::BonePath(HumanBodyBones bone) const {
    // The returned pointer refers into the map and lasts only while that entry does.
    auto it = bones.find(bone);
    return it == bones.end() ? nullptr : &it->second;
}

}  // namespace kvl
