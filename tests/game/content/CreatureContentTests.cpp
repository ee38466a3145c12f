// The creature skeletons and their vector parts shipped in every world's main bundle.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Json = nlohmann::json;
using SpriteExists = std::function<bool(const std::string& atlas, const std::string& sprite)>;

// Reads in binary mode so no newline translation happens, which the byte-for-byte comparison in
// the generator test relies on. A file that can't be opened yields an empty string rather than an
// error, so callers that care test for the file first or check the parsed result.
std::string ReadCreatureFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Exactly eight hex digits with no prefix: "ffffffff" passes, "ffffff" and "#ffffffff" do not. The
// is_string test comes first because get<std::string>() throws on any other JSON type.
bool IsColor(const Json& value)
{
    static const std::regex hex("^[0-9a-fA-F]{8}$");
    return value.is_string() && std::regex_match(value.get<std::string>(), hex);
}

// Easing is optional, so a key without "curve" passes. Otherwise it is one of three names or a
// list of exactly four numbers; the range of those numbers is not checked.
bool IsCurve(const Json& key)
{
    if (!key.contains("curve"))
        return true;
    const Json& curve = key["curve"];
    if (curve.is_string())
        return curve == "linear" || curve == "stepped" || curve == "sine";
    return curve.is_array() && curve.size() == 4 &&
           std::all_of(curve.begin(), curve.end(), [](const Json& v) { return v.is_number(); });
}

// A key without its time and easing: what a looping timeline must end on as it began.
Json KeyValue(Json key)
{
    // The key is taken by value, so these erasures leave the skeleton untouched. The easing has to
    // go because the last key of a timeline usually carries none:
    // {"time":0,"value":0,"curve":"sine"} and {"time":2,"value":0} both reduce to {"value":0}.
    key.erase("time");
    key.erase("curve");
    return key;
}

// Compares numbers with a tolerance and objects field by field through recursion; everything else,
// arrays included, must match exactly. Numbers are compared as they stand, so a rotation that
// starts at 0 and ends at 360 counts as different.
bool NearlyEqual(const Json& a, const Json& b)
{
    if (a.is_number() && b.is_number())
        return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    if (a.is_object() && b.is_object())
    {
        // With equal sizes, finding each field of a in b is enough to prove that b has no extra
        // ones.
        if (a.size() != b.size())
            return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !NearlyEqual(it.value(), b[it.key()]))
                return false;
        return true;
    }
    return a == b;
}

// Checks one timeline's keys; `value` checks the payload of each key.
void CheckTimeline(const Json& keys, double duration, const std::string& where,
                   const std::function<bool(const Json&)>& value, std::vector<std::string>& problems)
{
    // The empty case must end here, since front() and back() further down need at least one key.
    if (!keys.is_array() || keys.empty())
    {
        problems.push_back(where + ": not a non-empty list of keys");
        return;
    }
    // Starts below zero so that the first key can never be out of order; a negative first time is
    // caught by its own test.
    double previous = -1;
    for (const auto& key : keys)
    {
        if (!key.contains("time") || !key["time"].is_number())
        {
            problems.push_back(where + ": key without a time");
            // Gives up on the whole timeline instead of skipping the key, because the loop check
            // below reads "time" from the first and last key without testing for it again.
            return;
        }
        const double time = key["time"].get<double>();
        // Equal neighbouring times are accepted, only a step back is reported. For a loop of 2,
        // times 0, 1.5, 1, 2 give one problem, at the 1.
        if (time < previous || time < 0 || time > duration + 1e-6)
            problems.push_back(where + ": key time " + std::to_string(time) +
                               " out of order or outside the loop");
        previous = time;
        if (!IsCurve(key))
            problems.push_back(where + ": bad curve");
        // The payload rule comes from the caller, so one function serves rotate, translate, scale,
        // attachment and color timelines alike.
        if (!value(key))
            problems.push_back(where + ": bad key " + key.dump());
    }
    // Seamless loop: keyed at both ends with the same value.
    if (std::abs(keys.front()["time"].get<double>()) > 1e-6 ||
        std::abs(keys.back()["time"].get<double>() - duration) > 1e-6)
        problems.push_back(where + ": does not span the whole loop");
    // A lone key would pass this comparison with itself, but the span check above catches it: at
    // time 0 in a loop of 2 it is 2 away from the end.
    if (!NearlyEqual(KeyValue(keys.front()), KeyValue(keys.back())))
        problems.push_back(where + ": first and last keys differ, the loop jumps");
}

