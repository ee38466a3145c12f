// The board, screen, room and UI sprites that the game looks up by name are all there, in every
// world, and every sprite is an SVG the host's rasteriser can draw.
#include "UiSvgReader.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace ZembraClicker::Tests
{
namespace
{
namespace fs = std::filesystem;

// Order matters: Bundles is built from Content, and globals in one source file are initialised
// from top to bottom.
const fs::path Content = fs::path(ZEMBRA_CONTENT_DIR);
const fs::path Bundles = Content / "IdlerBundles";

// Key is the part that appears in folder names and in FixedSprite::WorldKey; Name only appears in
// failure messages.
struct World
{
    std::string Name;
    std::string Key;
};
const std::vector<World> Worlds = {
    {"Dragons", "dragons"}, {"Monsters", "monsters"}, {"BabyDragons", "babydragons"}};

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// For key dragons and atlas DynamicUi this gives maincontent_dragons/atlases/DynamicUi under the
// bundles folder. The path is not checked for existence.
fs::path MainAtlas(const World& world, const std::string& atlas)
{
    return Bundles / ("maincontent_" + world.Key) / "atlases" / atlas;
}

// A sprite the game names, the world whose atlas must hold it, and its size where the design fixes it.
struct FixedSprite
{
    std::string WorldKey; // empty: every world
    std::string Atlas;
    std::string Name;
    double Width = 0; // 0: any size
    double Height = 0;
};

std::vector<FixedSprite> FixedSprites()
{
    // An empty first field asks for the sprite in all three worlds, a key in that world alone.
    // Rows without numbers leave the size at 0, so only the file's presence is tested.
    std::vector<FixedSprite> table = {
        // Platform and background skins of the skins tables.
        {"", "MainUiItems", "platform v1-150x76"},
        {"", "MainUiItems", "0000background", 1080, 1920},
        {"dragons", "MainUiItems", "0001background_v2", 1080, 1920},
        {"dragons", "MainUiItems", "0001background_v3", 1080, 1920},
        // The level indicator's shape, set on every new platform.
        {"", "MainUiItems", "PlaygroundWindowPlatformPillowLevelShape"},
        // The item template's loot-box pictures, its shadow, and the trash can.
        {"", "MainUiItems", "LootBoxTier1"},
        {"", "MainUiItems", "LootBoxTier2"},
        {"", "MainUiItems", "LootBoxTier3"},
        {"", "MainUiItems", "LootBoxShadow"},
        {"", "MainUiItems", "TrashCan"},
        // Upgrade icons.
        {"", "DynamicUi", "UpgradeIncome"},
        {"", "DynamicUi", "UpgradeSpeed"},
        {"", "DynamicUi", "UpgradeShopDiscount"},
        // Wheel, flying bonus, splash and narrator.
        {"", "MainUiItems", "LuckySpinWheel"},
        {"", "MainUiItems", "LuckySpinPointer"},
        {"", "MainUiItems", "FlyingBonusUfo"},
        {"", "MainUiItems", "NarratorCharacter"},
    };
    // Pillows v2 to v12 are required in the dragons world only, with no fixed size.
    for (const char* name : {"PlaygroundWindowPlatformPillow_v6", "PlaygroundWindowPlatformPillow_v2",
                             "PlaygroundWindowPlatformPillow_v3", "PlaygroundWindowPlatformPillow_v4",
                             "PlaygroundWindowPlatformPillow_v5", "PlaygroundWindowPlatformPillow_v7",
                             "PlaygroundWindowPlatformPillow_v8", "PlaygroundWindowPlatformPillow_v9",
                             "PlaygroundWindowPlatformPillow_v10", "PlaygroundWindowPlatformPillow_v11",
                             "PlaygroundWindowPlatformPillow_v12"})
        table.push_back({"dragons", "MainUiItems", name});
    return table;
}

// Width and height of an SVG's root element; nothing when the file is not a well-formed SVG.
struct SvgCheck
{
    // Stays false until the last line of CheckSvg, so every early return there counts as a
    // rejection and only has to fill in Problem.
    bool Ok = false;
    std::string Problem;
    double Width = 0;
    double Height = 0;
};

// Returns -1 for anything that is not entirely a number. That works as an error value because the
// caller rejects all sizes of 0 or less.
double Number(const std::map<std::string, std::string>& attributes, const std::string& name)
{
    const auto found = attributes.find(name);
    if (found == attributes.end())
        return -1;
    try
    {
        std::size_t used = 0;
        const double value = std::stod(found->second, &used);
        // stod stops at the first character it can't use: for "10px" it reads 10 and sets used to
        // 2, but the text has 4 characters, so the result is -1.
        return used == found->second.size() ? value : -1;
    }
    catch (const std::exception&)
    {
        return -1;
    }
}

// Well-formed, an svg root with a positive width and height, only the subset the rasteriser draws
// right, and every paint reference resolving to a gradient of the same file.
SvgCheck CheckSvg(const std::string& text)
{
    SvgCheck check;
    std::string error;
    const auto elements = UiSvgReader::Parse(text, error);
    if (!elements)
    {
        check.Problem = "not well-formed XML: " + error;
        return check;
    }
    // The parsed elements form one flat list with the root in front, so the loop below reaches
    // nested elements without recursion.
    const auto& root = elements->front();
    if (root.Name != "svg")
    {
        check.Problem = "root element is <" + root.Name + ">";
        return check;
    }
    check.Width = Number(root.Attributes, "width");
    check.Height = Number(root.Attributes, "height");
    if (check.Width <= 0 || check.Height <= 0)
    {
        check.Problem = "no positive numeric width and height";
        return check;
    }
    // A list of what is permitted, so an element nobody thought of is rejected by default. An
    // element may be added only if the rasteriser draws it.
    static const std::set<std::string> allowed = {
        "svg",  "g",        "defs",    "path",           "rect",           "circle", "ellipse",
        "line", "polyline", "polygon", "linearGradient", "radialGradient", "stop"};
    std::set<std::string> ids;
    std::set<std::string> references;
    static const std::regex url("url\\(#([^)]+)\\)");
    for (const auto& element : *elements)
    {
        if (allowed.count(element.Name) == 0)
        {
            check.Problem = "unsupported element <" + element.Name + ">";
            return check;
        }
        // The attribute has to be written out: without it SVG falls back to objectBoundingBox
        // units, so a missing one is as wrong as a different one.
        if ((element.Name == "linearGradient" || element.Name == "radialGradient"))
        {
            const auto units = element.Attributes.find("gradientUnits");
            if (units == element.Attributes.end() || units->second != "userSpaceOnUse")
            {
                check.Problem = "gradient without userSpaceOnUse units";
                return check;
            }
        }
        if (element.Attributes.count("filter") != 0 || element.Attributes.count("clip-path") != 0 ||
            element.Attributes.count("mask") != 0)
        {
            check.Problem = "filter, clip or mask attribute on <" + element.Name + ">";
            return check;
        }
        if (const auto id = element.Attributes.find("id"); id != element.Attributes.end())
            ids.insert(id->second);
        // Every attribute is searched, since fill, stroke and others can all hold a paint. The
        // value url(#g0) adds g0 to the references.
        for (const auto& [name, value] : element.Attributes)
        {
            for (std::sregex_iterator it(value.begin(), value.end(), url), end; it != end; ++it)
                references.insert((*it)[1].str());
        }
    }
    // Resolved only after the whole file has been read, because a shape may come before the
    // definition it refers to.
    for (const auto& reference : references)
    {
        if (ids.count(reference) == 0)
        {
            check.Problem = "paint reference #" + reference + " has no gradient";
            return check;
        }
    }
    check.Ok = true;
    return check;
}

// Names in the backticked list items under a "## <atlas>" heading of the art document.
std::set<std::string> DocumentedNames(const std::string& atlas)
{
    // A missing document leaves the set empty, which the calling test turns into a failure.
    std::set<std::string> names;
    std::istringstream doc(ReadText(Content.parent_path() / "docs" / "art-ui.md"));
    std::string line;
    bool inSection = false;
    static const std::regex item("^- `([^`]+)`");
    while (std::getline(doc, line))
    {
        // Each second-level heading opens or closes the section. The heading must equal "## " plus
        // the atlas name exactly, so extra text after it hides the list. A "### " heading does not
        // match the prefix and leaves the section open.
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## " + atlas;
        std::smatch match;
        // Only the first backticked name at the start of a list item counts: "- `TrashCan` the
        // bin" gives TrashCan, and indented items are ignored.
        if (inSection && std::regex_search(line, match, item))
            names.insert(match[1].str());
    }
    return names;
}

std::set<std::string> SpriteNames(const fs::path& folder)
{
    std::set<std::string> names;
    // directory_iterator throws on a missing folder. An empty set lets the callers report each
    // absent sprite by name instead.
    if (!fs::is_directory(folder))
        return names;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        if (entry.path().extension() == ".svg")
            names.insert(entry.path().stem().string());
    }
    return names;
}

// Every atlas folder this art set owns, across all worlds.
std::vector<fs::path> AllUiAtlasFolders()
{
    std::vector<fs::path> folders;
    for (const auto& world : Worlds)
    {
        folders.push_back(MainAtlas(world, "MainUiItems"));
        folders.push_back(MainAtlas(world, "DynamicUi"));
        // Rooms 1 to 6 are padded to two digits, as in rooms_dragons_01/atlases/Room_01. With the
        // two shared atlases that makes 8 folders per world, 24 in all; a seventh room needs this
        // bound raised.
        for (int room = 1; room <= 6; ++room)
        {
            const auto id = fmt::format("{:02}", room);
            folders.push_back(Bundles / ("rooms_" + world.Key + "_" + id) / "atlases" / ("Room_" + id));
        }
    }
    return folders;
}
} // namespace

