/*
 * Flies a bonus object across a band of the main screen and opens its reward window when it is
 * pressed. Build makes the band and the hidden object, and Construct then supplies the schedule,
 * without which updates and show requests do nothing. The schedule's Appear step starts the entry
 * flight, which hands over to an endless sweep, and its Disappear step sends the object out to the
 * left. Movement along x and the bobbing along y are separate tweens on one object, so
 * StopAnimations ends them all before a new flight begins. Closing the reward window restarts the
 * spawn timer.
 */
#include "ui/FlyingBonusUfoHandler.h"

#include "economy/ISoundPlayer.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Automation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "meta/FlyingBonusRewards.h"
#include "ui/windows/FlyingBonusUfoWindow.h"

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr Vec2 UfoDesignSize{240.0f, 170.0f};
constexpr float AreaTop = 390.0f;
constexpr float AreaHeight = 380.0f;
// Clear of the reward buttons down the left edge.
constexpr float AreaSideInset = 0.0f;

// Facing is 1 or -1. Only the sign of the x scale changes: its size is taken first, so setting the
// same facing twice does not flip the object back.
void SetFacing(Engine::GameObject& ufo, float facing)
{
    Engine::Vec3 scale = ufo.LocalScale();
    scale.x = facing * (scale.x < 0.0f ? -scale.x : scale.x);
    ufo.SetLocalScale(scale);
}
} // namespace

FlyingBonusUfoHandler& FlyingBonusUfoHandler::Build(const UiBuilder& ui, Engine::GameObject& parent)
{
    // A band across the top of the board, under the top panel.
    auto& area = Engine::RectTransform::Of(parent.CreateChild("FlyingBonusArea"));
    // The anchors stretch the band over the parent's width, so the x of the size delta is a
    // difference from that width, not a width.
    area.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    area.SetPivot({0.5f, 0.5f});
    area.SetSizeDelta({-2.0f * AreaSideInset, AreaHeight});
    // The pivot is the band's centre, hence the added half height: -390 - 190 = -580, a band from
    // 390 to 770 below the parent's top.
    area.SetAnchoredPosition({0.0f, -AreaTop - AreaHeight * 0.5f});
    auto& handler = area.Object().AddComponent<FlyingBonusUfoHandler>();
    auto& ufo =
        ui.Image(area.Object(), ObjectName, "FlyingBonusUfo", {0.5f, 0.5f}, {0.0f, 0.0f}, UfoDesignSize);
    // The image has to take part in pointer hits, or presses would not reach the component added
    // next.
    ufo.SetRaycastTarget(true);
    ufo.Object().AddComponent<BonusUfoObjectHandler>().FlyingBonusUfoHandlerRef =
        handler.GetHandle<FlyingBonusUfoHandler>();
    ui.RegisterControl(ObjectName, ufo.Object());
    ufo.Object().SetActive(false);
    handler.Init(ufo.Object());
    return handler;
}

void FlyingBonusUfoHandler::Construct(ISoundPlayer* sounds, FlyingBonusUfoWindow& window,
                                      const Engine::Clock& clock, std::function<bool()> tutorialShownIt)
{
    _sounds = sounds;
    _window = window.GetHandle<FlyingBonusUfoWindow>();
    _schedule = std::make_unique<FlyingBonusSchedule>(clock);
    _tutorialShownIt = std::move(tutorialShownIt);
    // The callback holds a bare this, so the subscription must not outlive the component;
    // OnDestroy drops it.
    _windowClosed = Engine::Subscription(window.OnWindowClosed, [this] { ResetSpawnTimer(); });
}

void FlyingBonusUfoHandler::Awake()
{
    // The command is kept by the automation service, so it holds a handle and checks it on each
    // call instead of relying on this.
    Engine::Handle<FlyingBonusUfoHandler> self = GetHandle<FlyingBonusUfoHandler>();
    GetRuntime().Service<Engine::Automation>().RegisterCommand(
        ShowCommand,
        [self](const nlohmann::json& arguments) -> std::optional<std::string>
        {
            auto* handler = self.Get();
            if (!handler || !handler->_schedule)
                return "the main scene is not loaded";
            if (arguments.contains("reward"))
            {
                // A reward that is not a string becomes an empty name, because converting it
                // directly would throw.
                const auto name =
                    arguments["reward"].is_string() ? arguments["reward"].get<std::string>() : "";
                const auto type = FlyingBonusRewards::ParseTypeName(name);
                auto* window = handler->_window.Get();
                if (!type)
                    return std::string(
                        "showFlyingBonus needs \"reward\": LootBoxes, IncomeBoost or FreeGold");
                // The reward is forced before the flight starts, and a name that does not parse
                // has already returned, so a refused command shows no bonus.
                if (window && window->Rewards())
                    window->Rewards()->ForceNext(*type);
            }
            handler->ShowNow();
            return std::nullopt;
        });
}

