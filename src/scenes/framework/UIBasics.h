#pragma once

#include <string>

namespace kvl {

class AudioSource;
class Text;

// The text and sound helpers every screen, panel and window base shares.
namespace UIBasics {

/// Sets the text's value; nothing for null.
void SetText(Text* text, const std::string& value);
/// Shows the text with the value, or hides it for an empty value; nothing for null.
void SetTextAndActive(Text* text, const std::string& value);
/// Plays the effect "Sounds/Sfx/" + name on the source, stopping what it played, when sound is on; a
/// missing clip plays nothing and a failure is logged ("Error playing sfx: ").
void PlaySfx(AudioSource* sfx, const std::string& name);

}  // namespace UIBasics

}  // namespace kvl
