#pragma once
// One row of the tournament list: the place (a medal for the first three), the name and the
// score, in the opponents' look or, for the player's own row, in the highlighted one.
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/UiBuilder.h"

#include <array>
#include <string>

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace ZembraClicker
{

enum class TournamentPlayerPanelState
{
    Opponent = 0,
    Self = 1
};

class TournamentPlayerPanelHandler : public Engine::Component
{
public:
    static constexpr Engine::Vec2 Size{850.0f, 116.0f};

    // A row under the parent, centred at the anchor point; call Init to fill it.
    static TournamentPlayerPanelHandler& Build(const UiBuilder& ui, Engine::GameObject& parent,
                                               const std::string& name, Engine::Vec2 anchor,
                                               Engine::Vec2 position);

    void Init(const std::string& place, const std::string& playerName, const std::string& money,
              TournamentPlayerPanelState state);

    const std::string& PlaceText() const { return _place; }
    TournamentPlayerPanelState State() const { return _state; }

    Engine::Color OpponentTextColor = Engine::Color::White();
    Engine::Color SelfTextColor = Engine::Color::White();
    Engine::Color OpponentMoneyBackgroundColor = Engine::Color::White();
    Engine::Color SelfMoneyBackgroundColor = Engine::Color::White();
    Engine::Sprite OpponentBackgroundSprite;
    Engine::Sprite SelfBackgroundSprite;
    Engine::Sprite OpponentAvatarBackgroundSprite;
    Engine::Sprite SelfAvatarBackgroundSprite;

private:
    Engine::Handle<Engine::Text> _placeText;
    Engine::Handle<Engine::Text> _playerName;
    Engine::Handle<Engine::Text> _money;
    Engine::Handle<Engine::Image> _backgroundImage;
    Engine::Handle<Engine::Image> _moneyBackgroundImage;
    Engine::Handle<Engine::Image> _avatarBackgroundImage;
    Engine::Handle<Engine::Image> _placeImage;
    std::array<Engine::Sprite, 3> _placeIcons;
    std::string _place;
    TournamentPlayerPanelState _state = TournamentPlayerPanelState::Opponent;
};

} // namespace ZembraClicker
