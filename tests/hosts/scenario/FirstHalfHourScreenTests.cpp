// The screen a new player meets, on the phone shapes the game is made for: every touch target of
// the bottom row, the menu and the board is inside the safe area, at least 120 design pixels
// across, clear of every other, and is what a finger at its centre actually touches.
#include "ScreenSessionConfig.h"
#include "app/GameLauncher.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TutorialSteps.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/HostSession.h"
#include "save/TutorialStepSaveEntryDto.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

struct ScreenShape
{
    const char* name;
    Engine::Vec2 size;
    // Window pixels, y down, as a host reports it.
    Engine::Rect safeArea;
};

void PrintTo(const ScreenShape& shape, std::ostream* out)
{
    *out << shape.name;
}

struct Target
{
    std::string control;
    Engine::Rect screenRect;
};

class FirstHalfHourScreen : public ::testing::TestWithParam<ScreenShape>
{
protected:
    FirstHalfHourScreen()
        : _folder(std::filesystem::temp_directory_path() /
                  ("zembra-screen-" + std::string(GetParam().name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
    }
    ~FirstHalfHourScreen() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    ZembraHost::HostSession::Config Config() const
    {
        return ZembraTesting::ScreenSessionConfig(_folder, GetParam().size, GetParam().safeArea);
    }

    static Engine::Rect ScreenRectOf(Engine::Runtime& runtime, Engine::GameObject& object)
    {
        if (auto* collider = object.GetComponent<Engine::BoxCollider2D>())
        {
            Engine::Camera* camera = Engine::Camera::Main(runtime);
            const Engine::Rect world = collider->Bounds();
            return Engine::Rect::FromMinMax(camera->WorldToScreenPoint(world.Min()),
                                            camera->WorldToScreenPoint(world.Max()));
        }
        return Engine::RectTransform::Of(object).ScreenRect();
    }

    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b)
    {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    std::filesystem::path _folder;
};

TEST_P(FirstHalfHourScreen, TouchTargetsAreInsideTheSafeAreaLargeAndApart)
{
    ZembraHost::HostSession session(Config());
    session.Start();
    for (int frame = 0; frame < 240; ++frame)
        session.Step(1.0f / 60.0f);
    session.Quit();
    // The boost button comes from highest level 3, so come back as a player who got there, with
    // creatures standing on the corners of the board.
    const auto savePath = _folder / "SaveFiles" / "SaveFile.bin";
    nlohmann::json save = nlohmann::json::parse(std::ifstream(savePath), nullptr, false);
    ASSERT_TRUE(save.is_object());
    nlohmann::json& entry = save["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
    entry["MaxGameItemLevelReached"] = 3;
    nlohmann::json platforms = nlohmann::json::array();
    for (int i = 0; i < 12; ++i)
        platforms.push_back(i == 0 || i == 2 || i == 9 || i == 11
                                ? nlohmann::json{{"ParkedItem", {{"Level", 3}}}}
                                : nlohmann::json{{"ParkedItem", nullptr}});
    entry["PlatformInfoDtos"] = platforms;
    // Past the tutorial, whose narrator would otherwise stand over the bottom row.
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& step : ZembraClicker::GetCompletelyFinishedTutorialList())
        steps.push_back({{"StepOrder", step.StepOrder},
                         {"TutorialStep", std::string(*ZembraClicker::TutorialStepName(step.TutorialStep))},
                         {"Completed", true}});
    save["TutorialV2StepsList"] = steps;
    // Edited by hand: without the checksum, as saves were before it.
    save.erase("Checksum");
    std::ofstream(savePath) << save.dump();
    session.Restart();
    for (int frame = 0; frame < 240; ++frame)
        session.Step(1.0f / 60.0f);
    Engine::Runtime& runtime = session.GetRuntime();
    auto& automation = runtime.Service<Engine::Automation>();

    std::vector<std::string> controls = {
        "ui:ShopButton", "ui:BoostButton", "ui:MenuButton", "ui:TournamentButton", "buy", "trash"};
    for (int i = 0; i < 12; ++i)
        controls.push_back("platform:" + std::to_string(i));
    std::vector<Target> targets;
    for (const auto& control : controls)
    {
        Engine::GameObject* object = automation.ResolveControl(control);
        ASSERT_NE(object, nullptr) << control;
        ASSERT_TRUE(object->ActiveInHierarchy()) << control;
        targets.push_back({control, ScreenRectOf(runtime, *object)});
    }

    const Engine::Rect safe = Engine::Screen::SafeArea(runtime);
    const float designScale = Engine::Screen::DesignScale(runtime);
    const float slack = 0.5f;
    for (const auto& target : targets)
    {
        const Engine::Rect& r = target.screenRect;
        EXPECT_GE(r.x, safe.x - slack) << target.control;
        EXPECT_GE(r.y, safe.y - slack) << target.control;
        EXPECT_LE(r.x + r.width, safe.x + safe.width + slack) << target.control;
        EXPECT_LE(r.y + r.height, safe.y + safe.height + slack) << target.control;
        EXPECT_GE(r.width / designScale, 120.0f - slack) << target.control;
        EXPECT_GE(r.height / designScale, 120.0f - slack) << target.control;

        // What a finger at the centre touches first is the target (or a part of it).
        const auto hits = runtime.Service<Engine::EventSystem>().RaycastAll(r.Center());
        ASSERT_FALSE(hits.empty()) << target.control;
        Engine::GameObject* hit = hits.front().Object();
        Engine::GameObject* object = automation.ResolveControl(target.control);
        EXPECT_TRUE(hit == object || (hit && hit->IsDescendantOf(*object)))
            << target.control << " is covered by " << (hit ? hit->GetPath() : std::string("nothing"));
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
        {
            const bool bothPlatforms = targets[i].control.rfind("platform:", 0) == 0 &&
                                       targets[j].control.rfind("platform:", 0) == 0;
            if (!bothPlatforms)
            {
                EXPECT_FALSE(Overlap(targets[i].screenRect, targets[j].screenRect))
                    << targets[i].control << " overlaps " << targets[j].control;
            }
        }
    session.Quit();
}

INSTANTIATE_TEST_SUITE_P(
    PhoneShapes, FirstHalfHourScreen,
    ::testing::Values(ScreenShape{"Tall916", {1080.0f, 1920.0f}, {0.0f, 0.0f, 1080.0f, 1920.0f}},
                      ScreenShape{"Small916", {540.0f, 960.0f}, {0.0f, 0.0f, 540.0f, 960.0f}},
                      ScreenShape{"Tall921", {1080.0f, 2520.0f}, {0.0f, 0.0f, 1080.0f, 2520.0f}},
                      // A notch on top and a gesture bar below.
                      ScreenShape{"Notched921", {1080.0f, 2520.0f}, {0.0f, 130.0f, 1080.0f, 2300.0f}}),
    [](const ::testing::TestParamInfo<ScreenShape>& shape) { return std::string(shape.param.name); });

} // namespace