// Unlike the Appear step, this starts the flight without the spawn sound.
void FlyingBonusUfoHandler::ShowNow()
{
    if (!_schedule)
        return;
    _schedule->ShowNow();
    StartAnimation();
}

void FlyingBonusUfoHandler::Init(Engine::GameObject& ufoObject)
{
    _ufo = ufoObject.GetHandle();
}

// Tells whether the object is visible, not whether the schedule is active: it stays true during
// the exit flight until the object is hidden.
bool FlyingBonusUfoHandler::IsFlying() const
{
    auto* ufo = _ufo.Get();
    return ufo && ufo->ActiveSelf();
}

// Read afresh for each flight, since the band's width follows its parent.
Vec2 FlyingBonusUfoHandler::AreaSize() const
{
    const auto* rect = Object().GetComponent<Engine::RectTransform>();
    if (!rect)
        return {};
    const Engine::Rect local = rect->LocalRect();
    return {local.width, local.height};
}

Vec2 FlyingBonusUfoHandler::UfoSize() const
{
    return UfoDesignSize;
}

void FlyingBonusUfoHandler::Update(float)
{
    if (!_schedule)
        return;
    // An unset callback counts as false; calling an empty std::function would throw.
    switch (_schedule->Update(_tutorialShownIt && _tutorialShownIt()))
    {
    case FlyingBonusSchedule::Step::Appear:
        if (_sounds)
            _sounds->PlaySound(SoundId::BonusSpawned);
        StartAnimation();
        break;
    case FlyingBonusSchedule::Step::Disappear:
        Exit();
        break;
    case FlyingBonusSchedule::Step::None:
        break;
    }
}

void FlyingBonusUfoHandler::StartAnimation()
{
    auto* ufo = _ufo.Get();
    if (!ufo)
        return;
    // A leftover exit flight would otherwise pull the object left while the new entry moves it in.
    StopAnimations();
    ufo->SetActive(true);
    SetFacing(*ufo, -1.0f);
    const Vec2 area = AreaSize();
    const Vec2 size = UfoSize();
    const float right = area.x * 0.5f;
    const float top = area.y * 0.5f;
    const float bottom = -top;
    // The centre starts a full width past the right edge: in a band 1080 wide that is 540 + 240 =
    // 780, which leaves the object's near side 120 outside. The lowest y is -190 + 85 = -105 and
    // the bob rises to 105, so the object stays within the band's height.
    ufo->SetLocalPosition({right + size.x, bottom + size.y * 0.5f, 0.0f});
    // The bob loops by itself and carries on through entry, sweep and exit, which replace only the
    // movement along x.
    _tweenSequenceY = Engine::Tweens::LocalMoveY(*ufo, top - size.y * 0.5f, BobSeconds)
                          .SetEase(Engine::Ease::InOutSine)
                          .SetLoops(-1, Engine::LoopType::Yoyo);
    Engine::Handle<FlyingBonusUfoHandler> self = GetHandle<FlyingBonusUfoHandler>();
    _tweenSequenceX = Engine::Tweens::CreateSequence(GetRuntime());
    // Entry ends with the object's right side on the band's edge, the same place where the sweep
    // begins and ends.
    _tweenSequenceX
        .Append(Engine::Tweens::LocalMoveX(*ufo, right - size.x * 0.5f, EnterSeconds)
                    .SetEase(Engine::Ease::OutQuad))
        .AppendCallback(
            [self]
            {
                if (auto* handler = self.Get())
                    handler->StartSweep();
            });
}

