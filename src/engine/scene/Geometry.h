#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ostrel {

inline constexpr float PI = 3.14159265f;
// Outside a canvas, positions are in world units.
inline constexpr float PIXELS_PER_UNIT = 100;

// A point or a distance in the plane, y upwards.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

// An upright box, from its lower left corner to its upper right.
struct Rect {
    Vec2 Min, Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
    Rect Intersection(const Rect& o) const {
        return {{std::max(Min.x, o.Min.x), std::max(Min.y, o.Min.y)},
                {std::min(Max.x, o.Max.x), std::min(Max.y, o.Max.y)}};
    }
    Rect Union(const Rect& o) const {
        return {{std::min(Min.x, o.Min.x), std::min(Min.y, o.Min.y)},
                {std::max(Max.x, o.Max.x), std::max(Max.y, o.Max.y)}};
    }
};

// Screen positions are reference pixels from the middle of the screen, y upwards.
inline constexpr Vec2 SCREEN_SIZE{1080, 1920};
inline constexpr Rect SCREEN_RECT{{-540, -960}, {540, 960}};

// An affine map: the images of the two axes and of the origin.
struct Matrix {
    Vec2 X{1, 0}, Y{0, 1}, Origin;

    static Matrix Of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(degrees * PI / 180), cos = std::cos(degrees * PI / 180);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return X * v.x + Y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + Origin; }
    Matrix operator*(const Matrix& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }
    Matrix Scaled(float factor) const { return {X * factor, Y * factor, Origin}; }

    // The identity when the map has collapsed to a line.
    Matrix Inverse() const {
        const float determinant = X.x * Y.y - X.y * Y.x;
        if (determinant == 0) return {};
        Matrix inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant, {}};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }

    Rect Bounds(const Rect& rect) const {
        const Vec2 centre = *this * rect.Centre(), half = rect.Size() * 0.5f;
        const Vec2 reach{std::abs(X.x * half.x) + std::abs(Y.x * half.y),
                         std::abs(X.y * half.x) + std::abs(Y.y * half.y)};
        return {centre - reach, centre + reach};
    }
};

// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Color::Hex(0xFFF3D6)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace ostrel
