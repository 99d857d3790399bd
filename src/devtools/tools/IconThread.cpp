#include "devtools/tools/IconThread.h"

#include <algorithm>

#include "engine/render/materials/Texture2D.h"
#include "engine/runtime/Debug.h"

namespace kvl {

namespace {

constexpr Color32 White{255, 255, 255, 255};

bool IsEmpty(const Color32& pixel) { return pixel.a == 0; }

// One channel moved towards another by alpha / 255, whole part.
std::uint8_t BlendChannel(std::uint8_t from, std::uint8_t to, std::uint8_t alpha) {
    const float value = static_cast<float>(from) +
                        (static_cast<float>(to) - static_cast<float>(from)) * static_cast<float>(alpha) / 255.0f;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

Color32 Blend(const Color32& under, const Color32& over, bool opaque) {
    Color32 out(BlendChannel(under.r, over.r, over.a), BlendChannel(under.g, over.g, over.a),
                BlendChannel(under.b, over.b, over.a), BlendChannel(under.a, over.a, over.a));
    if (opaque) out.a = 255;
    return out;
}

// The truncated mean of a run of pixels, every channel counted (empty ones as 0).
Color32 Mean(const IconThread::Pixels& layer, const std::vector<std::size_t>& indices) {
    unsigned r = 0, g = 0, b = 0, a = 0;
    for (std::size_t i : indices) {
        r += layer[i].r;
        g += layer[i].g;
        b += layer[i].b;
        a += layer[i].a;
    }
    const auto n = static_cast<unsigned>(indices.size());
    return Color32(static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
                   static_cast<std::uint8_t>(a / n));
}

}  // namespace

IconThread::IconThread(int sizeX, int sizeY, std::vector<OutlineColor> colors, bool outline, int outlineRadius,
                       bool blur, int blurRange, int blurPasses, bool fade, int fadeSize, bool background,
                       bool foreground, Pixels backgroundPixels, Pixels foregroundPixels, std::string name)
    : iconSizeX(std::max(0, sizeX)),
      iconSizeY(std::max(0, sizeY)),
      outlineColors(std::move(colors)),
      useOutline(outline),
      outlineSize(outlineRadius),
      useBlur(blur),
      blurSize(blurRange),
      blurIterations(blurPasses),
      fadeBottom(fade),
      fadeBottomSize(fadeSize),
      useBackground(background),
      backgroundColors(std::move(backgroundPixels)),
      useForeground(foreground),
      foregroundColors(std::move(foregroundPixels)),
      iconName(std::move(name)) {}

std::size_t IconThread::PixelCount() const {
    return static_cast<std::size_t>(iconSizeX) * static_cast<std::size_t>(iconSizeY);
}

bool IconThread::HasIconSize(const Pixels& pixels, const char* what) const {
    if (pixels.size() == PixelCount()) return true;
    Debug::LogError("IconThread '" + iconName + "': the " + what + " has " + std::to_string(pixels.size()) +
                    " pixels, the icon " + std::to_string(iconSizeX) + " x " + std::to_string(iconSizeY));
    return false;
}

Icon IconThread::GenerateIcons(const Pixels& iconColors) {
    Icon icon;
    icon.IconName = iconName;
    // Each layer is walked by the icon's size: one of another size would be read past its end.
    if (!HasIconSize(iconColors, "picture") || (useBackground && !HasIconSize(backgroundColors, "background")) ||
        (useForeground && !HasIconSize(foregroundColors, "foreground")))
        return icon;
    Pixels outline = OutlineIcon(iconColors);
    if (!useOutline) {
        icon.IconPixels.push_back(CombineLayers(backgroundColors, outline, iconColors, foregroundColors));
        icon.OutlineColorNames.push_back("No outline");
        return icon;
    }
    for (const auto& color : outlineColors) {
        Pixels coloured = ColorOutlineLayer(outline, color.Color);
        icon.IconPixels.push_back(CombineLayers(backgroundColors, coloured, iconColors, foregroundColors));
        icon.OutlineColorNames.push_back(color.ColorName);
    }
    return icon;
}

IconThread::Pixels IconThread::OutlineIcon(const Pixels& iconColors) {
    Pixels layer(PixelCount(), Color32(0, 0, 0, 0));
    if (useOutline) {
        const auto count = static_cast<long long>(layer.size());
        for (long long i = 0; i < static_cast<long long>(iconColors.size()) && i < count; ++i) {
            if (IsEmpty(iconColors[static_cast<std::size_t>(i)])) continue;
            // No test at the row ends: an outline by the right edge goes on at the next row's left, as the
            // builder always drew it; only the array's own ends bound it.
            for (int dy = -outlineSize; dy <= outlineSize; ++dy)
                for (int dx = -outlineSize; dx <= outlineSize; ++dx) {
                    const long long at = i + dx + static_cast<long long>(iconSizeX) * dy;
                    if (at < 0 || at >= count) continue;
                    auto& pixel = layer[static_cast<std::size_t>(at)];
                    if (IsEmpty(pixel)) pixel = White;
                }
        }
    }
    if (useBlur) BlurIcon(layer);
    return layer;
}

void IconThread::BlurIcon(Pixels& layer) {
    for (int i = 0; i < blurIterations; ++i) {
        BoxBlurHorizontal(layer, blurSize);
        BoxBlurVertical(layer, blurSize);
    }
}

void IconThread::BoxBlurHorizontal(Pixels& layer, int range) {
    if (layer.size() != PixelCount()) return;
    const int half = std::max(0, range / 2);
    const Pixels source = layer;
    std::vector<std::size_t> window;
    for (int y = 0; y < iconSizeY; ++y)
        for (int x = 0; x < iconSizeX; ++x) {
            window.clear();
            for (int k = std::max(0, x - half); k <= std::min(iconSizeX - 1, x + half); ++k)
                window.push_back(static_cast<std::size_t>(y) * static_cast<std::size_t>(iconSizeX) +
                                 static_cast<std::size_t>(k));
            layer[static_cast<std::size_t>(y) * static_cast<std::size_t>(iconSizeX) + static_cast<std::size_t>(x)] =
                Mean(source, window);
        }
}

void IconThread::BoxBlurVertical(Pixels& layer, int range) {
    if (layer.size() != PixelCount()) return;
    const int half = std::max(0, range / 2);
    const Pixels source = layer;
    std::vector<std::size_t> window;
    for (int x = 0; x < iconSizeX; ++x)
        for (int y = 0; y < iconSizeY; ++y) {
            window.clear();
            for (int k = std::max(0, y - half); k <= std::min(iconSizeY - 1, y + half); ++k)
                window.push_back(static_cast<std::size_t>(k) * static_cast<std::size_t>(iconSizeX) +
                                 static_cast<std::size_t>(x));
            layer[static_cast<std::size_t>(y) * static_cast<std::size_t>(iconSizeX) + static_cast<std::size_t>(x)] =
                Mean(source, window);
        }
}

IconThread::Pixels IconThread::ColorOutlineLayer(const Pixels& layer, const kvl::Color& color) {
    const Color32 tint(color);
    Pixels out = layer;
    for (auto& pixel : out)
        if (!IsEmpty(pixel)) pixel = Color32(tint.r, tint.g, tint.b, pixel.a);
    return out;
}

void IconThread::FadeIconBottom(Pixels& layer) {
    if (layer.size() != PixelCount() || iconSizeX <= 0 || fadeBottomSize <= 0) return;
    const auto first = std::find_if(layer.begin(), layer.end(), [](const Color32& p) { return !IsEmpty(p); });
    if (first == layer.end()) return;
    const int row = static_cast<int>(first - layer.begin()) / iconSizeX;
    for (int x = 0; x < iconSizeX; ++x)
        // At most iconSizeX rows, as the fade always walked, and never past the top of a tall or wide icon.
        for (int j = 0; j < iconSizeX && row + j < iconSizeY; ++j) {
            auto& pixel = layer[static_cast<std::size_t>(row + j) * static_cast<std::size_t>(iconSizeX) +
                                static_cast<std::size_t>(x)];
            if (IsEmpty(pixel)) continue;
            const float cap =
                std::clamp(static_cast<float>(j) / static_cast<float>(fadeBottomSize) * 255.0f, 0.0f, 255.0f);
            pixel.a = std::min(pixel.a, static_cast<std::uint8_t>(cap));
        }
}

IconThread::Pixels IconThread::CombineLayers(const Pixels& background, Pixels& outline, const Pixels& picture,
                                             const Pixels& foreground) {
    Pixels result(PixelCount(), Color32(0, 0, 0, 0));
    if (outline.size() != result.size() || picture.size() != result.size()) {
        HasIconSize(outline.size() != result.size() ? outline : picture, "layer");
        return result;
    }
    const bool withBackground = useBackground && HasIconSize(background, "background");
    if (withBackground)
        for (std::size_t i = 0; i < result.size(); ++i)
            if (!IsEmpty(background[i])) result[i] = background[i];
    for (std::size_t i = 0; i < result.size(); ++i)
        if (!IsEmpty(picture[i])) outline[i] = picture[i];
    if (fadeBottom) FadeIconBottom(outline);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (IsEmpty(outline[i])) continue;
        result[i] = withBackground ? Blend(result[i], outline[i], true) : outline[i];
    }
    if (useForeground && HasIconSize(foreground, "foreground"))
        for (std::size_t i = 0; i < result.size(); ++i) result[i] = Blend(result[i], foreground[i], withBackground);
    return result;
}

}  // namespace kvl
