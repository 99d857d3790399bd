#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kvl {

// An axis-aligned 2D rectangle from a corner (x, y) and a size; a negative size extends toward smaller values.
struct Rect {
    /// X of the corner.
    float x = 0.0f;
    /// Y of the corner.
    float y = 0.0f;
    /// Extent along X (may be negative).
    float width = 0.0f;
    /// Extent along Y (may be negative).
    float height = 0.0f;

    /// An empty rectangle at the origin.
    constexpr Rect() = default;
    /// A rectangle of a corner and a size.
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    /// A rectangle of a corner and a size.
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    /// The rectangle spanning from (xmin, ymin) to (xmax, ymax).
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    /// Sets corner and size.
    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }
    /// The corner (x, y).
    constexpr Vector2 position() const { return {x, y}; }
    /// Moves the rectangle so its corner is at value.
    constexpr void SetPosition(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    /// The size (width, height).
    constexpr Vector2 size() const { return {width, height}; }
    /// Resizes keeping the corner.
    constexpr void SetSize(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    /// The centre point.
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    /// Moves the rectangle so its centre is at value.
    constexpr void SetCenter(const Vector2& value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    /// The corner (xMin, yMin).
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    /// The corner (xMax, yMax).
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    /// The x of the corner (the left edge for a positive width).
    constexpr float xMin() const { return x; }
    /// The y of the corner.
    constexpr float yMin() const { return y; }
    /// x + width.
    constexpr float xMax() const { return x + width; }
    /// y + height.
    constexpr float yMax() const { return y + height; }
    /// Moves the xMin edge keeping xMax.
    constexpr void SetXMin(float value) {
        float oldXMax = xMax();
        x = value;
        width = oldXMax - x;
    }
    /// Moves the yMin edge keeping yMax.
    constexpr void SetYMin(float value) {
        float oldYMax = yMax();
        y = value;
        height = oldYMax - y;
    }
    /// Moves the xMax edge keeping xMin.
    constexpr void SetXMax(float value) { width = value - x; }
    /// Moves the yMax edge keeping yMin.
    constexpr void SetYMax(float value) { height = value - y; }

    /// Whether point lies inside, min edges included and max edges excluded.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    /// Contains of the point's x and y.
    constexpr bool Contains(const Vector3& point) const { return Contains(Vector2{point.x, point.y}); }
    /// Contains, also accepting rectangles of negative size when allowInverse is set.
    constexpr bool Contains(const Vector3& point, bool allowInverse) const {
        if (!allowInverse) {
            return Contains(point);
        }
        bool insideX = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                       (width >= 0.0f && point.x >= xMin() && point.x < xMax());
        bool insideY = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                       (height >= 0.0f && point.y >= yMin() && point.y < yMax());
        return insideX && insideY;
    }
    /// Whether the interiors of the two rectangles overlap (touching edges do not).
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    /// Overlaps, first flipping rectangles of negative size when allowInverse is set.
    constexpr bool Overlaps(const Rect& other, bool allowInverse) const {
        if (!allowInverse) {
            return Overlaps(other);
        }
        return OrderMinMax(*this).Overlaps(OrderMinMax(other));
    }
    /// Text as "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string ToString() const;

    /// Whether all four values are exactly equal.
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;

    /// (0, 0, 0, 0).
    static const Rect zero;

private:
    static constexpr Rect OrderMinMax(Rect rect) {
        if (rect.xMin() > rect.xMax()) {
            float oldXMin = rect.xMin();
            rect.SetXMin(rect.xMax());
            rect.SetXMax(oldXMin);
        }
        if (rect.yMin() > rect.yMax()) {
            float oldYMin = rect.yMin();
            rect.SetYMin(rect.yMax());
            rect.SetYMax(oldYMin);
        }
        return rect;
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

/// Writes ToString() to a stream.
std::ostream& operator<<(std::ostream& stream, const Rect& value);

}  // namespace kvl
