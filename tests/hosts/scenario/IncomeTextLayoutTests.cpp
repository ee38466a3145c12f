// The floating payment texts of a full, boosted board: twelve top creatures pay about once a
// second each, several at the same moment, and every payment still shows its own text. Each one
// must stay readable: no two texts still rising cover each other more than a sliver.
#include "ScreenSessionConfig.h"
#include "board/IncomeTextWithImageHandler.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Automation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "hosts/common/HostSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

struct TextsCase
{
    const char* name;
    Engine::Vec2 size;
};

void PrintTo(const TextsCase& c, std::ostream* out)
{
    *out << c.name;
}

// The text's box is 96 design pixels for 72-pixel glyphs in a 9-pixel outline, so about a seventh
// of its height above and below the ink is empty: two boxes sharing a fifth of their height
// (both margins, a little of one) leave the glyphs apart. Sideways they may share anything.
constexpr float AllowedSharedHeight = 0.2f;
// A text past half its fade is a ghost on its way out; the one rising through it reads clearly.
constexpr float LegibleAlpha = 0.5f;

class RisingIncomeTexts : public ::testing::TestWithParam<TextsCase>
{
protected:
    RisingIncomeTexts()
        : _folder(std::filesystem::temp_directory_path() /
                  ("zembra-income-texts-" + std::string(GetParam().name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
    }
    ~RisingIncomeTexts() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Twelve level-20 creatures, the tutorial done.
    void PrepareSave()
    {
        const auto savePath = _folder / "SaveFiles" / "SaveFile.bin";
        nlohmann::json save = nlohmann::json::parse(std::ifstream(savePath), nullptr, false);
        ASSERT_TRUE(save.is_object());
        nlohmann::json& entry = save["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
        entry["MaxGameItemLevelReached"] = 20;
        nlohmann::json platforms = nlohmann::json::array();
        for (int i = 0; i < 12; ++i)
            platforms.push_back(nlohmann::json{{"ParkedItem", {{"Level", 20}}}});
        entry["PlatformInfoDtos"] = platforms;
        entry["GameItemsSpawnQueue"] = nlohmann::json::array();
        save.erase("Checksum");
        std::ofstream(savePath) << save.dump();
    }

    std::filesystem::path _folder;
};

TEST_P(RisingIncomeTexts, StayApartOnAFullBoostedBoard)
{
    const Engine::Vec2 size = GetParam().size;
    ZembraHost::HostSession session(
        ZembraTesting::ScreenSessionConfig(_folder, size, {0.0f, 0.0f, size.x, size.y}));
    session.Start();
    auto frames = [&](int count)
    {
        for (int frame = 0; frame < count; ++frame)
            session.Step(1.0f / 60.0f);
    };
    frames(120);
    ASSERT_FALSE(session.GetRuntime()
                     .Service<Engine::Automation>()
                     .RunCommand("finishTutorial", nlohmann::json::object())
                     .has_value());
    frames(120);
    session.Quit();
    PrepareSave();
    session.Restart();
    frames(60);
    Engine::Runtime& runtime = session.GetRuntime();
    ASSERT_FALSE(
        runtime.Service<Engine::Automation>().RunCommand("speedBoost", {{"seconds", 600}}).has_value());
    // A few seconds for the laps to settle into the boosted pace, then every frame for eight more.
    frames(180);
    Engine::GameObject* root = runtime.Find("IncomeFx");
    ASSERT_NE(root, nullptr);
    int mostAtOnce = 0;
    int worstFrame = -1;
    for (int frame = 0; frame < 480; ++frame)
    {
        frames(1);
        std::vector<ZembraClicker::IncomeTextWithImageHandler*> texts;
        root->GetComponentsInChildren(texts);
        std::vector<const ZembraClicker::IncomeTextWithImageHandler*> rising;
        for (const auto* text : texts)
            if (text->IsRising() && text->Group && text->Group->Alpha() >= LegibleAlpha)
                rising.push_back(text);
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(rising.size()));
        for (std::size_t i = 0; i < rising.size(); ++i)
            for (std::size_t j = i + 1; j < rising.size(); ++j)
            {
                const Engine::Rect a = rising[i]->WorldBounds();
                const Engine::Rect b = rising[j]->WorldBounds();
                const Engine::Rect common = a.Intersect(b);
                if (common.width <= 0.0f)
                    continue;
                const float allowed = AllowedSharedHeight * std::min(a.height, b.height);
                EXPECT_LE(common.height, allowed)
                    << "frame " << frame << ": \"" << rising[i]->LabelText->Content() << "\" at (" << a.x
                    << "," << a.y << ") and \"" << rising[j]->LabelText->Content() << "\" at (" << b.x << ","
                    << b.y << ") share " << common.height << " of their " << a.height << " height";
                if (common.height > allowed && worstFrame < 0)
                    worstFrame = frame;
            }
        if (worstFrame >= 0 && frame > worstFrame + 30)
            break;
    }
    // A boosted full board keeps many texts in the air at once; fewer would test nothing.
    EXPECT_GE(mostAtOnce, 8);
    session.Quit();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, RisingIncomeTexts,
                         ::testing::Values(TextsCase{"Phone916Small", {540.0f, 960.0f}},
                                           TextsCase{"Phone916", {1080.0f, 1920.0f}},
                                           TextsCase{"Tall217", {540.0f, 1300.0f}}),
                         [](const ::testing::TestParamInfo<TextsCase>& c)
                         { return std::string(c.param.name); });

} // namespace
