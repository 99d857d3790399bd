/*
 * Stores a label's characters and estimates its size by counting them. The text is stripped of
 * tags when rich text is on, Measure counts its lines and longest line, and WidthAt and HeightAt
 * scale those counts by a font size. Preferred sizes use fontSize, while fontSizeUsed tries sizes
 * against the rectangle. Nothing is cached, so each query parses the text again.
 */
#include "engine/ui/widgets/Text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(Text);

void Text::set_text(std::string value) {
    // Setting the same text again leaves the layout unmarked.
    if (value == text_) return;
    text_ = std::move(value);
    // The transform is asked for only once the component is attached; text set earlier is just
    // stored.
    if (attached()) LayoutRebuilder::MarkPreferredSizeChanged(transform());
}

// One pass over the text: the closing '>' found for one '<' serves every '<' before it, and a tag is told by its
// first characters alone, so a text of many '<' without a '>' costs its length, not its length squared.
std::string Text::StripRichText(std::string_view text) {
    static constexpr std::array<std::string_view, 5> names = {"b", "i", "u", "color", "size"};
    std::string out;
    out.reserve(text.size());
    std::size_t close = 0;  // the first '>' at or after the current '<', once looked for
    bool looked = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // Searches again only when the known '>' lies behind the current position. A failed
            // search stays valid, since no later part of the text can hold a '>' either.
            if (!looked || (close != std::string_view::npos && close < i)) {
                close = text.find('>', i);
                looked = true;
            }
            if (close != std::string_view::npos) {
                // In "a < b <i>" the first '<' sees " b <i", which is no tag and stays as text;
                // the second reuses the same '>' and is removed as "i".
                std::string_view tag = text.substr(i + 1, close - i - 1);
                // Dropping the slash lets closing tags match the same names as opening ones.
                if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
                // Only <color=…> and <size=…> carry a value; "<b=1>" is text.
                auto isTag = [&](std::string_view name) {
                    if (!tag.starts_with(name)) return false;
                    // An exact match ends here, so the tag is longer than the name below and the
                    // index is in range. "<bold>" starts with "b" but goes on with 'o', so it
                    // stays text.
                    if (tag.size() == name.size()) return true;
                    return tag[name.size()] == '=' && (name == "color" || name == "size");
                };
                if (std::any_of(names.begin(), names.end(), isTag)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Bytes are copied unchanged, so UTF-8 sequences stay whole.
        out += text[i++];
    }
    return out;
}

std::string Text::GetParsedText() const { return supportRichText ? StripRichText(text_) : text_; }

namespace {
// Characters per line, counting code points rather than bytes.
void Measure(const std::string& text, int& longestLine, int& lines) {
    longestLine = 0;
    // Empty text has no lines; otherwise there is one more line than there are newlines, so "a\n"
    // counts as two.
    lines = text.empty() ? 0 : 1;
    int current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            longestLine = std::max(longestLine, current);
            current = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {
            // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte "é"
            // counts once.
            ++current;
        }
    }
    // The last line has no newline after it, so it is compared here.
    longestLine = std::max(longestLine, current);
}
}  // namespace

float Text::WidthAt(int size) const {
    int longest = 0, lines = 0;
    Measure(GetParsedText(), longest, lines);
    // Ten characters at size 14 are 70 wide.
    return 0.5f * static_cast<float>(size) * static_cast<float>(longest);
}

float Text::HeightAt(int size) const {
    int longest = 0, lines = 0;
    Measure(GetParsedText(), longest, lines);
    // Six fifths rather than 1.2f, so that a line of size 25 is exactly 30 high.
    return static_cast<float>(size * lines) * 6.0f / 5.0f;
}

int Text::fontSizeUsed() const {
    if (!resizeTextForBestFit) return fontSize;
    Rect r = rectTransform().rect();
    // Going down from the largest size, the first that fits is the answer. For ten characters on
    // one line in a 60 by 20 rectangle, 13 is too wide at 65, while 12 fits at exactly 60 by 14.4.
    for (int size = resizeTextMaxSize; size > resizeTextMinSize; --size)
        if (WidthAt(size) <= r.width && HeightAt(size) <= r.height) return size;
    // The smallest size is returned untested, so the text may still overflow at it. It is also the
    // result when the maximum is not above the minimum.
    return resizeTextMinSize;
}

// The preferred sizes ignore best fit, so what the text asks of a layout does not depend on the
// rectangle it has now.
float Text::preferredWidth() const { return WidthAt(fontSize); }
float Text::preferredHeight() const { return HeightAt(fontSize); }

void Text::ApplyDescription(const nlohmann::json& properties) {
    Graphic::ApplyDescription(properties);
    // Goes through set_text so that a changed text also marks the layout.
    if (description::Has(properties, "text")) set_text(description::At(properties, "text").get<std::string>());
    fontSize = description::Value(properties, "fontSize", fontSize);
    resizeTextForBestFit = description::Value(properties, "resizeTextForBestFit", resizeTextForBestFit);
    resizeTextMinSize = description::Value(properties, "resizeTextMinSize", resizeTextMinSize);
    resizeTextMaxSize = description::Value(properties, "resizeTextMaxSize", resizeTextMaxSize);
    supportRichText = description::Value(properties, "supportRichText", supportRichText);
    if (description::Has(properties, "alignment")) {
        std::string name = description::At(properties, "alignment").get<std::string>();
        // An unknown name leaves alignment as it was, but the properties read above have already
        // been applied.
        if (!ParseTextAnchor(name, alignment)) throw std::invalid_argument("unknown alignment '" + name + "'");
    }
    if (description::Has(properties, "fontStyle")) {
        static const std::array<std::pair<const char*, FontStyles>, 6> flags = {{{"Bold", FontStyles::Bold},
                                                                                 {"Italic", FontStyles::Italic},
                                                                                 {"Underline", FontStyles::Underline},
                                                                                 {"UpperCase", FontStyles::UpperCase},
                                                                                 {"LowerCase", FontStyles::LowerCase},
                                                                                 {"SmallCaps", FontStyles::SmallCaps}}};
        // The list replaces the old style rather than adding to it: Bold and Italic give 3, and an
        // empty list gives Normal.
        FontStyles style = FontStyles::Normal;
        for (const auto& entry : description::At(properties, "fontStyle")) {
            std::string name = entry.get<std::string>();
            auto found = std::find_if(flags.begin(), flags.end(), [&](const auto& f) { return name == f.first; });
            // Thrown before fontStyle is assigned, so a bad name leaves the old style whole.
            if (found == flags.end()) throw std::invalid_argument("unknown font style '" + name + "'");
            style = style | found->second;
        }
        fontStyle = style;
    }
}

}  // namespace kvl
