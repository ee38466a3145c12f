#pragma once
// A skeleton as stored in a bundle (docs/skeleton-format.md): bones in a tree, slots that hang
// an atlas sprite on a bone, and named animations of keyed timelines. Coordinates are the
// file's: design pixels, y down, degrees clockwise on screen. Loading validates everything
// and reports the first problem in a sentence that names the skeleton and the element.
#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// How a key goes to the next one.
struct SkeletonCurve
{
    enum class Kind
    {
        Linear,
        Stepped,
        Sine,
        Bezier
    };
    Kind kind = Kind::Linear;
    float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;

    // Progress 0..1 between two keys shaped by the curve.
    float Evaluate(float t) const;
};

template <typename V> struct SkeletonKey
{
    float time = 0.0f;
    V value{};
    SkeletonCurve curve;
};

struct BoneTimelines
{
    int bone = -1;
    std::vector<SkeletonKey<float>> rotate;
    std::vector<SkeletonKey<Vec2>> translate;
    std::vector<SkeletonKey<Vec2>> scale;
};

struct SlotTimelines
{
    int slot = -1;
    // Stepped; an empty optional hides the slot.
    std::vector<SkeletonKey<std::optional<std::string>>> attachment;
    std::vector<SkeletonKey<Color>> color;
};

struct SkeletonAnimationData
{
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
};

struct BoneData
{
    std::string name;
    int parent = -1;
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

struct SlotData
{
    std::string name;
    int bone = 0;
    std::optional<std::string> attachment;
    Color color{};
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
};

class SkeletonData
{
public:
    // Nullptr with the reason in error when the text is not a valid skeleton.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string& error);
    static std::shared_ptr<const SkeletonData> LoadFile(const std::filesystem::path& path,
                                                        std::string& error);

    const std::string& Name() const { return _name; }
    const std::string& AtlasName() const { return _atlas; }
    // The nominal box, centred on the root, in design pixels.
    Vec2 Size() const { return _size; }
    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    const std::vector<SkeletonAnimationData>& Animations() const { return _animations; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;

    // "RRGGBBAA" (or "RRGGBB") to a colour; false for anything else.
    static bool ParseColor(std::string_view hex, Color& color);

private:
    friend class SkeletonDataReader;

    std::string _name;
    std::string _atlas;
    Vec2 _size{};
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<SkeletonAnimationData> _animations;
};

} // namespace Engine
