/*
 * Plays a short banner for a bonus: bands, stripes and a front plate slide in from the sides, then
 * slide out again, and the object hides itself. Build creates the pieces and hands them to Init,
 * which keeps them as handles. Show picks the look for the reward through SetVisuals, then builds
 * the tween sequence the first time and restarts it later. Hold and Release put a counter in front
 * of Show, which remembers the latest request until the last hold is gone. Update moves the little
 * flying items on its own, apart from the sequence.
 */
#include "ui/windows/BonusEffectSplashScreenWindowHandler.h"

#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
// The values serve as indices into _movers, _defaultX and the four tables below, so a new entry or
// another order has to be carried through all of them.
enum Mover
{
    Back1,
    Back2,
    Back3,
    Stripe1,
    Stripe2,
    Front1
};
// Per mover: seconds in, seconds out, and the side it leaves to (the side it waits on is its first).
constexpr std::array<float, 6> InSeconds = {0.8f, 1.0f, 0.9f, 1.1f, 1.0f, 0.7f};
constexpr std::array<float, 6> OutSeconds = {0.8f, 1.0f, 0.9f, 1.1f, 1.0f, 0.7f};
// A sign that is multiplied by OutsideXcoordinate: -1 stands for the left side, 1 for the right.
constexpr std::array<float, 6> WaitSide = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f};
// Back1 has -1 in both tables and goes back the way it came; the other five cross the screen and
// leave on the opposite side.
constexpr std::array<float, 6> LeaveSide = {-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f};
// The moment the pieces start to leave. It equals the longest entry time, 1.1 s for Stripe1, so
// every piece has arrived by then; the last one is out at 1.1 + 1.1 = 2.2 s.
constexpr float InPhaseSeconds = 1.1f;
// Factors on LittleFlyingItemsSpeed. The differing values make the items drift apart instead of
// moving as one block.
constexpr std::array<float, 5> FlyingItemSpeeds = {0.9f, 1.0f, 1.1f, 1.2f, 1.3f};
constexpr std::array<Vec2, 5> FlyingItemPositions = {Vec2{200.0f, 250.0f}, Vec2{-350.0f, -230.0f},
                                                     Vec2{600.0f, 120.0f}, Vec2{-700.0f, 200.0f},
                                                     Vec2{900.0f, -180.0f}};

// What a reward type looks like. The icon is an index into _icons, in the order in which Init
// fills it; stripes is 1 for _stripeType1, and another value selects _stripeType2; term is the
// text key of the caption.
struct Look
{
    BonusSplashRewardType type;
    std::string_view name;
    int icon;
    int stripes;
    const char* term;
};
// Earnings and SoftCurrency share icon and stripes and differ in their caption. SetVisuals and
// both name conversions search this table, so a new reward type needs a row here.
constexpr Look Looks[] = {{BonusSplashRewardType::Earnings, "Earnings", 0, 1, "EarningsSplash"},
                          {BonusSplashRewardType::LootBox, "LootBox", 1, 2, "BonusLootBoxSplash"},
                          {BonusSplashRewardType::FlySpeed, "FlySpeed", 2, 1, "Speedx2Splash"},
                          {BonusSplashRewardType::SoftCurrency, "SoftCurrency", 0, 1, "Splash_SoftCurrency"},
                          {BonusSplashRewardType::HardCurrency, "HardCurrency", 3, 2, "Splash_HardCurrency"}};

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active)
{
    if (auto* o = object.Get())
        o->SetActive(active);
}

// Changes x alone, so a piece keeps the height it was built at.
void SetX(Engine::GameObject& object, float x)
{
    Engine::Vec3 position = object.LocalPosition();
    position.x = x;
    object.SetLocalPosition(position);
}
} // namespace

