#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/widgets/TextAnchor.h"

namespace kvl {

/// Style flags of a text; they change how it looks, never its characters.
enum class FontStyles : unsigned {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    UpperCase = 8,
    LowerCase = 16,
    SmallCaps = 32
};
inline FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool HasStyle(FontStyles set, FontStyles flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// A label. Headless there are no glyphs: sizes come from fixed metrics, half the font size per character
// and 1.2 times the font size per line, so that layouts and auto-size behave the same everywhere.
class Text : public Graphic {
public:
    /// The font size.
    int fontSize = 14;
    /// Whether the size shrinks or grows between the limits to fit the rectangle.
    bool resizeTextForBestFit = false;
    /// The smallest size auto-size may take.
    int resizeTextMinSize = 10;
    /// The largest size auto-size may take.
    int resizeTextMaxSize = 40;
    /// Where the text sits in its rectangle.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Whether tags such as <b> and <color=…> are markup rather than characters.
    bool supportRichText = true;
    /// Style flags.
    FontStyles fontStyle = FontStyles::Normal;

    /// The characters, tags included.
    const std::string& text() const { return text_; }
    /// Sets the characters.
    void set_text(std::string value);
    /// The characters without the <b> <i> <u> <color=…> <size=…> tags (balanced or not).
    std::string GetParsedText() const;
    /// Strips the rich-text tags from a string.
    static std::string StripRichText(std::string_view text);
    /// The size used after auto-size.
    int fontSizeUsed() const;
    /// The width the text wants at its font size.
    float preferredWidth() const;
    /// The height the text wants at its font size.
    float preferredHeight() const;

    /// Takes the base's keys and "text", "fontSize", "resizeTextForBestFit", "resizeTextMinSize",
    /// "resizeTextMaxSize", "alignment", "supportRichText", "fontStyle" (a list of flag names).
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    float WidthAt(int size) const;
    float HeightAt(int size) const;
    std::string text_;
};

}  // namespace kvl
