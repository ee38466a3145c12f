/*
 * Turns skeleton JSON into a SkeletonData and evaluates the curves between its animation keys.
 * LoadFile reads the text and passes it to Parse, which hands the JSON tree to a
 * SkeletonDataReader. The reader goes through bones, then slots, then animations, because each
 * part turns names into indices of the parts before it. Failures travel up as false with a message
 * in the reader, and the caller gets nullptr and that message. A finished skeleton is handed out
 * as const, so players can share it.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/motion/Easing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine
{

// Maps progress between two keys, clamped to 0..1, to the blend amount. Linear, stepped and sine
// answer directly; a Bezier curve must first be solved for its parameter u, as t is its x
// coordinate and not u.
float SkeletonCurve::Evaluate(float t) const
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind)
    {
    case Kind::Linear:
        return t;
    case Kind::Stepped:
        // Holds the start value for the whole span and jumps only at its end: 0.99 gives 0, 1
        // gives 1.
        return t >= 1.0f ? 1.0f : 0.0f;
    case Kind::Sine:
        return Easing::Evaluate(Ease::InOutSine, t);
    case Kind::Bezier:
        // The curve's ends are fixed at (0,0) and (1,1), so the answer is exact here without
        // solving, and the solver never starts where the slope may be zero, as it is at u = 0 when
        // cx1 is 0.
        if (t <= 0.0f || t >= 1.0f)
            return t;
        break;
    }
    // CSS cubic-bezier: find u with x(u) = t (x is monotonic for cx in 0..1), answer y(u). Newton
    // from u = t settles in two or three steps; bisection is the fallback where the slope is flat.
    auto bezier = [](float p1, float p2, float u)
    {
        float v = 1.0f - u;
        // One coordinate of the curve, for x or y alike. The end points 0 and 1 are built in: the
        // first term drops out and the last is u cubed.
        return 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u;
    };
    auto slope = [](float p1, float p2, float u)
    {
        float v = 1.0f - u;
        // The derivative of the polynomial above with respect to u, which the Newton step divides
        // by.
        return 3.0f * v * v * p1 + 6.0f * v * u * (p2 - p1) + 3.0f * u * u * (1.0f - p2);
    };
    constexpr float Tolerance = 1e-6f;
    float u = t;
    for (int i = 0; i < 6; ++i)
    {
        float error = bezier(cx1, cx2, u) - t;
        // The test is on x, the coordinate being solved for. With cx1 0.42, cx2 0.58 and t 0.5,
        // x(0.5) is 0.375 * (0.42 + 0.58) + 0.125 = 0.5, so the first guess is already the answer.
        if (std::abs(error) < Tolerance)
            return bezier(cy1, cy2, u);
        float d = slope(cx1, cx2, u);
        // Dividing by a tiny slope would throw u far away. With cx1 and cx2 both 0, x is u cubed:
        // at t = 0.001 the slope is only 0.000003, so bisection takes over and finds u near 0.1.
        if (std::abs(d) < 1e-4f)
            break;
        u -= error / d;
        // Outside 0..1 the polynomial is no longer the curve between the two keys, so the step is
        // given up and bisection starts afresh.
        if (u < 0.0f || u > 1.0f)
            break;
    }
    // Reached from either break or after six steps without settling. It relies on x rising with u,
    // so the root stays between lo and hi; twenty halvings bring the width below the tolerance,
    // within the limit of 30.
    float lo = 0.0f, hi = 1.0f;
    u = t;
    for (int i = 0; i < 30 && hi - lo > Tolerance; ++i)
    {
        u = (lo + hi) * 0.5f;
        if (bezier(cx1, cx2, u) < t)
            lo = u;
        else
            hi = u;
    }
    return bezier(cy1, cy2, u);
}

// Reads six or eight hex digits in either letter case, with no prefix: "#FFFFFF" fails on its
// length and "0xFFFFFF" on its x. The colour is written only after every digit has passed, so a
// failure leaves it as it was.
bool SkeletonData::ParseColor(std::string_view hex, Color& color)
{
    if (hex.size() != 8 && hex.size() != 6)
        return false;
    // Eight digits of four bits fill the 32 bits exactly, so the accepted lengths cannot overflow.
    std::uint32_t value = 0;
    for (char c : hex)
    {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        // Each digit shifts the earlier ones up by four bits: "1A" gives 1, then 1 * 16 + 10 = 26.
        value = value * 16u + static_cast<std::uint32_t>(digit);
    }
    color = hex.size() == 8 ? Color::FromRgba(value) : Color::FromRgb(value);
    return true;
}

// Gives the bone's position in document order, or -1. The reader also calls it while the list is
// still being filled, and then it sees only the bones read so far.
int SkeletonData::FindBone(std::string_view name) const
{
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const
{
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into the vector held by this object, so whoever keeps it must also keep the
// SkeletonData alive, as AnimationState does with its shared_ptr.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const
{
    for (const auto& animation : _animations)
        if (animation.name == name)
            return &animation;
    return nullptr;
}

// Reads one document into a SkeletonData; the first problem found stops it.
class SkeletonDataReader
{
public:
    using json = nlohmann::json;

    explicit SkeletonDataReader(SkeletonData& data) : _data(data) {}

    // Fills the data in place. After a false result the data may be half filled and must be
    // dropped, as Parse does.
    bool Read(const json& root)
    {
        if (!root.is_object())
            return Fail("the document is not a JSON object");
        if (!ReadString(root, "name", _data._name, true, "the skeleton"))
            return false;
        ReadString(root, "atlas", _data._atlas, false, "the skeleton");
        if (root.contains("size"))
        {
            const json& size = root["size"];
            if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
                return Fail("\"size\" must be two numbers [width, height]");
            _data._size = {size[0].get<float>(), size[1].get<float>()};
        }
        // The order matters: slots look up bones by name, and timelines look up both. The && chain
        // stops at the first part that fails, leaving its message in place.
        return ReadBones(root) && ReadSlots(root) && ReadAnimations(root);
    }

    const std::string& Error() const { return _error; }

private:
    // Stores the message and returns false, so a check can report and leave in one statement. The
    // name is added once it has been read, for instance: Skeleton "Hero": slot 3 (Arm) has no
    // "bone".
    bool Fail(const std::string& message)
    {
        _error = _data._name.empty() ? "Skeleton: " + message + "."
                                     : "Skeleton \"" + _data._name + "\": " + message + ".";
        return false;
    }

    // A missing key is an error only when required; otherwise out keeps its value. A key that is
    // present must hold non-empty text either way.
    bool ReadString(const json& object, const char* key, std::string& out, bool required,
                    const std::string& where)
    {
        // This check has to come first, because operator[] on a const json object requires the key
        // to exist.
        if (!object.contains(key))
            return required ? Fail(where + " has no \"" + key + "\"") : true;
        if (!object[key].is_string() || object[key].get<std::string>().empty())
            return Fail(where + ": \"" + key + "\" must be a non-empty string");
        out = object[key].get<std::string>();
        return true;
    }

    // A missing key counts as success and leaves out untouched, so the caller's starting value
    // acts as the default. Only a value of the wrong type fails.
    bool ReadNumber(const json& object, const char* key, float& out, const std::string& where)
    {
        if (!object.contains(key))
            return true;
        if (!object[key].is_number())
            return Fail(where + ": \"" + key + "\" must be a number");
        out = object[key].get<float>();
        return true;
    }

    bool ReadPlacement(const json& object, float& x, float& y, float& rotation, float& sx, float& sy,
                       const std::string& where)
    {
        return ReadNumber(object, "x", x, where) && ReadNumber(object, "y", y, where) &&
               ReadNumber(object, "rotation", rotation, where) && ReadNumber(object, "scaleX", sx, where) &&
               ReadNumber(object, "scaleY", sy, where);
    }

    bool ReadBones(const json& root)
    {
        if (!root.contains("bones") || !root["bones"].is_array() || root["bones"].empty())
            return Fail("\"bones\" must be a non-empty array");
        for (const json& entry : root["bones"])
        {
            // The number is the index the bone will get, since it is added to the list only at the
            // end of the loop body. The name joins the text once it is known.
            std::string where = "bone " + std::to_string(_data._bones.size());
            if (!entry.is_object())
                return Fail(where + " is not an object");
            BoneData bone;
            if (!ReadString(entry, "name", bone.name, true, where))
                return false;
            where += " (" + bone.name + ")";
            // Parents, slots and timelines refer to bones by name and FindBone returns the first
            // match, so a second bone of the same name could never be reached.
            if (_data.FindBone(bone.name) >= 0)
                return Fail(where + " repeats the name of an earlier bone");
            if (entry.contains("parent") && !entry["parent"].is_null())
            {
                if (!entry["parent"].is_string())
                    return Fail(where + ": \"parent\" must be a bone name");
                std::string parent = entry["parent"].get<std::string>();
                // The bone itself is not in the list yet, so it cannot be its own parent, and
                // cycles are impossible. Every parent index is thus lower than its child's, and
                // one pass in list order meets parents first.
                bone.parent = _data.FindBone(parent);
                if (bone.parent < 0)
                    return Fail(where + " names parent \"" + parent + "\", which is not listed before it");
            }
            else if (!_data._bones.empty())
                return Fail(where + " has no parent; only the first bone may be the root");
            // Fields the entry leaves out keep the values BoneData starts with.
            if (!ReadPlacement(entry, bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY, where))
                return false;
            _data._bones.push_back(std::move(bone));
        }
        return true;
    }

    // Slots are optional, but each one listed needs a unique name and an existing bone. They are
    // stored in document order, and timelines refer to them by that index.
    bool ReadSlots(const json& root)
    {
        if (!root.contains("slots"))
            return true;
        if (!root["slots"].is_array())
            return Fail("\"slots\" must be an array");
        for (const json& entry : root["slots"])
        {
            std::string where = "slot " + std::to_string(_data._slots.size());
            if (!entry.is_object())
                return Fail(where + " is not an object");
            SlotData slot;
            if (!ReadString(entry, "name", slot.name, true, where))
                return false;
            where += " (" + slot.name + ")";
            if (_data.FindSlot(slot.name) >= 0)
                return Fail(where + " repeats the name of an earlier slot");
            std::string boneName;
            if (!ReadString(entry, "bone", boneName, true, where))
                return false;
            slot.bone = _data.FindBone(boneName);
            if (slot.bone < 0)
                return Fail(where + " hangs on bone \"" + boneName + "\", which does not exist");
            // A missing attachment and an explicit null are treated alike: the slot keeps what
            // SlotData starts with.
            if (entry.contains("attachment") && !entry["attachment"].is_null())
            {
                if (!entry["attachment"].is_string())
                    return Fail(where + ": \"attachment\" must be a sprite name or null");
                slot.attachment = entry["attachment"].get<std::string>();
            }
            if (entry.contains("color") && !ReadColor(entry["color"], slot.color, where))
                return false;
            if (!ReadPlacement(entry, slot.x, slot.y, slot.rotation, slot.scaleX, slot.scaleY, where))
                return false;
            _data._slots.push_back(std::move(slot));
        }
        return true;
    }

    // Accepts text only, so a JSON number is refused even if its digits would form a colour.
    // ParseColor takes the six-digit form without alpha as well.
    bool ReadColor(const json& value, Color& color, const std::string& where)
    {
        if (!value.is_string() || !SkeletonData::ParseColor(value.get<std::string>(), color))
            return Fail(where + ": a colour must be RRGGBBAA hex text");
        return true;
    }

    // A key without a curve keeps the default of SkeletonCurve. Otherwise the value is one of
    // three names or an array of exactly four numbers; anything else fails.
    bool ReadCurve(const json& key, SkeletonCurve& curve, const std::string& where)
    {
        if (!key.contains("curve"))
            return true;
        const json& value = key["curve"];
        if (value.is_string())
        {
            std::string name = value.get<std::string>();
            if (name == "linear")
                curve.kind = SkeletonCurve::Kind::Linear;
            else if (name == "stepped")
                curve.kind = SkeletonCurve::Kind::Stepped;
            else if (name == "sine")
                curve.kind = SkeletonCurve::Kind::Sine;
            else
                return Fail(where + ": unknown curve \"" + name +
                            "\" (linear, stepped, sine or four numbers)");
            return true;
        }
        if (value.is_array() && value.size() == 4 &&
            std::all_of(value.begin(), value.end(), [](const json& n) { return n.is_number(); }))
        {
            curve.kind = SkeletonCurve::Kind::Bezier;
            curve.cx1 = value[0].get<float>();
            curve.cy1 = value[1].get<float>();
            curve.cx2 = value[2].get<float>();
            curve.cy2 = value[3].get<float>();
            // With both x values in 0..1, x never falls as u grows, which Evaluate needs to find a
            // single u for each t. The y values are free, so a curve may overshoot: cy1 1.6 and
            // cy2 1 give y(0.5) = 0.6 + 0.375 + 0.125 = 1.1.
            if (curve.cx1 < 0.0f || curve.cx1 > 1.0f || curve.cx2 < 0.0f || curve.cx2 > 1.0f)
                return Fail(where + ": a Bezier curve's x control values must lie in 0..1");
            return true;
        }
        return Fail(where + ": \"curve\" must be linear, stepped, sine or [cx1, cy1, cx2, cy2]");
    }

    // Reads a timeline's keys; read(key, value) fills one value.
    template <typename V, typename ReadValue>
    bool ReadKeys(const json& keys, std::vector<SkeletonKey<V>>& out, const std::string& where,
                  ReadValue read)
    {
        if (!keys.is_array() || keys.empty())
            return Fail(where + " must be a non-empty array of keys");
        for (const json& key : keys)
        {
            std::string keyWhere = where + " key " + std::to_string(out.size());
            if (!key.is_object())
                return Fail(keyWhere + " is not an object");
            SkeletonKey<V> entry;
            if (!key.contains("time") || !key["time"].is_number())
                return Fail(keyWhere + " has no \"time\"");
            entry.time = key["time"].get<float>();
            if (entry.time < 0.0f)
                return Fail(keyWhere + " has a negative time");
            // Equal times are accepted, so two keys can sit at the same moment. Times 0, 0.5, 0.5,
            // 1 pass, while 0, 0.5, 0.4 fail at key 2.
            if (!out.empty() && entry.time < out.back().time)
                return Fail(keyWhere + " comes before the key listed ahead of it (times must not decrease)");
            if (!read(key, entry.value, keyWhere) || !ReadCurve(key, entry.curve, keyWhere))
                return false;
            out.push_back(std::move(entry));
        }
        return true;
    }

    bool ReadAnimations(const json& root)
    {
        if (!root.contains("animations"))
            return true;
        if (!root["animations"].is_object())
            return Fail("\"animations\" must be an object of named animations");
        // The default nlohmann object is sorted by key, so animations are stored in name order and
        // not in the order of the text.
        for (const auto& [name, body] : root["animations"].items())
        {
            std::string where = "animation \"" + name + "\"";
            if (!body.is_object())
                return Fail(where + " is not an object");
            SkeletonAnimationData animation;
            animation.name = name;
            // A positive length is required because playback divides by it to count cycles and
            // wraps looping time with it.
            if (!body.contains("duration") || !body["duration"].is_number() ||
                body["duration"].get<float>() <= 0.0f)
                return Fail(where + " needs a positive \"duration\"");
            animation.duration = body["duration"].get<float>();
            if (!ReadBoneTimelines(body, animation, where) || !ReadSlotTimelines(body, animation, where))
                return false;
            _data._animations.push_back(std::move(animation));
        }
        return true;
    }

    // Adds one BoneTimelines for each bone the animation names; bones it does not name get no
    // entry. Bone names become indices here, so playback need not search by name.
    bool ReadBoneTimelines(const json& body, SkeletonAnimationData& animation, const std::string& where)
    {
        if (!body.contains("bones"))
            return true;
        if (!body["bones"].is_object())
            return Fail(where + ": \"bones\" must be an object keyed by bone name");
        for (const auto& [boneName, timelines] : body["bones"].items())
        {
            std::string boneWhere = where + " bone \"" + boneName + "\"";
            BoneTimelines bone;
            bone.bone = _data.FindBone(boneName);
            if (bone.bone < 0)
                return Fail(boneWhere + " does not exist");
            if (!timelines.is_object())
                return Fail(boneWhere + " is not an object of timelines");
            for (const auto& [kind, keys] : timelines.items())
            {
                std::string timelineWhere = boneWhere + " " + kind;
                bool ok;
                // The kind selects both the target vector and the callback. A rotate key must
                // carry its value, unlike translate and scale keys, whose parts may be left out.
                if (kind == "rotate")
                    ok = ReadKeys(keys, bone.rotate, timelineWhere,
                                  [this](const json& key, float& v, const std::string& w)
                                  {
                                      if (!key.contains("value") || !key["value"].is_number())
                                          return Fail(w + " has no \"value\"");
                                      v = key["value"].get<float>();
                                      return true;
                                  });
                else if (kind == "translate" || kind == "scale")
                {
                    // An omitted part takes the value that changes nothing: a scale key with only
                    // x 2 becomes (2, 1), a translate key with only x 10 becomes (10, 0).
                    float fallback = kind == "scale" ? 1.0f : 0.0f;
                    ok = ReadKeys(keys, kind == "scale" ? bone.scale : bone.translate, timelineWhere,
                                  [this, fallback](const json& key, Vec2& v, const std::string& w)
                                  {
                                      v = {fallback, fallback};
                                      return ReadNumber(key, "x", v.x, w) && ReadNumber(key, "y", v.y, w);
                                  });
                }
                else
                    return Fail(boneWhere + " has an unknown timeline \"" + kind +
                                "\" (rotate, translate, scale)");
                // ReadKeys or its callback has already stored the message, so calling Fail again
                // would replace the precise text with a vaguer one.
                if (!ok)
                    return false;
            }
            animation.bones.push_back(std::move(bone));
        }
        return true;
    }

    // Works like ReadBoneTimelines, but resolves names against the slots and knows the attachment
    // and color kinds.
    bool ReadSlotTimelines(const json& body, SkeletonAnimationData& animation, const std::string& where)
    {
        if (!body.contains("slots"))
            return true;
        if (!body["slots"].is_object())
            return Fail(where + ": \"slots\" must be an object keyed by slot name");
        for (const auto& [slotName, timelines] : body["slots"].items())
        {
            std::string slotWhere = where + " slot \"" + slotName + "\"";
            SlotTimelines slot;
            slot.slot = _data.FindSlot(slotName);
            if (slot.slot < 0)
                return Fail(slotWhere + " does not exist");
            if (!timelines.is_object())
                return Fail(slotWhere + " is not an object of timelines");
            for (const auto& [kind, keys] : timelines.items())
            {
                std::string timelineWhere = slotWhere + " " + kind;
                bool ok;
                if (kind == "attachment")
                    ok = ReadKeys(keys, slot.attachment, timelineWhere,
                                  [this](const json& key, std::optional<std::string>& v, const std::string& w)
                                  {
                                      // The name has to be written out even when it is null. Null
                                      // is a real key value, stored as an empty optional, whereas
                                      // a missing name is an error.
                                      if (!key.contains("name"))
                                          return Fail(w + " has no \"name\" (a sprite name or null)");
                                      if (key["name"].is_null())
                                          v.reset();
                                      else if (key["name"].is_string())
                                          v = key["name"].get<std::string>();
                                      else
                                          return Fail(w + ": \"name\" must be a sprite name or null");
                                      return true;
                                  });
                else if (kind == "color")
                    ok = ReadKeys(keys, slot.color, timelineWhere,
                                  [this](const json& key, Color& v, const std::string& w)
                                  {
                                      if (!key.contains("color"))
                                          return Fail(w + " has no \"color\"");
                                      return ReadColor(key["color"], v, w);
                                  });
                else
                    return Fail(slotWhere + " has an unknown timeline \"" + kind + "\" (attachment, color)");
                if (!ok)
                    return false;
            }
            animation.slots.push_back(std::move(slot));
        }
        return true;
    }

    // Held by reference, so the data must outlive the reader; in Parse both are locals, with the
    // data declared first.
    SkeletonData& _data;
    std::string _error;
};

// Returns the skeleton with error cleared, or nullptr with error set.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string& error)
{
    // The last argument turns exceptions off: a syntax error gives a discarded value, which is
    // tested next.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
    {
        error = "Skeleton: the text is not valid JSON.";
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    SkeletonDataReader reader(*data);
    if (!reader.Read(root))
    {
        error = reader.Error();
        // The half-filled skeleton is freed here with its only shared_ptr, so no caller sees it.
        return nullptr;
    }
    error.clear();
    return data;
}

// Reads the whole file into memory and leaves all checks of its content to Parse. An empty file
// arrives there as empty text and is reported as invalid JSON.
std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::filesystem::path& path,
                                                           std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        error = "Skeleton file " + path.string() + " cannot be read.";
        return nullptr;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    auto data = Parse(buffer.str(), error);
    // Puts the file name in front, since the message from Parse knows only the skeleton, for
    // instance: hero.json: Skeleton "Hero": "slots" must be an array.
    if (!data)
        error = path.filename().string() + ": " + error;
    return data;
}

} // namespace Engine
