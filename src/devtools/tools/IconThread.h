#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace kvl {

class Texture2D;

/// One outline colour of the icon builder, by name.
struct OutlineColor {
    std::string ColorName;
    kvl::Color Color;
};

/// The icon builder's result: one finished picture per outline colour, with the colours' names.
class Icon {
public:
    std::string IconName;
    std::vector<std::vector<Color32>> IconPixels;
    std::vector<std::string> OutlineColorNames;
    /// Textures made from the pictures by whoever drives the builder; empty here.
    std::vector<std::shared_ptr<Texture2D>> FinalIcons;
};

// Builds an item icon around a picture: an outline of a radius, softened by a box blur, the picture's
// lowest rows faded in, over a background and under a foreground. Pixel arrays are row by row, iconSizeX to
// a row, the first row the lowest; a pixel of alpha 0 is empty.
class IconThread {
public:
    using Pixels = std::vector<Color32>;

    int iconSizeX = 0;
    int iconSizeY = 0;
    std::vector<OutlineColor> outlineColors;
    bool useOutline = false;
    int outlineSize = 0;
    bool useBlur = false;
    int blurSize = 0;
    int blurIterations = 0;
    bool fadeBottom = false;
    int fadeBottomSize = 0;
    bool useBackground = false;
    Pixels backgroundColors;
    bool useForeground = false;
    Pixels foregroundColors;
    std::string iconName;

    IconThread(int sizeX, int sizeY, std::vector<OutlineColor> colors, bool outline, int outlineRadius, bool blur,
               int blurRange, int blurPasses, bool fade, int fadeSize, bool background, bool foreground,
               Pixels backgroundPixels, Pixels foregroundPixels, std::string name);

    /// The finished pictures of the item picture; none (logged) when the picture, or a layer in use, is not
    /// of the icon's size.
    Icon GenerateIcons(const Pixels& iconColors);
    /// A new layer with opaque white around every non-empty pixel of the picture (blurred when asked).
    Pixels OutlineIcon(const Pixels& iconColors);
    /// blurIterations horizontal then vertical box passes over the layer.
    void BlurIcon(Pixels& layer);
    /// Each pixel becomes the truncated mean of the pixels within range / 2 of it in its row.
    void BoxBlurHorizontal(Pixels& layer, int range);
    /// Each pixel becomes the truncated mean of the pixels within range / 2 of it in its column.
    void BoxBlurVertical(Pixels& layer, int range);
    /// A copy of the layer whose non-empty pixels take the colour, keeping their own alpha.
    static Pixels ColorOutlineLayer(const Pixels& layer, const kvl::Color& color);
    /// Makes the picture's lowest row transparent and fades it in over fadeBottomSize rows.
    void FadeIconBottom(Pixels& layer);
    /// Background, the outline layer with the picture copied into it (and faded), then the foreground.
    Pixels CombineLayers(const Pixels& background, Pixels& outline, const Pixels& picture, const Pixels& foreground);

private:
    std::size_t PixelCount() const;
    bool HasIconSize(const Pixels& pixels, const char* what) const;
};

}  // namespace kvl