// Every rule the skeleton format sets, plus the looping "idle" every creature needs.
std::vector<std::string> ValidateSkeleton(const Json& skeleton, const SpriteExists& spriteExists)
{
    // Most faults are collected so that one run reports them all. The function returns early only
    // where later checks would have nothing to work with, such as a missing atlas or bone list.
    std::vector<std::string> problems;
    if (!skeleton.is_object())
        return {"not an object"};
    if (!skeleton.contains("name") || !skeleton["name"].is_string())
        problems.push_back("no name");
    if (!skeleton.contains("atlas") || !skeleton["atlas"].is_string())
        return {"no atlas"};
    // Kept for attachmentOk below, which looks up every sprite of this skeleton in this one atlas.
    const std::string atlas = skeleton["atlas"];
    const Json& size = skeleton.value("size", Json());
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() ||
        size[0].get<double>() <= 0 || size[1].get<double>() <= 0)
        problems.push_back("size is not two positive numbers");

    // Holds the bones seen so far while the list is walked, and the complete set once the slots
    // and timelines are checked.
    std::set<std::string> bones;
    const Json& bonesJson = skeleton.value("bones", Json());
    if (!bonesJson.is_array() || bonesJson.empty())
        return {"no bones"};
    for (size_t i = 0; i < bonesJson.size(); ++i)
    {
        const Json& bone = bonesJson[i];
        const std::string name = bone.value("name", "");
        if (name.empty() || bones.count(name))
            problems.push_back("bone " + std::to_string(i) + " has no name or a duplicate one");
        // Parents must come earlier in the list, so a consumer can compute world transforms in a
        // single pass, as SetupBounds does. In root, a (parent b), b, the set holds only root when
        // a is reached, and a is reported.
        if (bone.contains("parent"))
        {
            if (!bone["parent"].is_string() || !bones.count(bone["parent"].get<std::string>()))
                problems.push_back("bone " + name + " is listed before its parent");
        }
        else if (i != 0)
            problems.push_back("bone " + name + " is a second root");
        // These fields are optional; Affine::Local fills in 0 for position and rotation and 1 for
        // scale.
        for (const char* field : {"x", "y", "rotation", "scaleX", "scaleY"})
            if (bone.contains(field) && !bone[field].is_number())
                problems.push_back("bone " + name + ": " + field + " is not a number");
        // Added after the parent check, so a bone naming itself as parent is reported too.
        // Together with the order rule this rules out cycles.
        bones.insert(name);
    }

    // Null is a legal attachment and means the slot shows nothing; a string has to name a sprite
    // in the atlas. Used for both the setup pose and the attachment timelines.
    auto attachmentOk = [&](const Json& attachment)
    {
        return attachment.is_null() ||
               (attachment.is_string() && spriteExists(atlas, attachment.get<std::string>()));
    };
    std::set<std::string> slots;
    for (const auto& slot : skeleton.value("slots", Json::array()))
    {
        const std::string name = slot.value("name", "");
        if (name.empty() || slots.count(name))
            problems.push_back("slot without a name or a duplicate: " + name);
        slots.insert(name);
        if (!bones.count(slot.value("bone", "")))
            problems.push_back("slot " + name + " hangs on a missing bone");
        // The "attachment" key itself is required even when the slot starts empty; it then has to
        // be an explicit null.
        if (!slot.contains("attachment") || !attachmentOk(slot["attachment"]))
            problems.push_back("slot " + name + " shows a sprite missing from atlas " + atlas);
        if (slot.contains("color") && !IsColor(slot["color"]))
            problems.push_back("slot " + name + " has a bad colour");
    }

    const Json& animations = skeleton.value("animations", Json());
    // The comma expression adds the message and then returns the list, so the faults found before
    // this point are kept.
    if (!animations.is_object() || !animations.contains("idle"))
        return problems.push_back("no \"idle\" animation"), problems;
    // Every animation goes through the same checks, not only "idle", so all of them have to loop
    // seamlessly.
    for (auto it = animations.begin(); it != animations.end(); ++it)
    {
        const Json& animation = it.value();
        const std::string where = "animation " + it.key();
        if (!animation.contains("duration") || !animation["duration"].is_number() ||
            animation["duration"].get<double>() <= 0)
        {
            problems.push_back(where + ": no positive duration");
            // Without a usable duration the timeline checks can't tell where the loop ends, so the
            // rest of this animation is skipped and the next one is still checked.
            continue;
        }
        const double duration = animation["duration"];
        // value() returns a new object on each call, so it is stored once: begin() and end() must
        // come from the same object.
        const Json boneTimelines = animation.value("bones", Json::object());
        for (auto bone = boneTimelines.begin(); bone != boneTimelines.end(); ++bone)
        {
            // A missing bone is reported but its timelines are still checked, so a single entry
            // may yield several problems.
            if (!bones.count(bone.key()))
                problems.push_back(where + " keys a missing bone " + bone.key());
            for (auto timeline = bone.value().begin(); timeline != bone.value().end(); ++timeline)
            {
                const std::string& kind = timeline.key();
                const std::string at = where + " bone " + bone.key() + " " + kind;
                if (kind == "rotate")
                    CheckTimeline(
                        timeline.value(), duration, at,
                        [](const Json& k) { return k.contains("value") && k["value"].is_number(); },
                        problems);
                else if (kind == "translate" || kind == "scale")
                    CheckTimeline(
                        timeline.value(), duration, at,
                        [](const Json& k) {
                            return k.contains("x") && k["x"].is_number() && k.contains("y") &&
                                   k["y"].is_number();
                        },
                        problems);
                else
                    problems.push_back(at + ": unknown timeline");
            }
        }
        const Json slotTimelines = animation.value("slots", Json::object());
        for (auto slot = slotTimelines.begin(); slot != slotTimelines.end(); ++slot)
        {
            if (!slots.count(slot.key()))
                problems.push_back(where + " keys a missing slot " + slot.key());
            for (auto timeline = slot.value().begin(); timeline != slot.value().end(); ++timeline)
            {
                const std::string at = where + " slot " + slot.key() + " " + timeline.key();
                // Uses the same rule as the setup pose: "name" must be present and be null or an
                // existing sprite. A blink to a sprite that isn't in the atlas is caught here.
                if (timeline.key() == "attachment")
                    CheckTimeline(
                        timeline.value(), duration, at,
                        [&](const Json& k) { return k.contains("name") && attachmentOk(k["name"]); },
                        problems);
                else if (timeline.key() == "color")
                    CheckTimeline(
                        timeline.value(), duration, at,
                        [](const Json& k) { return k.contains("color") && IsColor(k["color"]); }, problems);
                else
                    problems.push_back(at + ": unknown timeline");
            }
        }
    }
    return problems;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += "  " + line + "\n";
    return text;
}