// Leaves the finished splash switched off; Show turns it on.
BonusEffectSplashScreenWindowHandler& BonusEffectSplashScreenWindowHandler::Build(const UiBuilder& ui,
                                                                                  Engine::GameObject& parent)
{
    auto& root = UiBuilder::Fill(parent, "BonusEffectSplashScreen");
    auto& splash = root.Object().AddComponent<BonusEffectSplashScreenWindowHandler>();
    Engine::GameObject& r = root.Object();
    const Vec2 centre{0.5f, 0.5f};
    Parts parts;
    parts.movers[Back1] =
        &ui.Image(r, "Back1", "SplashBand1", centre, {0.0f, 20.0f}, {1600.0f, 300.0f}).Object();
    parts.movers[Back2] =
        &ui.Image(r, "Back2", "SplashBand2", centre, {0.0f, 150.0f}, {1600.0f, 240.0f}).Object();
    parts.movers[Back3] =
        &ui.Image(r, "Back3", "SplashBand3", centre, {0.0f, -130.0f}, {1600.0f, 200.0f}).Object();
    // The names carry on from the three bands: i = 0 gives Back4.
    for (std::size_t i = 0; i < parts.flyingItems.size(); ++i)
        parts.flyingItems[i] = &ui.Image(r, "Back" + std::to_string(i + 4), "SplashFlyingItem", centre,
                                         FlyingItemPositions[i], {72.0f, 72.0f})
                                    .Object();
    // The holder is what slides, and it carries a stripe of both kinds in the same place.
    // SetVisuals can thus change the kind without touching the animation.
    auto stripe = [&](const std::string& name, float y)
    {
        auto& holder = UiBuilder::Rect(r, name, centre, {0.0f, y}, {1600.0f, 64.0f});
        parts.stripeType1.push_back(
            &ui.Image(holder.Object(), "Gold", "SplashStripeType1", centre, {0.0f, 0.0f}, {1600.0f, 64.0f})
                 .Object());
        parts.stripeType2.push_back(
            &ui.Image(holder.Object(), "Cyan", "SplashStripeType2", centre, {0.0f, 0.0f}, {1600.0f, 64.0f})
                 .Object());
        return &holder.Object();
    };
    parts.movers[Stripe1] = stripe("Stripe1", 190.0f);
    parts.movers[Stripe2] = stripe("Stripe2", -150.0f);
    auto& front = ui.Image(r, "Front1", "SplashFront", centre, {0.0f, 20.0f}, {1200.0f, 220.0f});
    parts.movers[Front1] = &front.Object();
    // All four icons lie on the same spot of the front plate and slide along with it; SetVisuals
    // leaves at most one of them on.
    auto icon = [&](const std::string& name, std::string_view sprite) {
        return &ui.Image(front.Object(), name, sprite, {0.0f, 0.5f}, {190.0f, 10.0f}, {200.0f, 200.0f})
                    .Object();
    };
    parts.iconCoin = icon("IconCoin", "IconCoin");
    parts.iconLootBox = icon("IconLootBox", "IconLootBox");
    parts.iconFlySpeed = icon("IconFlySpeed", "IconSpeedBoost");
    parts.iconHardCurrency = icon("IconHardCurrency", "IconGem");
    auto& caption = UiBuilder::Label(front.Object(), "MainLabel", "", 76.0f, centre, {90.0f, 6.0f},
                                     {760.0f, 130.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Cream);
    // A first term to start with; SetVisuals sets the right one for a known type.
    parts.mainLabelLocalize = &UiBuilder::Localize(caption, "Splash_SoftCurrency");
    splash.Init(parts);
    r.SetActive(false);
    return splash;
}

// Turns the raw pointers into handles, so a piece that is null or destroyed later is skipped. The
// stripe lists are appended to, so a second call would add to them instead of replacing them.
void BonusEffectSplashScreenWindowHandler::Init(const Parts& parts)
{
    auto handle = [](Engine::GameObject* object)
    { return object ? object->GetHandle() : Engine::Handle<Engine::GameObject>(); };
    for (std::size_t i = 0; i < _movers.size(); ++i)
        _movers[i] = handle(parts.movers[i]);
    for (std::size_t i = 0; i < _flyingItems.size(); ++i)
        _flyingItems[i] = handle(parts.flyingItems[i]);
    // This order is what the icon numbers in Looks refer to: 0 coin, 1 loot box, 2 fly speed, 3
    // hard currency.
    _icons = {handle(parts.iconCoin), handle(parts.iconLootBox), handle(parts.iconFlySpeed),
              handle(parts.iconHardCurrency)};
    for (auto* object : parts.stripeType1)
        _stripeType1.push_back(handle(object));
    for (auto* object : parts.stripeType2)
        _stripeType2.push_back(handle(object));
    _mainLabelLocalize = parts.mainLabelLocalize;
}

// The name must match exactly, including upper and lower case; one that is not in the table gives
// Unknown.
BonusSplashRewardType BonusEffectSplashScreenWindowHandler::ParseRewardType(std::string_view name)
{
    for (const Look& look : Looks)
        if (look.name == name)
            return look.type;
    return BonusSplashRewardType::Unknown;
}

std::string_view BonusEffectSplashScreenWindowHandler::RewardTypeName(BonusSplashRewardType type)
{
    for (const Look& look : Looks)
        if (look.type == type)
            return look.name;
    return "Unknown";
}

// Brings an item that has left on the left side back in beyond the right edge. With O for
// OutsideXcoordinate, -1.01 O goes to -0.01 O, 0.99 O and then 1.99 O, so the result lies from O
// up to 2 O. An x of -O or more comes back unchanged. The loop relies on O being positive.
float BonusEffectSplashScreenWindowHandler::WrapFlyingItemX(float x)
{
    if (x < -OutsideXcoordinate)
        while (x < OutsideXcoordinate)
            x += OutsideXcoordinate;
    return x;
}

bool BonusEffectSplashScreenWindowHandler::IsShowing() const
{
    return Object().ActiveSelf();
}

// Holds add up, so each needs its own Release. A banner already running plays on; the hold affects
// later calls of Show.
void BonusEffectSplashScreenWindowHandler::Hold()
{
    ++_holds;
}

void BonusEffectSplashScreenWindowHandler::Release()
{
    // A Release without a matching Hold is ignored, which keeps the counter from dropping below
    // zero.
    if (_holds == 0)
        return;
    if (--_holds == 0 && _heldType)
    {
        const BonusSplashRewardType type = *_heldType;
        // The request is cleared before it is shown, so a later Release cannot show it again.
        _heldType.reset();
        Show(type);
    }
}

// Switches everything off first, so nothing of the previous look remains. A type missing from
// Looks logs an error and leaves the banner without icon or stripes, with the caption it had
// before.
void BonusEffectSplashScreenWindowHandler::SetVisuals(BonusSplashRewardType rewardType)
{
    for (const auto& icon : _icons)
        SetActive(icon, false);
    for (const auto& stripe : _stripeType1)
        SetActive(stripe, false);
    for (const auto& stripe : _stripeType2)
        SetActive(stripe, false);
    for (const Look& look : Looks)
        if (look.type == rewardType)
        {
            SetActive(_icons[static_cast<std::size_t>(look.icon)], true);
            for (const auto& stripe : look.stripes == 1 ? _stripeType1 : _stripeType2)
                SetActive(stripe, true);
            if (_mainLabelLocalize)
                _mainLabelLocalize->SetTerm(look.term);
            return;
        }
    Engine::Log::Error("Trying to lunch splash animation with unknown type.");
}

void BonusEffectSplashScreenWindowHandler::Show(BonusSplashRewardType rewardType)
{
    if (_holds > 0)
    {
        // One request is remembered: a second Show during the hold replaces the first, and a
        // single banner follows.
        _heldType = rewardType;
        return;
    }
    _currentRewardType = rewardType;
    SetVisuals(rewardType);
    Object().SetActive(true);
    if (!_built)
    {
        for (std::size_t i = 0; i < _movers.size(); ++i)
            if (auto* mover = _movers[i].Get())
            {
                // The resting x has to be read before the piece is moved aside, and just this
                // once: after that the pieces stand wherever the animation left them.
                _defaultX[i] = mover->LocalPosition().x;
                SetX(*mover, WaitSide[i] * OutsideXcoordinate);
            }
        BuildAnimation();
        _built = true;
    }
    else if (_tweenSequence.IsActive())
        _tweenSequence.Restart();
    else
    {
        Engine::Log::Warning(
            "_tweenSequence == null when trying to RestartAnimation in BonusEffectSplashScreenWindowHandler");
        // The old sequence can no longer be replayed, so a new one is made from the resting
        // positions saved at the first Show.
        BuildAnimation();
    }
}

// Needs _defaultX to be filled already. Puts the pieces on their waiting sides, then lays all
// entries at 0 s and all exits at InPhaseSeconds; OutQuint slows a piece down as it arrives,
// InQuint speeds it up as it leaves.
void BonusEffectSplashScreenWindowHandler::BuildAnimation()
{
    for (std::size_t i = 0; i < _movers.size(); ++i)
        if (auto* mover = _movers[i].Get())
            SetX(*mover, WaitSide[i] * OutsideXcoordinate);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence(GetRuntime());
    sequence.SetTarget(GetHandle<BonusEffectSplashScreenWindowHandler>());
    for (std::size_t i = 0; i < _movers.size(); ++i)
        if (auto* mover = _movers[i].Get())
            sequence.Insert(0.0f, Engine::Tweens::LocalMoveX(*mover, _defaultX[i], InSeconds[i])
                                      .SetEase(Engine::Ease::OutQuint));
    for (std::size_t i = 0; i < _movers.size(); ++i)
        if (auto* mover = _movers[i].Get())
            sequence.Insert(InPhaseSeconds, Engine::Tweens::LocalMoveX(
                                                *mover, LeaveSide[i] * OutsideXcoordinate, OutSeconds[i])
                                                .SetEase(Engine::Ease::InQuint));
    Engine::Handle<BonusEffectSplashScreenWindowHandler> self =
        GetHandle<BonusEffectSplashScreenWindowHandler>();
    // Switching the object off here is also what makes IsShowing false again.
    sequence.InsertCallback(TotalSeconds,
                            [self]
                            {
                                if (auto* splash = self.Get())
                                    splash->Object().SetActive(false);
                            });
    // Kept when done, so the next banner replays it.
    sequence.SetAutoKill(false);
    _tweenSequence = sequence;
}

void BonusEffectSplashScreenWindowHandler::Update(float dt)
{
    for (std::size_t i = 0; i < _flyingItems.size(); ++i)
        if (auto* item = _flyingItems[i].Get())
        {
            // In one second the first item covers 0.9 times LittleFlyingItemsSpeed and the fifth
            // 1.3 times. Show does not put the items back, so a new banner finds them where they
            // last were.
            const float x = item->LocalPosition().x - dt * LittleFlyingItemsSpeed * FlyingItemSpeeds[i];
            SetX(*item, WrapFlyingItemX(x));
        }
}

} // namespace ZembraClicker
