#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ZembraClicker::CreatureGen
{

// Small 2D value types shared by the painters, the skeleton builder and the contact sheet.
struct Vec2
{
    double x = 0;
    double y = 0;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double k) const { return {x * k, y * k}; }
    double Length() const { return std::hypot(x, y); }
    Vec2 Normalized() const
    {
        const double len = Length();
        return len > 1e-9 ? Vec2{x / len, y / len} : Vec2{0, 0};
    }
    Vec2 Perpendicular() const { return {-y, x}; }
    Vec2 Mirrored() const { return {-x, y}; }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, double t)
{
    return a + (b - a) * t;
}

// Point on a circle of the given radius; angle in degrees, 0 = right, 90 = down (screen space).
inline Vec2 Polar(Vec2 centre, double radius, double degrees)
{
    constexpr double toRadians = 3.14159265358979323846 / 180.0;
    return {centre.x + radius * std::cos(degrees * toRadians),
            centre.y + radius * std::sin(degrees * toRadians)};
}

// Axis-aligned bounds that grow as points are added; empty until the first point.
struct Box
{
    Vec2 min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Vec2 max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};

    bool Empty() const { return min.x > max.x; }
    void Add(Vec2 p)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Add(const Box& other)
    {
        if (!other.Empty())
        {
            Add(other.min);
            Add(other.max);
        }
    }
    void Inflate(double margin)
    {
        min = min - Vec2{margin, margin};
        max = max + Vec2{margin, margin};
    }
    Vec2 Centre() const { return (min + max) * 0.5; }
    Vec2 Size() const { return max - min; }
};

// 2D affine transform in SVG's matrix(a b c d e f) convention.
struct Affine
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Rotate(double degrees)
    {
        constexpr double toRadians = 3.14159265358979323846 / 180.0;
        const double cs = std::cos(degrees * toRadians);
        const double sn = std::sin(degrees * toRadians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    // this * o: o is applied first.
    Affine operator*(const Affine& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
};

// A local transform as the skeleton format writes it: translate, rotate, then scale.
inline Affine LocalTransform(double x, double y, double rotation, double scaleX, double scaleY)
{
    return Affine::Translate({x, y}) * Affine::Rotate(rotation) * Affine::Scale(scaleX, scaleY);
}

} // namespace ZembraClicker::CreatureGen