// Width and height of an SVG sprite, from its root element.
bool SpriteSize(const std::string& svg, double& width, double& height)
{
    // Expects width before height in the root tag, both plain digits and dots in double quotes.
    // "300px" does not match, because the closing quote has to follow the number directly.
    static const std::regex root("<svg[^>]*\\bwidth=\"([0-9.]+)\"[^>]*\\bheight=\"([0-9.]+)\"");
    std::smatch match;
    if (!std::regex_search(svg, match, root))
        return false;
    width = std::stod(match[1]);
    height = std::stod(match[2]);
    return width > 0 && height > 0;
}

// A 2D transform that maps x to a*x + c*y + e and y to b*x + d*y + f. The defaults are the
// identity, so a default-constructed value changes nothing.
struct Affine
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // The right operand is applied first, so a parent goes on the left and its child on the right.
    // A parent moved by (0, 10) times a child moved by (5, 0) gives e = 5, f = 10.
    Affine operator*(const Affine& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    // Scales first, then rotates, then moves. Rotation is in degrees: 90 with unit scale gives a =
    // 0, b = 1, c = -1, d = 0 up to rounding, which takes (1, 0) to (0, 1). Bones and slots share
    // these field names, so both can be passed in.
    static Affine Local(const Json& j)
    {
        const double r = j.value("rotation", 0.0) * 3.14159265358979323846 / 180.0;
        const double sx = j.value("scaleX", 1.0), sy = j.value("scaleY", 1.0);
        return {std::cos(r) * sx, std::sin(r) * sx,  -std::sin(r) * sy,
                std::cos(r) * sy, j.value("x", 0.0), j.value("y", 0.0)};
    }
};

