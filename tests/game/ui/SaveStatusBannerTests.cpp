// The save's warning strip on the main screen: what it says for each state of the save, how long
// it stays, and that a tap puts away only what the player has merely to know.
#include "../save/FaultyFileStore.h"
#include "../save/SaveTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "save/SaveManager.h"
#include "ui/SaveStatusBanner.h"
#include "ui/UiBuilder.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using namespace ZembraClicker;
using SaveTestSupport::FaultyFileStore;
using SaveTestSupport::FileStep;
using SaveTestSupport::WriteText;
namespace fs = std::filesystem;

// Holds what outlasts a single save manager: the folder, the file store with its switchable
// failures, and the runtime. The runtime is declared last, so it is torn down first, while the
// folder, log and store still exist.
class SaveStatusBannerTest : public ::testing::Test
{
protected:
    // Every manager made here works on the same folder and store, so a second call within a test
    // acts as a new session over the files the first one left.
    std::unique_ptr<SaveManager> MakeSaves()
    {
        SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
        return std::make_unique<SaveManager>(runtime.GetClock(), store, folder.Path(), std::move(defaults));
    }
    // Builds the banner over the save service before the load, as the main scene does.
    SaveStatusBanner& Banner(SaveManager& saves)
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& canvas = runtime.CreateObject("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        UiBuilder ui([](std::string_view) { return Engine::Sprite(); });
        SaveStatusBanner& banner = SaveStatusBanner::Build(ui, canvas);
        banner.Construct(saves);
        return banner;
    }
    fs::path SavePath() const { return folder.Path() / "SaveFiles" / "SaveFile.bin"; }
    // Two good saves, so a damaged current file has a backup to fall back on.
    void SaveTwice()
    {
        // The manager lives only inside this helper, so the test that follows loads from disk with
        // its own. A failed ASSERT here leaves just the helper, not the calling test.
        auto saves = MakeSaves();
        saves->LoadNow(nullptr);
        ASSERT_TRUE(saves->SaveNow());
        ASSERT_TRUE(saves->SaveNow());
    }
    static bool Shown(SaveStatusBanner& banner) { return banner.Object().ActiveSelf(); }

    SaveTestSupport::ScratchFolder folder;
    Engine::LogCapture log;
    FaultyFileStore store;
    Engine::Runtime runtime;
};

TEST_F(SaveStatusBannerTest, AGoodLoadAndGoodWritesShowNothing)
{
    auto saves = MakeSaves();
    SaveStatusBanner& banner = Banner(*saves);
    saves->LoadNow(nullptr);
    ASSERT_TRUE(saves->SaveNow());
    EXPECT_FALSE(Shown(banner));
    EXPECT_EQ(banner.CurrentTerm(), "");
}

TEST_F(SaveStatusBannerTest, FailingWritesStayUpThroughTapsUntilAWriteSucceeds)
{
    auto saves = MakeSaves();
    SaveStatusBanner& banner = Banner(*saves);
    saves->LoadNow(nullptr);
    // Each pass makes a single step of writing fail, so the warning is shown to depend on the
    // failed save and not on where it broke.
    for (FileStep step : {FileStep::CreateFolders, FileStep::WriteAndFlush, FileStep::Rename})
    {
        SCOPED_TRACE(static_cast<int>(step));
        store.failing = {step};
        EXPECT_FALSE(saves->SaveNow());
        EXPECT_TRUE(Shown(banner));
        EXPECT_EQ(banner.CurrentTerm(), SaveStatusBanner::WritesFailingTerm);
        banner.Dismiss();
        EXPECT_TRUE(Shown(banner)) << "a tap does not hide a warning that still holds";
    }
    // With no step failing, the next save succeeds, and that alone takes the warning down without
    // a tap.
    store.failing.clear();
    EXPECT_TRUE(saves->SaveNow());
    EXPECT_FALSE(Shown(banner));
    EXPECT_EQ(banner.CurrentTerm(), "");
}

// A load outcome, chosen by whether a backup exists when the current file is damaged, and the term
// the banner must then show.
struct LoadNoticeCase
{
    const char* name;
    bool keepABackup;
    std::string_view term;
};

// The base fixture is already a Test, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second Test base.
class SaveStatusLoadNoticeTest : public SaveStatusBannerTest,
                                 public ::testing::WithParamInterface<LoadNoticeCase>
{
};

TEST_P(SaveStatusLoadNoticeTest, TellsOnceAndATapPutsItAwayForGood)
{
    if (GetParam().keepABackup)
        SaveTwice();
    else
    {
        // A single save leaves no earlier copy to become a backup, so the damaged file leads to a
        // fresh start.
        auto first = MakeSaves();
        first->LoadNow(nullptr);
        ASSERT_TRUE(first->SaveNow());
    }
    // Overwrites only the current save file; a backup, where there is one, stays intact.
    WriteText(SavePath(), "garbage");
    auto saves = MakeSaves();
    SaveStatusBanner& banner = Banner(*saves);
    saves->LoadNow(nullptr);
    EXPECT_TRUE(Shown(banner));
    EXPECT_EQ(banner.CurrentTerm(), GetParam().term);

    ASSERT_TRUE(saves->SaveNow());
    EXPECT_TRUE(Shown(banner)) << "a good write does not undo what the load found";
    banner.Dismiss();
    EXPECT_FALSE(Shown(banner));

    // A failing write later still warns, and once writes work the notice does not come back.
    store.failing = {FileStep::WriteAndFlush};
    // The write warning can appear even after the notice was dismissed. When the next write
    // succeeds the banner hides, rather than falling back to the load's term.
    EXPECT_FALSE(saves->SaveNow());
    EXPECT_EQ(banner.CurrentTerm(), SaveStatusBanner::WritesFailingTerm);
    store.failing.clear();
    EXPECT_TRUE(saves->SaveNow());
    EXPECT_FALSE(Shown(banner));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SaveStatusLoadNoticeTest,
    ::testing::Values(LoadNoticeCase{"RestoredFromBackup", true, SaveStatusBanner::RestoredTerm},
                      LoadNoticeCase{"StartedOver", false, SaveStatusBanner::StartedOverTerm}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Here the file is intact but reading it fails, which is a different outcome from damage: the
// backup is not announced as restored. The notice survives both a tap and a later save attempt.
TEST_F(SaveStatusBannerTest, AnUnreadableSaveIsToldForTheWholeRun)
{
    SaveTwice();
    store.failing = {FileStep::ReadText};
    auto saves = MakeSaves();
    SaveStatusBanner& banner = Banner(*saves);
    saves->LoadNow(nullptr);
    EXPECT_EQ(banner.CurrentTerm(), SaveStatusBanner::NotReadableTerm);
    banner.Dismiss();
    // Only reading is set to fail, yet the save must be refused too, and the banner keeps the
    // unreadable term instead of changing to the one for failing writes.
    EXPECT_FALSE(saves->SaveNow());
    EXPECT_TRUE(Shown(banner));
    EXPECT_EQ(banner.CurrentTerm(), SaveStatusBanner::NotReadableTerm);
}

} // namespace
