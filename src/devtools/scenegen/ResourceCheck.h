#pragma once

#include <span>
#include <string>
#include <vector>

namespace kvl {

// Every resource path the game can ask for, gathered from where the game takes it (the weapon, character, spell
// and horse catalogues with the clips and icons they name, the eras' backgrounds, the sound names, the constant
// templates of the scene and level code, the breakables the spawners and dungeon markers draw, and the templates, clips
// and prefab fields the scene and template descriptions name), checked against the content a run has: its assets and
// builders and the generated stand-ins, never the generic stand-ins of whole folders. A path nothing serves is a fault
// unless the optional table lists it.
class ResourceCheck {
public:
    enum class Kind { Template, AudioClip, Texture, Icon, Material };

    // A path the game asks for, and who asks.
    struct Need {
        std::string Path;  // an icon's sprite name
        Kind Type = Kind::Template;
        std::string AskedBy;
        std::string Atlas;  // the sprite atlas an icon is taken from
        /// "template 'Path' (asked by AskedBy)"; an icon names its atlas.
        std::string Text() const;
    };

    // A path (or, ending in "/", a folder) the game asks for knowing it may be absent, with the reason.
    struct Optional {
        const char* Path;
        const char* Reason;
    };
    /// The optional paths.
    static std::span<const Optional> OptionalPaths();
    /// Whether a path is optional.
    static bool IsOptional(const std::string& path);

    /// Every need, in the order gathered, without repeats of one path and kind.
    static std::vector<Need> Gather();
    /// The needs that resolve to nothing and are not optional. Installs the generated stand-ins (and no folder
    /// fallbacks) while it checks, and leaves neither installed.
    static std::vector<Need> Missing();
};

}  // namespace kvl