// Ties a world to its bundle folder and to the prefix of its skeleton and sprite files. The first
// field is used only to label the test instances.
struct WorldCase
{
    const char* world;
    const char* bundle;
    const char* family;
};

// Each TEST_P below runs once per world. The helpers turn the current WorldCase into paths, so no
// test spells out a folder or family name.
class CreatureContent : public ::testing::TestWithParam<WorldCase>
{
protected:
    fs::path Bundle() const { return fs::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / GetParam().bundle; }
    fs::path SkeletonFile(int level) const
    {
        char name[64];
        // Levels are padded to two digits: family Dragon at level 3 gives Dragon_03.json.
        std::snprintf(name, sizeof name, "%s_%02d.json", GetParam().family, level);
        return Bundle() / "skeletons" / name;
    }
    // Parsing with exceptions off returns a discarded value for bad JSON. A missing file ends the
    // same way, as its empty text is not valid JSON; tests check for this before reading fields.
    Json Load(int level) const { return Json::parse(ReadCreatureFile(SkeletonFile(level)), nullptr, false); }
    SpriteExists InBundle() const
    {
        const fs::path bundle = Bundle();
        // Captures the path by value, so the returned function does not depend on the fixture or
        // on this local.
        return [bundle](const std::string& atlas, const std::string& sprite)
        { return fs::is_regular_file(bundle / "atlases" / atlas / (sprite + ".svg")); };
    }
    // The creature's extent in the setup pose, without the glow and sparkles that may spill over.
    void SetupBounds(const Json& skeleton, double& width, double& height) const
    {
        // World transform of each bone by name, filled in list order. A parent that is not there
        // yet would be created as the identity and its child misplaced without an error, so this
        // relies on the order ValidateSkeleton enforces.
        std::map<std::string, Affine> world;
        for (const auto& bone : skeleton["bones"])
        {
            const Affine local = Affine::Local(bone);
            world[bone["name"]] = bone.contains("parent") ? world[bone["parent"]] * local : local;
        }
        // Starts inverted so that the first corner sets all four limits. If no slot counts, the
        // limits stay at 1e9 and the box checks below fail instead of passing on nothing.
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const auto& slot : skeleton["slots"])
        {
            const std::string name = slot["name"];
            if (name == "glow" || name == "sparkles" || !slot["attachment"].is_string())
                continue;
            double w = 0, h = 0;
            const std::string sprite = slot["attachment"];
            // A gtest ASSERT can only be used in a function returning void, which is why the
            // results leave through reference parameters. It ends this helper, not the test that
            // called it.
            ASSERT_TRUE(
                SpriteSize(ReadCreatureFile(Bundle() / "atlases" / "Creatures" / (sprite + ".svg")), w, h))
                << sprite;
            // A slot has its own offset, rotation and scale on top of its bone's world transform.
            const Affine m = world[slot["bone"]] * Affine::Local(slot);
            // Sprites are centred on their slot, so the corners lie at half the size to each side:
            // 100 by 40 spans -50 to 50 and -20 to 20 before the transform. All four are needed
            // because rotation can make any of them the outermost.
            for (double sx : {-0.5, 0.5})
                for (double sy : {-0.5, 0.5})
                {
                    const double x = m.a * sx * w + m.c * sy * h + m.e;
                    const double y = m.b * sx * w + m.d * sy * h + m.f;
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        }
        // The box is centred on the origin, so the farther side decides: with a width of 300, both
        // minX and maxX must stay strictly within 150. A creature that is narrow enough but off
        // centre still fails.
        EXPECT_LT(std::max(std::abs(minX), std::abs(maxX)), skeleton["size"][0].get<double>() / 2)
            << skeleton["name"] << " spills sideways out of its box";
        EXPECT_LT(std::max(std::abs(minY), std::abs(maxY)), skeleton["size"][1].get<double>() / 2)
            << skeleton["name"] << " spills out of the top or bottom of its box";
        width = maxX - minX;
        height = maxY - minY;
    }
};

