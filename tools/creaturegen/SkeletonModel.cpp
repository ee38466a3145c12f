/*
 * Writes a skeleton as the JSON of a skeleton file and evaluates the easing curves between its
 * keys. ToJson walks bones, slots and animations in turn, passing transforms, times and values
 * through Round and colours through ColorText. The ordered JSON type keeps fields as inserted,
 * while animations and their timelines come out sorted by name because they live in maps, so equal
 * models give equal files. Curve::Apply isn't needed for writing; PoseEvaluator calls it to pose
 * the same model.
 */
#include "SkeletonModel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker::CreatureGen
{
namespace
{
using Json = nlohmann::ordered_json;

// Three decimals are plenty for design pixels, degrees and seconds, and keep the files stable.
double Round(double v)
{
    const double r = std::round(v * 1000.0) / 1000.0;
    // A small negative such as -0.0004 rounds to -0.0, which would be written with its sign. It
    // compares equal to zero, so plain 0.0 replaces it.
    return r == 0.0 ? 0.0 : r;
}

// One coordinate of a cubic Bezier whose ends are fixed at 0 and 1: the start term vanishes and
// the end term is t cubed. The same formula serves x and y, with p1 and p2 the handles' values on
// that axis.
double BezierComponent(double t, double p1, double p2)
{
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// A linear key gets no "curve" entry, so a reader has to take a missing one as linear. Bezier
// handles go out unrounded in the order x1, y1, x2, y2, the order Apply reads them in.
void WriteCurve(Json& key, const Curve& curve)
{
    switch (curve.kind)
    {
    case Curve::Kind::Linear:
        break;
    case Curve::Kind::Stepped:
        key["curve"] = "stepped";
        break;
    case Curve::Kind::Sine:
        key["curve"] = "sine";
        break;
    case Curve::Kind::Bezier:
        key["curve"] = Json::array({curve.bezier[0], curve.bezier[1], curve.bezier[2], curve.bezier[3]});
        break;
    }
}

void WriteTransform(Json& out, double x, double y, double rotation, double scaleX, double scaleY)
{
    out["x"] = Round(x);
    out["y"] = Round(y);
    out["rotation"] = Round(rotation);
    out["scaleX"] = Round(scaleX);
    out["scaleY"] = Round(scaleY);
}
} // namespace

double Curve::Apply(double t) const
{
    t = std::clamp(t, 0.0, 1.0);
    switch (kind)
    {
    case Kind::Linear:
        return t;
    case Kind::Stepped:
        // Progress stays 0 so the key's value holds through the segment; the jump comes when the
        // next key takes over.
        return 0;
    case Kind::Sine:
        // Half a cosine wave, slow at both ends: t = 0.25 gives about 0.146 and t = 0.5 gives 0.5.
        return 0.5 - 0.5 * std::cos(3.14159265358979323846 * t);
    case Kind::Bezier:
    {
        // Bisection on x(s) = t; x is monotonic for the curves we write.
        double lo = 0, hi = 1;
        // Forty halvings narrow the curve parameter to about 1e-12, far finer than the three
        // decimals written. The search relies on x rising steadily, which holds while both handle
        // x values lie within 0 to 1.
        for (int i = 0; i < 40; ++i)
        {
            const double mid = (lo + hi) / 2;
            if (BezierComponent(mid, bezier[0], bezier[2]) < t)
                lo = mid;
            else
                hi = mid;
        }
        // The parameter found for x is now used to read y. With the default handles 0, 0, 1, 1
        // both axes are the same, so the result is t itself.
        return BezierComponent((lo + hi) / 2, bezier[1], bezier[3]);
    }
    }
    return t;
}

std::string ColorText(const std::array<double, 4>& rgba)
{
    // Clamping keeps a channel to two hex digits, since 1.2 would otherwise become 306. A value of
    // 0.5 gives 127.5, rounded to 128 and written as 80.
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", channel(rgba[0]), channel(rgba[1]), channel(rgba[2]),
                       channel(rgba[3]));
}

// Returns a pointer into the bones vector, so adding or removing bones can invalidate it; null
// when no bone has the name.
const BoneData* SkeletonModel::FindBone(const std::string& boneName) const
{
    for (const auto& bone : bones)
        if (bone.name == boneName)
            return &bone;
    return nullptr;
}

nlohmann::ordered_json SkeletonModel::ToJson() const
{
    Json root;
    root["name"] = name;
    root["atlas"] = atlas;
    root["size"] = Json::array({Round(width), Round(height)});
    Json bonesJson = Json::array();
    for (const auto& bone : bones)
    {
        Json b;
        b["name"] = bone.name;
        // A root is written by name alone, so its transform has to stay at the defaults for the
        // file to match the model.
        if (!bone.parent.empty())
        {
            b["parent"] = bone.parent;
            WriteTransform(b, bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        }
        bonesJson.push_back(b);
    }
    root["bones"] = bonesJson;
    Json slotsJson = Json::array();
    for (const auto& slot : slots)
    {
        Json s;
        s["name"] = slot.name;
        s["bone"] = slot.bone;
        // A slot that starts without an attachment says so with an explicit null.
        s["attachment"] = slot.attachment ? Json(*slot.attachment) : Json(nullptr);
        s["color"] = ColorText(slot.rgba);
        WriteTransform(s, slot.x, slot.y, slot.rotation, slot.scaleX, slot.scaleY);
        slotsJson.push_back(s);
    }
    root["slots"] = slotsJson;
    // Starting from an object makes a skeleton without animations write {} where a default value
    // would write null.
    Json animationsJson = Json::object();
    for (const auto& [animationName, animation] : animations)
    {
        Json a;
        a["duration"] = Round(animation.duration);
        Json bonesTimelines = Json::object();
        for (const auto& [boneName, timelines] : animation.bones)
        {
            Json t = Json::object();
            auto pairs = [](const std::vector<PairKey>& keys)
            {
                Json list = Json::array();
                for (const auto& key : keys)
                {
                    Json k;
                    k["time"] = Round(key.time);
                    k["x"] = Round(key.x);
                    k["y"] = Round(key.y);
                    WriteCurve(k, key.curve);
                    list.push_back(k);
                }
                return list;
            };
            // Tracks without keys are left out, though the bone itself still gets its entry, if
            // need be an empty object.
            if (!timelines.translate.empty())
                t["translate"] = pairs(timelines.translate);
            if (!timelines.rotate.empty())
            {
                Json list = Json::array();
                for (const auto& key : timelines.rotate)
                {
                    Json k;
                    k["time"] = Round(key.time);
                    k["value"] = Round(key.value);
                    WriteCurve(k, key.curve);
                    list.push_back(k);
                }
                t["rotate"] = list;
            }
            if (!timelines.scale.empty())
                t["scale"] = pairs(timelines.scale);
            bonesTimelines[boneName] = t;
        }
        a["bones"] = bonesTimelines;
        Json slotTimelines = Json::object();
        for (const auto& [slotName, timelines] : animation.slots)
        {
            Json t = Json::object();
            if (!timelines.attachment.empty())
            {
                Json list = Json::array();
                // These keys carry no curve, as attachments switch at once. A null name clears the
                // slot from that time on.
                for (const auto& key : timelines.attachment)
                    list.push_back(Json{{"time", Round(key.time)},
                                        {"name", key.name ? Json(*key.name) : Json(nullptr)}});
                t["attachment"] = list;
            }
            if (!timelines.color.empty())
            {
                Json list = Json::array();
                for (const auto& key : timelines.color)
                {
                    Json k;
                    k["time"] = Round(key.time);
                    k["color"] = ColorText(key.rgba);
                    WriteCurve(k, key.curve);
                    list.push_back(k);
                }
                t["color"] = list;
            }
            slotTimelines[slotName] = t;
        }
        a["slots"] = slotTimelines;
        animationsJson[animationName] = a;
    }
    root["animations"] = animationsJson;
    return root;
}

} // namespace ZembraClicker::CreatureGen
