#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ZembraClicker::CreatureGen
{

// How a key eases into the next one, as the skeleton format names it.
struct Curve
{
    enum class Kind
    {
        Linear,
        Stepped,
        Sine,
        Bezier
    };
    Kind kind = Kind::Linear;
    std::array<double, 4> bezier{0, 0, 1, 1};

    static Curve Sine() { return {Kind::Sine, {0, 0, 1, 1}}; }
    // The two halves of a sine swing: leaving the rest value and returning to it.
    static Curve EaseOutSine() { return {Kind::Bezier, {0.61, 1, 0.88, 1}}; }
    static Curve EaseInSine() { return {Kind::Bezier, {0.12, 0, 0.39, 0}}; }
    // Progress 0..1 through the segment mapped to eased progress.
    double Apply(double t) const;
};

struct ValueKey
{
    double time = 0;
    double value = 0;
    Curve curve;
};

struct PairKey
{
    double time = 0;
    double x = 0;
    double y = 0;
    Curve curve;
};

struct AttachmentKey
{
    double time = 0;
    std::optional<std::string> name;
};

struct ColorKey
{
    double time = 0;
    std::array<double, 4> rgba{1, 1, 1, 1};
    Curve curve;
};

struct BoneData
{
    std::string name;
    std::string parent; // empty for the root
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData
{
    std::string name;
    std::string bone;
    std::optional<std::string> attachment;
    std::array<double, 4> rgba{1, 1, 1, 1};
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct BoneTimelines
{
    std::vector<ValueKey> rotate;
    std::vector<PairKey> translate;
    std::vector<PairKey> scale;
};

struct SlotTimelines
{
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

struct AnimationData
{
    double duration = 1;
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, SlotTimelines> slots;
};

// A creature's skeleton as the game's skeleton files describe it; ToJson writes the file.
struct SkeletonModel
{
    std::string name;
    std::string atlas = "Creatures";
    double width = 300;
    double height = 300;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, AnimationData> animations;

    const BoneData* FindBone(const std::string& boneName) const;
    nlohmann::ordered_json ToJson() const;
};

std::string ColorText(const std::array<double, 4>& rgba);

} // namespace ZembraClicker::CreatureGen