TEST_P(CreatureContent, EveryLevelHasAValidSkeletonWithALoopingIdle)
{
    for (int level = 1; level <= 30; ++level)
    {
        SCOPED_TRACE(SkeletonFile(level).string());
        ASSERT_TRUE(fs::is_regular_file(SkeletonFile(level)));
        const Json skeleton = Load(level);
        ASSERT_FALSE(skeleton.is_discarded()) << "not JSON";
        // The name inside the file must equal the file name without its extension, so a copied
        // skeleton that kept its old name is caught.
        EXPECT_EQ(skeleton.value("name", ""), SkeletonFile(level).stem().string());
        EXPECT_EQ(skeleton.value("atlas", ""), "Creatures");
        const auto problems = ValidateSkeleton(skeleton, InBundle());
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
}

// Looks for one slot in "idle" whose attachment timeline shows at least two different sprites and
// ends on the one it began with. Open, shut, open passes; open, open does not. The slot's name
// plays no part.
TEST_P(CreatureContent, IdleBlinksBySwitchingTheEyesAndBack)
{
    for (int level = 1; level <= 30; ++level)
    {
        const Json skeleton = Load(level);
        ASSERT_TRUE(skeleton.is_object());
        bool blinks = false;
        for (const auto& [slot, timelines] : skeleton["animations"]["idle"]["slots"].items())
        {
            if (!timelines.contains("attachment"))
                continue;
            const auto& keys = timelines["attachment"];
            std::set<std::string> shown;
            // Null names are left out, so a slot that merely hides its sprite and shows it again
            // does not count as a blink.
            for (const auto& key : keys)
                if (key["name"].is_string())
                    shown.insert(key["name"].get<std::string>());
            blinks = blinks || (shown.size() >= 2 && keys.front()["name"] == keys.back()["name"]);
        }
        EXPECT_TRUE(blinks) << SkeletonFile(level) << " never closes its eyes";
    }
}

// SetupBounds checks the fit for each level; this test then compares the larger side of each
// creature across levels.
TEST_P(CreatureContent, CreaturesFitTheirBoxAndGrowWithTheirLevel)
{
    std::vector<double> extents;
    for (int level = 1; level <= 30; ++level)
    {
        double width = 0, height = 0;
        SetupBounds(Load(level), width, height);
        extents.push_back(std::max(width, height));
    }
    // The youngest are visibly smaller; the top ones nearly fill the 300 box.
    EXPECT_LT(extents.front(), 0.8 * extents.back());
    // Together with the line above: if level 30 measures 280, level 1 must stay below 224.
    EXPECT_GT(extents.back(), 240);
    // Only levels 1 to 5 are compared with the top one. Size need not rise at every step in
    // between.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_LT(extents[i], extents.back()) << "level " << i + 1;
}

TEST_P(CreatureContent, SpritesKeepToTheSvgSubsetAndAreAllUsed)
{
    // Sprites reachable from this family's skeletons: those of the setup pose and those switched
    // in by "idle". A sprite used only in another animation would be reported as unused.
    std::set<std::string> used;
    for (int level = 1; level <= 30; ++level)
    {
        const Json skeleton = Load(level);
        ASSERT_TRUE(skeleton.is_object());
        for (const auto& slot : skeleton["slots"])
            if (slot["attachment"].is_string())
                used.insert(slot["attachment"].get<std::string>());
        for (const auto& [slot, timelines] : skeleton["animations"]["idle"]["slots"].items())
            for (const auto& key : timelines.value("attachment", Json::array()))
                if (key["name"].is_string())
                    used.insert(key["name"].get<std::string>());
    }
    // These patterns search the raw text, so the names are matched wherever they open a tag. The
    // word boundary keeps longer element names from matching by their beginning.
    static const std::regex forbidden(
        "<(filter|mask|clipPath|image|text|pattern|use|style|foreignObject)\\b");
    static const std::regex gradient("<(linearGradient|radialGradient)\\b[^>]*>");
    static const std::regex reference("url\\(#([^)]+)\\)");
    static const std::regex id("\\bid=\"([^\"]+)\"");
    size_t sprites = 0;
    for (const auto& entry : fs::directory_iterator(Bundle() / "atlases" / "Creatures"))
    {
        const std::string sprite = entry.path().stem().string();
        // rfind with position 0 is a starts-with test. The underscore belongs to the prefix, so a
        // family name that merely begins another one does not match its files.
        if (sprite.rfind(std::string(GetParam().family) + "_", 0) != 0 || entry.path().extension() != ".svg")
            continue;
        ++sprites;
        SCOPED_TRACE(entry.path().string());
        // Has to be a named string: the regex iterators below keep pointers into it and into the
        // static patterns for as long as they run.
        const std::string svg = ReadCreatureFile(entry.path());
        double w = 0, h = 0;
        EXPECT_TRUE(SpriteSize(svg, w, h)) << "no positive width and height";
        EXPECT_FALSE(std::regex_search(svg, forbidden)) << "uses an element the rasteriser does not draw";
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient); it != std::sregex_iterator();
             ++it)
            EXPECT_NE(it->str().find("gradientUnits=\"userSpaceOnUse\""), std::string::npos)
                << "bounding-box gradient would render flat: " << it->str();
        // All ids are gathered before the references are checked, so a paint may be defined after
        // the shape that uses it.
        std::set<std::string> ids;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id); it != std::sregex_iterator(); ++it)
            ids.insert((*it)[1]);
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), reference); it != std::sregex_iterator();
             ++it)
            EXPECT_TRUE(ids.count((*it)[1])) << "refers to a missing paint " << (*it)[1];
        EXPECT_TRUE(used.count(sprite)) << "no skeleton uses this sprite";
    }
    // Guards against an empty match: with a wrong prefix or folder the loop would check nothing
    // and the test would pass.
    EXPECT_GT(sprites, 0U) << "the atlas holds no sprites of this family";
}

