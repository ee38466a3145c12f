// Hosts ask whether the board is loaded every loading frame through Automation::IsLoaded(), which
// skips building the whole state line. It must answer what the state line's "loaded" says at
// every frame of a cold start and of a world switch.
#include "app/GameLauncher.h"
#include "app/MainGameLoader.h"
#include "app/ProjectContext.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"
#include "foundation/GameEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

using namespace ZembraClicker;
namespace fs = std::filesystem;

TEST(StartupLoadedQuery, AnswersAsTheStateLineDoesThroughAColdStartAndAWorldSwitch)
{
    const fs::path dataDir = fs::temp_directory_path() / "zembra_loaded_query";
    // A save left by an earlier run would make this something other than a first start, so the
    // folder is emptied first.
    fs::remove_all(dataDir);
    {
        // The runtime lives in its own block so that it is destroyed before the last line deletes
        // the data folder it works with.
        Engine::Runtime runtime;
        auto app = std::make_unique<Engine::Application>();
        app->persistentDataPath = dataDir;
        app->streamingAssetsPath = ZEMBRA_CONTENT_DIR;
        runtime.AddService(std::move(app));
        runtime.AddService<Engine::IFileStore>(std::make_unique<Engine::PosixFileStore>());
        LaunchGame(runtime);
        Engine::Automation& automation = runtime.Service<Engine::Automation>();

        int framesLoaded = 0;
        int framesNotLoaded = 0;
        // Both answers are read after the same step, with no step between them. A state line
        // without a "loaded" key counts as not loaded. A failed ASSERT leaves only this lambda, so
        // the test body goes on to its next check.
        auto stepAndCompare = [&](int frames)
        {
            for (int frame = 0; frame < frames; ++frame)
            {
                runtime.Step(1.0f / 60.0f);
                const bool described = automation.DescribeState().value("loaded", false);
                ASSERT_EQ(automation.IsLoaded(), described) << "frame " << frame;
                (described ? framesLoaded : framesNotLoaded)++;
            }
        };
        stepAndCompare(240);
        ASSERT_GT(framesLoaded, 0) << "the cold start never loaded";
        ASSERT_GT(framesNotLoaded, 0) << "the cold start was never seen loading";

        // Cleared so that the check after the switch counts only the switch's own loading frames,
        // not those of the cold start.
        framesNotLoaded = 0;
        runtime.GetService<ProjectContext>()->Container().Resolve<MainGameLoader>().LoadEnvironment(
            GameEnvironment::Monsters);
        stepAndCompare(360);
        EXPECT_GT(framesNotLoaded, 0) << "the switch was never seen loading";
        EXPECT_TRUE(automation.IsLoaded()) << "the switch never loaded";
    }
    fs::remove_all(dataDir);
}