// Goes through the table once per world, skipping rows that belong to another one. The first
// missing file ends the test.
TEST(UiContent, EveryFixedSpriteExistsInItsAtlasInEveryWorld)
{
    for (const auto& sprite : FixedSprites())
    {
        for (const auto& world : Worlds)
        {
            if (!sprite.WorldKey.empty() && sprite.WorldKey != world.Key)
                continue;
            const auto path = MainAtlas(world, sprite.Atlas) / (sprite.Name + ".svg");
            ASSERT_TRUE(fs::is_regular_file(path))
                << world.Name << " lacks " << sprite.Atlas << "/" << sprite.Name;
            // The width decides whether the size is checked at all, so a row must give both
            // numbers or neither. A file that can't be parsed keeps size 0 and fails the
            // comparison.
            if (sprite.Width > 0)
            {
                const auto check = CheckSvg(ReadText(path));
                EXPECT_EQ(check.Width, sprite.Width) << path;
                EXPECT_EQ(check.Height, sprite.Height) << path;
            }
        }
    }
}

// Compares in both directions: a documented name without a file fails, and so does a file without
// an entry. Adding or removing a sprite therefore means changing the document and all three worlds
// together.
TEST(UiContent, DocumentedSpriteListMatchesEveryWorldsAtlases)
{
    for (const std::string atlas : {"MainUiItems", "DynamicUi"})
    {
        const auto documented = DocumentedNames(atlas);
        ASSERT_FALSE(documented.empty()) << "docs/art-ui.md has no list under ## " << atlas;
        for (const auto& world : Worlds)
        {
            auto present = SpriteNames(MainAtlas(world, atlas));
            // The creatures' helper may share nothing here; only this art set's atlases are compared.
            for (const auto& name : documented)
                EXPECT_TRUE(present.count(name))
                    << world.Name << " " << atlas << " lacks documented " << name;
            for (const auto& name : present)
                EXPECT_TRUE(documented.count(name))
                    << world.Name << " " << atlas << " has undocumented " << name;
        }
    }
}