INSTANTIATE_TEST_SUITE_P(Worlds, CreatureContent,
                         ::testing::Values(WorldCase{"Dragons", "maincontent_dragons", "Dragon"},
                                           WorldCase{"Monsters", "maincontent_monsters", "Monster"},
                                           WorldCase{"BabyDragons", "maincontent_babydragons", "BabyDragon"}),
                         [](const ::testing::TestParamInfo<WorldCase>& world)
                         { return std::string(world.param.world); });

// The checks above must bite: each broken skeleton here has to be reported.
struct BrokenCase
{
    const char* what;
    const char* json;
};

// Needs no fixture state; it exists so that each BrokenCase runs as a test of its own.
class SkeletonValidation : public ::testing::TestWithParam<BrokenCase>
{
};

// Well formed on purpose in the subtle spots too: the first rotate key has a curve and the last
// has none, and the eyes go open, shut, open over the full 2 of the loop.
constexpr const char* ValidSkeleton = R"({"name":"T","atlas":"A","size":[300,300],
  "bones":[{"name":"root"},{"name":"body","parent":"root","x":0,"y":10}],
  "slots":[{"name":"eyes","bone":"body","attachment":"open","color":"ffffffff"}],
  "animations":{"idle":{"duration":2,
    "bones":{"body":{"rotate":[{"time":0,"value":0,"curve":"sine"},{"time":1,"value":5},{"time":2,"value":0}]}},
    "slots":{"eyes":{"attachment":[{"time":0,"name":"open"},{"time":1,"name":"shut"},{"time":2,"name":"open"}]}}}}})";

// Replaces the file lookup, so the validator can be tested without any content on disk. Only
// "open" and "shut" in atlas "A" exist; "gone" and "blink" in the cases below are therefore
// missing.
const SpriteExists KnownSprites = [](const std::string& atlas, const std::string& sprite)
{ return atlas == "A" && (sprite == "open" || sprite == "shut"); };

