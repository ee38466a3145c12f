#pragma once
// Celebrates the first creature of a new highest level: two of the level below fly together,
// burst, and the new one appears, with a frozen glimpse of the level after it.
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "ui/GameWindow.h"
#include "ui/ItemArtSource.h"
#include "ui/UiBuilder.h"

#include <array>

namespace Engine
{
class Image;
class LocalizedText;
class SkeletonGraphic;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class ConfigsManager;
class SocialShareManager;
class TutorialManager;

class NewMaxLevelGameItemReachedWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "NewMaxLevelGameItemReachedWindowHandler";

    static NewMaxLevelGameItemReachedWindowHandler& Build(const UiBuilder& ui,
                                                          Engine::GameObject& popupParent);
    // tutorial and share may be null.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, ConfigsManager& configsManager,
                   ItemArtSource art, TutorialManager* tutorialManager, SocialShareManager* socialShare);

    void Init(int gameItemLevelOpened);
    std::string_view WindowTypeName() const override { return TypeName; }
    void ShareWithFriends();

    int GameItemLevelOpened() const { return _gameItemLevelOpened; }
    // The levels the pictures show: both sources, the result, the preview (0 when hidden).
    std::array<int, 4> PictureLevels() const { return _pictureLevels; }
    // Whether the sequence has shown the close buttons yet.
    bool AreButtonsShown() const;
    // Escape or Back wait, like the player, for the close buttons to appear.
    bool CloseOnBack() override;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void SetPicture(Engine::SkeletonGraphic* picture, int level, float timeScale);

    ConfigsManager* _configsManager = nullptr;
    ItemArtSource _art;
    TutorialManager* _tutorialManager = nullptr;
    SocialShareManager* _socialShare = nullptr;
    int _gameItemLevelOpened = 3;
    std::array<int, 4> _pictureLevels{};

    Engine::Handle<Engine::Text> NameText;
    Engine::Handle<Engine::LocalizedText> LevelLocalizedParam;
    Engine::Handle<Engine::GameObject> Particles1;
    Engine::Handle<Engine::GameObject> Particles2;
    std::array<Engine::Handle<Engine::Image>, 3> _explosions;
    Engine::Handle<Engine::GameObject> CloseButton1;
    Engine::Handle<Engine::GameObject> CloseButton2;
    Engine::Handle<Engine::GameObject> ShareButton;
    Engine::Handle<Engine::SkeletonGraphic> SkeletonGraphicItem1;
    Engine::Handle<Engine::SkeletonGraphic> SkeletonGraphicItem2;
    Engine::Handle<Engine::SkeletonGraphic> SkeletonGraphicResult;
    Engine::Handle<Engine::SkeletonGraphic> SkeletonGraphicNext;
    Engine::Vec3 _item1Position{};
    Engine::Vec3 _item2Position{};
    Engine::Vec3 _explosionScale = Engine::Vec3::One();
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