// The room data drives this test: the sprite names are built from the ids in Rooms.json and looked
// up in the room's folder. Missing keys make at() throw, which gtest reports as a failure.
TEST(UiContent, EveryRoomItemSkinHasItsSpriteInTheRoomAtlas)
{
    for (const auto& world : Worlds)
    {
        const auto roomsPath = Bundles / ("maincontent_" + world.Key) / "Rooms.json";
        std::ifstream file(roomsPath);
        ASSERT_TRUE(file) << roomsPath;
        const auto rooms = nlohmann::json::parse(file);
        ASSERT_TRUE(rooms.contains("RoomsInfo")) << roomsPath;
        int skins = 0;
        for (const auto& room : rooms["RoomsInfo"])
        {
            const int roomId = room.at("RoomId").get<int>();
            const auto id = fmt::format("{:02}", roomId);
            const auto folder = Bundles / ("rooms_" + world.Key + "_" + id) / "atlases" / ("Room_" + id);
            const auto present = SpriteNames(folder);
            EXPECT_TRUE(present.count("back_" + id))
                << world.Name << " room " << roomId << " has no background";
            for (const auto& item : room.at("RoomItemsInfoList"))
            {
                for (const auto& skin : item.at("RoomItemSkinsList"))
                {
                    // Room 1, item 2, skin 3 gives room_items_01_02_03. All three numbers are
                    // padded to two digits.
                    const auto name =
                        fmt::format("room_items_{:02}_{:02}_{:02}", roomId, item.at("RoomItemId").get<int>(),
                                    skin.at("SkinId").get<int>());
                    EXPECT_TRUE(present.count(name))
                        << world.Name << " " << folder.filename() << " lacks " << name;
                    ++skins;
                }
            }
        }
        // Empty lists would leave nothing to look up and let the world pass unchecked.
        EXPECT_GT(skins, 0) << world.Name << " has no room item skins to check";
    }
}