TEST(SkeletonValidationBaseline, AcceptsAWellFormedSkeleton)
{
    const auto problems = ValidateSkeleton(Json::parse(ValidSkeleton), KnownSprites);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Only asks for some problem, not for a particular message. A new case must therefore be valid
// apart from its one fault, or it would pass for the wrong reason.
TEST_P(SkeletonValidation, ReportsTheFault)
{
    const Json broken = Json::parse(GetParam().json);
    EXPECT_FALSE(ValidateSkeleton(broken, KnownSprites).empty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    BrokenSkeletons, SkeletonValidation,
    ::testing::Values(
        BrokenCase{
            "child before parent",
            R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"},{"name":"a","parent":"b"},
                   {"name":"b","parent":"root"}],"slots":[],"animations":{"idle":{"duration":1}}})"},
        BrokenCase{"slot on a missing bone",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],
                   "slots":[{"name":"s","bone":"nope","attachment":"open"}],"animations":{"idle":{"duration":1}}})"},
        BrokenCase{"attachment not in the atlas",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],
                   "slots":[{"name":"s","bone":"root","attachment":"gone"}],"animations":{"idle":{"duration":1}}})"},
        BrokenCase{"no idle",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],"slots":[],
                   "animations":{"walk":{"duration":1}}})"},
        BrokenCase{"idle does not return to its start",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],"slots":[],
                   "animations":{"idle":{"duration":2,"bones":{"root":{"rotate":[{"time":0,"value":0},
                   {"time":2,"value":5}]}}}}})"},
        BrokenCase{"idle timeline stops before the loop ends",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],"slots":[],
                   "animations":{"idle":{"duration":2,"bones":{"root":{"translate":[{"time":0,"x":0,"y":0},
                   {"time":1,"x":0,"y":0}]}}}}})"},
        BrokenCase{"blink switches to a sprite that does not exist",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],
                   "slots":[{"name":"eyes","bone":"root","attachment":"open"}],"animations":{"idle":{"duration":2,
                   "slots":{"eyes":{"attachment":[{"time":0,"name":"open"},{"time":1,"name":"blink"},
                   {"time":2,"name":"open"}]}}}}})"},
        BrokenCase{"keys out of order",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],"slots":[],
                   "animations":{"idle":{"duration":2,"bones":{"root":{"rotate":[{"time":0,"value":0},
                   {"time":1.5,"value":3},{"time":1,"value":1},{"time":2,"value":0}]}}}}})"},
        BrokenCase{"unknown curve",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],"slots":[],
                   "animations":{"idle":{"duration":2,"bones":{"root":{"rotate":[{"time":0,"value":0,"curve":"bouncy"},
                   {"time":2,"value":0}]}}}}})"},
        BrokenCase{"timeline for a missing bone",
                   R"({"name":"T","atlas":"A","size":[300,300],"bones":[{"name":"root"}],"slots":[],
                   "animations":{"idle":{"duration":2,"bones":{"wing":{"rotate":[{"time":0,"value":0},
                   {"time":2,"value":0}]}}}}})"}),
    [](const ::testing::TestParamInfo<BrokenCase>& broken)
    {
        // gtest allows only letters, digits and underscores in these names, so "no idle" becomes
        // no_idle. Labels must stay distinct after this replacement, since duplicate test names
        // are rejected. The cast is needed because isalnum is undefined for negative char values.
        std::string name;
        for (const char* c = broken.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Regenerating into a scratch folder must reproduce the committed files byte for byte.
TEST(CreatureGenerator, RegeneratesTheCommittedContentExactly)
{
    const fs::path tool = fs::path(ZEMBRA_BINARY_DIR) / "tools" / "creaturegen" / "creaturegen";
    // The generator is a separate build target, so a build without it skips the test rather than
    // failing.
    if (!fs::is_regular_file(tool))
        GTEST_SKIP() << "creaturegen is not built in " << tool;
    // The process id keeps test runs going on at the same time out of each other's folder; the
    // removal clears what an earlier run with the same id may have left.
    const fs::path scratch = fs::temp_directory_path() / ("creaturegen-check-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    // Both paths are quoted because they may contain spaces and the command goes through the
    // shell.
    const std::string command =
        fmt::format("\"{0}\" --content \"{1}\" > /dev/null", tool.string(), scratch.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    size_t compared = 0;
    // Walks the generated files and looks for each one among the committed ones. The relative path
    // is the same on both sides, since the tool is given the scratch folder as its content root.
    for (const auto& entry : fs::recursive_directory_iterator(scratch))
    {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), scratch);
        const fs::path committed = fs::path(ZEMBRA_CONTENT_DIR) / relative;
        ASSERT_TRUE(fs::is_regular_file(committed)) << relative << " is generated but not committed";
        EXPECT_EQ(ReadCreatureFile(entry.path()), ReadCreatureFile(committed))
            << relative << " differs from a fresh build";
        ++compared;
    }
    fs::remove_all(scratch);
    // A tool that succeeds but writes little or nothing would leave the loop without differences;
    // at least 91 files must have been compared.
    EXPECT_GT(compared, 90U);
}

} // namespace