// One loop goes to the left edge and back in 2 * 7.87 = 15.74 seconds. It finishes where it
// started and flips twice, so position and facing both match when it repeats.
void FlyingBonusUfoHandler::StartSweep()
{
    auto* ufo = _ufo.Get();
    if (!ufo)
        return;
    const float right = AreaSize().x * 0.5f;
    const float halfWidth = UfoSize().x * 0.5f;
    Engine::Handle<FlyingBonusUfoHandler> self = GetHandle<FlyingBonusUfoHandler>();
    auto flip = [self]
    {
        if (auto* handler = self.Get())
            handler->ChangeDirection();
    };
    _sweep = Engine::Tweens::CreateSequence(GetRuntime());
    _sweep
        .Append(Engine::Tweens::LocalMoveX(*ufo, -right + halfWidth, SweepSeconds)
                    .SetEase(Engine::Ease::InOutSine))
        .AppendCallback(flip)
        .Append(Engine::Tweens::LocalMoveX(*ufo, right - halfWidth, SweepSeconds)
                    .SetEase(Engine::Ease::InOutSine))
        .AppendCallback(flip)
        .SetLoops(-1);
}

void FlyingBonusUfoHandler::ChangeDirection()
{
    if (auto* ufo = _ufo.Get())
        SetFacing(*ufo, ufo->LocalScale().x < 0.0f ? 1.0f : -1.0f);
}

void FlyingBonusUfoHandler::Exit()
{
    auto* ufo = _ufo.Get();
    if (!ufo || !ufo->ActiveSelf())
        return;
    // Either of these may be driving x, depending on whether the entry had finished. The bob is
    // left running until the object is out of the band.
    _tweenSequenceX.Kill();
    _sweep.Kill();
    // The object may be caught on its way right, so it is turned to face its exit.
    SetFacing(*ufo, -1.0f);
    const float left = -AreaSize().x * 0.5f;
    Engine::Handle<FlyingBonusUfoHandler> self = GetHandle<FlyingBonusUfoHandler>();
    Engine::Sequence exit = Engine::Tweens::CreateSequence(GetRuntime());
    exit.Append(
            Engine::Tweens::LocalMoveX(*ufo, left - UfoSize().x, ExitSeconds).SetEase(Engine::Ease::InQuad))
        .AppendCallback(
            [self]
            {
                auto* handler = self.Get();
                if (!handler)
                    return;
                handler->_tweenSequenceY.Kill();
                // A bonus that came back meanwhile keeps flying.
                if (auto* object = handler->_ufo.Get(); object && !handler->IsActive())
                    object->SetActive(false);
            });
    // Stored so that StopAnimations can cancel the exit when the bonus is shown again or the
    // component is destroyed.
    _tweenSequenceX = exit;
}

void FlyingBonusUfoHandler::StopAnimations()
{
    _tweenSequenceX.Kill();
    _sweep.Kill();
    _tweenSequenceY.Kill();
}

void FlyingBonusUfoHandler::OnObjectClicked()
{
    // Visibility alone is not enough: a press counts only while the schedule holds the bonus
    // active.
    if (!_schedule || !_schedule->IsActive())
        return;
    if (auto* ufo = _ufo.Get())
        ufo->SetActive(false);
    _schedule->Tapped();
    StopAnimations();
    // A window that is already open is not opened a second time.
    if (auto* window = _window.Get(); window && !window->IsOpen())
        window->OpenWindow();
}

void FlyingBonusUfoHandler::ShowBonusForTutorial()
{
    if (!_schedule)
        return;
    _schedule->ShowForTutorial();
    StartAnimation();
}

void FlyingBonusUfoHandler::ResetSpawnTimer()
{
    if (_schedule)
        _schedule->ResetSpawnTimer();
}

// The tweens and the subscription are ended here because they would go on acting for a component
// that is gone.
void FlyingBonusUfoHandler::OnDestroy()
{
    if (auto* automation = GetRuntime().GetService<Engine::Automation>())
        automation->UnregisterCommand(ShowCommand);
    StopAnimations();
    _windowClosed = Engine::Subscription();
}

void BonusUfoObjectHandler::OnPointerDown(const Engine::PointerEventData&)
{
    if (auto* handler = FlyingBonusUfoHandlerRef.Get())
        handler->OnObjectClicked();
}

} // namespace ZembraClicker