TEST(UiContent, EverySpriteIsAnSvgTheRasteriserDraws)
{
    std::size_t checked = 0;
    for (const auto& folder : AllUiAtlasFolders())
    {
        // Checked before iterating, so a missing folder is named in the failure instead of ending
        // the test with an exception.
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const auto& entry : fs::directory_iterator(folder))
        {
            if (entry.path().extension() != ".svg")
                continue;
            const auto check = CheckSvg(ReadText(entry.path()));
            EXPECT_TRUE(check.Ok) << entry.path() << ": " << check.Problem;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0u);
}

// The checker itself must reject what the rasteriser would draw wrong or not at all.
TEST(UiContent, SvgCheckRejectsBrokenSprites)
{
    struct Case
    {
        const char* Why;
        const char* Text;
    };
    // The x in R"x(...)x" is needed because texts such as url(#nope)" contain the )" that would
    // end a plain raw string. The unclosed element, the unquoted attribute, the bad entity and the
    // second root must be turned down by the parser, as the later steps of CheckSvg do not look
    // for them.
    const std::vector<Case> broken = {
        {"unclosed element", R"x(<svg width="10" height="10"><g></svg>)x"},
        {"unquoted attribute", R"x(<svg width=10 height="10"/>)x"},
        {"no height", R"x(<svg width="10"/>)x"},
        {"zero width", R"x(<svg width="0" height="10"/>)x"},
        {"not a number", R"x(<svg width="10px" height="10"/>)x"},
        {"text element", R"x(<svg width="10" height="10"><text>1</text></svg>)x"},
        {"bounding-box gradient", R"x(<svg width="10" height="10"><linearGradient id="a"/></svg>)x"},
        {"dangling paint", R"x(<svg width="10" height="10"><rect fill="url(#nope)"/></svg>)x"},
        {"filter", R"x(<svg width="10" height="10"><rect filter="url(#f)"/></svg>)x"},
        {"bad entity", R"x(<svg width="10" height="10"><g id="a&b"/></svg>)x"},
        {"two roots", R"x(<svg width="10" height="10"/><svg width="10" height="10"/>)x"},
    };
    for (const auto& c : broken)
        EXPECT_FALSE(CheckSvg(c.Text).Ok) << c.Why;
    // The counterpart to the list above: a checker that refused everything would pass those cases,
    // but not this one. It covers a gradient in the required units and a fill that refers to it.
    const auto good =
        CheckSvg(R"x(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8"><defs>)x"
                 R"x(<linearGradient id="g0" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="8">)x"
                 R"x(<stop offset="0" stop-color="#fff"/></linearGradient></defs>)x"
                 R"x(<rect x="0" y="0" width="12" height="8" fill="url(#g0)"/></svg>)x");
    EXPECT_TRUE(good.Ok) << good.Problem;
    EXPECT_EQ(good.Width, 12);
    EXPECT_EQ(good.Height, 8);
}

} // namespace ZembraClicker::Tests
