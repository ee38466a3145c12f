/*
 * Does float arithmetic on small structs that own nothing and can be copied freely. Vec2 is the
 * common operand: Rect hands out its corners and centre as Vec2, and Affine2D maps points and
 * directions given as Vec2. Rect::Enclosing links the last two, since Affine2D::ApplyBounds maps
 * four corners and lets it box them again. Out-of-range values are not clamped here, so callers
 * that need limits must apply them.
 */
#pragma once
// Small value types for positions, colours, rectangles and 2D affine transforms.
// World and UI space are y-up (a larger y is higher on screen); rotations are degrees,
// counter-clockwise. Only the host's draw list uses y-down pixel coordinates.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace Engine
{

inline constexpr float Pi = 3.14159265358979323846f;
// Multiply by it to get radians; RotationDegrees divides by it to come back.
inline constexpr float Deg2Rad = Pi / 180.0f;

// Stays an aggregate, so braces fill x and then y; the order of the two fields is part of its
// interface.
struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Exact comparison of floats, so two results that differ by rounding are not equal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped: from 10 to 20, t = 0.25 gives 12.5 and t = 1.5 gives 25.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
};

struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Left implicit, so a Vec2 can be passed where a Vec3 is wanted and lands at z = 0. XY goes
    // the other way and has to be asked for, because it drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;
    static constexpr Vec3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

// Channels run from 0 to 1 and start as opaque white, which is the neutral value of operator*:
// tinting by it changes nothing.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    // Spelled out so Color(r, g, b, a) also builds where parenthesised aggregate
    // initialisation is missing (the browser build's compiler).
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    constexpr bool operator==(const Color&) const = default;
    // Multiplies alpha as well, so two half-transparent colours give an alpha of 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB or 0xRRGGBBAA written as RRGGBBAA.
    static constexpr Color FromRgba(std::uint32_t rgba)
    {
        // Each byte is divided by 255 so that 0xff becomes exactly 1.
        return {float((rgba >> 24) & 0xff) / 255.0f, float((rgba >> 16) & 0xff) / 255.0f,
                float((rgba >> 8) & 0xff) / 255.0f, float(rgba & 0xff) / 255.0f};
    }
    // The shift makes room for a full alpha byte: 0xFF8000 becomes 0xFF8000FF, which reads as r =
    // 1, g = 128 / 255 (about 0.5), b = 0, a = 1.
    static constexpr Color FromRgb(std::uint32_t rgb) { return FromRgba((rgb << 8) | 0xffu); }
    static constexpr Color Lerp(Color a, Color b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// An axis-aligned rectangle: position is its lower-left corner in y-up space.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Size() const { return {width, height}; }
    // All four edges count as inside, so a point on the border shared by two neighbouring
    // rectangles is in both. A negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const
    {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    static constexpr Rect FromMinMax(Vec2 min, Vec2 max)
    {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    // The smallest rectangle holding every point; empty at the origin when there are none.
    static constexpr Rect Enclosing(std::span<const Vec2> points)
    {
        if (points.empty())
            return {};
        // Starting from the first point rather than from zero keeps the origin out of the result
        // when the points lie far from it.
        Vec2 lo = points[0], hi = points[0];
        for (const Vec2& p : points)
        {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return FromMinMax(lo, hi);
    }
    Rect Intersect(const Rect& o) const
    {
        // The overlap runs from the larger of the two minimums to the smaller of the two maximums:
        // x spans 0 to 4 and 3 to 10 give 3 to 4, a width of 1.
        Vec2 lo{std::max(x, o.x), std::max(y, o.y)};
        Vec2 hi{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
        // Rectangles that are apart would give a negative size, so they get a zero-sized result
        // instead. Ones that merely touch pass this test and come out with zero width or height
        // anyway.
        if (hi.x < lo.x || hi.y < lo.y)
            return {lo.x, lo.y, 0.0f, 0.0f};
        return FromMinMax(lo, hi);
    }
};

// A 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D
{
    // (a, b) is where the x axis goes and (c, d) where the y axis goes. The brace initialisers
    // below rely on this field order.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Translate * Rotate * Scale, the order of a scene-graph node.
    static Affine2D TRS(Vec2 translation, float rotationDegrees, Vec2 scale)
    {
        float radians = rotationDegrees * Deg2Rad;
        float cs = std::cos(radians), sn = std::sin(radians);
        // Scale is applied first, then rotation, then translation. With 90 degrees, scale (2, 3)
        // and translation (5, 0), the fields are about a = 0, b = 2, c = -3, d = 0, so the point
        // (1, 0) goes to (5, 2).
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }
    // The right-hand transform acts first: (parent * child).Apply(p) equals
    // parent.Apply(child.Apply(p)). Swapping the operands generally gives another result.
    Affine2D operator*(const Affine2D& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For directions and offsets: leaves the translation out, so moving the transform does not
    // change them.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The axis-aligned bounds of the rectangle's four transformed corners.
    Rect ApplyBounds(const Rect& r) const
    {
        // All four corners are needed, because after a rotation any of them can be the outermost.
        // A unit square turned by 45 degrees gets bounds about 1.414 wide.
        const Vec2 corners[4] = {Apply(r.Min()), Apply({r.x + r.width, r.y}), Apply(r.Max()),
                                 Apply({r.x, r.y + r.height})};
        return Rect::Enclosing(corners);
    }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const
    {
        float det = Determinant();
        // A collapsed transform, such as one with a zero scale, has no inverse; the caller gets
        // the identity rather than infinities.
        if (std::fabs(det) < 1e-12f)
            return Identity();
        float inv = 1.0f / det;
        Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        // The inverse must send (tx, ty) back to the origin, so its translation is the old one
        // passed through the inverted axes and negated. For scale 2 and translation (4, 6), a and
        // d become 0.5 and the translation (-2, -3).
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    Vec2 Translation() const { return {tx, ty}; }
    // Lengths of the two axes, so a mirrored scale loses its sign; a negative Determinant still
    // shows the mirroring.
    Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    // The angle of the transformed x axis, between -180 and 180. A negative x scale turns that
    // axis round and so shifts the result by 180 degrees.
    float RotationDegrees() const { return std::atan2(b, a) / Deg2Rad; }
};

} // namespace Engine
