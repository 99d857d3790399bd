/*
 * Keeps one help sentence per optimiser option, each as the default value of a string member named
 * after the option it explains.
 */
#pragma once

#include <string>

namespace kvl {

// The editor's tooltip texts of the optimiser's options; the game never shows them.
struct FidraTooltipEngine {
    // The members are not static, so each instance builds its own copies of the texts. With no
    // constructor declared, a braced list of values fills them in declaration order, and
    // reordering the members would shift such a list.
    std::string GLOBAL_levelthreshold = "The smallest move of the quality level that is acted on.";
    std::string doDebug = "Writes the optimiser's measurements and decisions to the log.";
    std::string settleDeadZone = "Lets the level settle before small changes are applied again.";
    std::string disableVsync = "Turns vertical sync off at start so that the frame rate can be measured freely.";
    std::string fpsListLength = "How many frame samples are averaged into one frame-rate reading.";
    std::string useSmoothedFps = "Measures a smoothed frame time rather than each frame's own.";
    std::string currentLevel = "The quality level in force, from 0 (lowest) to 1 (highest).";
    std::string DesiredFps = "The frame rate at which the highest quality level is reached.";
    std::string autoLevel = "Chooses the quality level from the measured frame rate.";
    // The member is spelt with one g, and code that refers to it must use the same spelling.
    std::string agressiveness = "How strongly the level follows a change of the frame rate.";
    std::string deadZone = "Level changes up to this size are ignored, so that settings do not flicker.";
    std::string dontDestroyOnLoad = "Keeps the optimiser alive when another scene is loaded.";
    std::string fpsType = "Which frame-rate reading drives the level: the latest or the average.";
    std::string resetCamsTerrainsOnLoad = "Takes the cameras and terrains of a newly loaded scene.";
};

}  // namespace kvl
