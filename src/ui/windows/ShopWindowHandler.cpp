/*
 * Builds the shop popup in code and fills its two tabs, creatures and upgrades, from the configs
 * and the player's progress. Build lays out the fixed parts once, and Construct then hands over
 * the services. From there, enabling the window refills the rows, marks what the player can pay
 * for and subscribes to price, money and discount changes until the window is disabled. Clicks on
 * a creature row go back to the player controller, for a free item only after a rewarded video.
 * Rows are kept in a list by position and reused between refreshes.
 */
#include "ui/windows/ShopWindowHandler.h"

#include "config/ConfigsManager.h"
#include "economy/IGameItemsBoard.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/render/RectMask.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayout.h"
#include "foundation/RoutineRunner.h"
#include "services/AdsManager.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/RewardedVideoRequest.h"
#include "ui/windows/UpgradeItemShopPanelHandler.h"

#include <algorithm>
#include <fmt/format.h>

namespace ZembraClicker
{

using Engine::Vec2;

namespace
{
constexpr Vec2 PanelSize{1000.0f, 1560.0f};
// Height of a creature row, and also the list content's starting height before the layout fits it
// to its rows. Upgrade rows have their own fixed height in Build.
constexpr float RowHeight = 250.0f;
constexpr float ListBottomMargin = 36.0f;
constexpr Vec2 ActionButtonSize{290.0f, 130.0f};

// A price button: the price text with a currency icon beside it, clear of the icon (a long price
// shrinks rather than run into it).
Engine::Button& PriceButton(const UiBuilder& ui, Engine::GameObject& row, const std::string& name,
                            std::string_view sprite, std::string_view icon,
                            Engine::Handle<Engine::Text>* price)
{
    // The button gets an empty caption here. The child named "Label" is then looked up and placed
    // again to suit the icon, so that name has to match what the builder creates.
    auto& button = ui.Button(row, name, sprite, "", {1.0f, 0.5f}, {-170.0f, -10.0f}, ActionButtonSize);
    if (!icon.empty())
        ui.Image(button.Object(), "Icon", icon, {0.0f, 0.5f}, {52.0f, 6.0f}, {70.0f, 70.0f});
    if (auto* label = button.Object().FindChild("Label"))
    {
        auto& rect = Engine::RectTransform::Of(*label);
        // On the 290 wide button the icon spans 17 to 87 from the left edge. The label, moved 42
        // right of the centre and 170 wide, spans 102 to 272, which leaves 15 between them.
        // Without an icon the label is centred and may take 250.
        rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {icon.empty() ? 0.0f : 42.0f, 6.0f},
                   {icon.empty() ? 250.0f : 170.0f, 90.0f});
        // Written only when the label was found, so the caller's handle otherwise stays as it was.
        // Callers with no price to update pass null.
        if (price)
            *price = label->GetComponent<Engine::Text>()->GetHandle<Engine::Text>();
    }
    return button;
}

// Puts a translated caption and a progress bar side by side at height y. The returned slider sits
// on the bar's frame and drives the fill's rectangle, so callers only have to set its value.
Engine::Slider& StatBar(const UiBuilder& ui, Engine::GameObject& row, const std::string& name,
                        const std::string& term, float y, Engine::Color color)
{
    auto& label = UiBuilder::Label(row, name + "Label", "", 30.0f, {0.0f, 0.5f}, {300.0f, y}, {120.0f, 40.0f},
                                   Engine::TextAlignment::MiddleLeft);
    UiBuilder::Localize(label, term);
    // Kept clear of the action button on the right.
    auto bar = ui.ProgressBar(row, name, {0.0f, 0.5f}, {450.0f, y}, {150.0f, 34.0f}, color);
    auto& slider = bar.frame.Object().AddComponent<Engine::Slider>();
    slider.SetFill(&Engine::RectTransform::Of(bar.fill.Object()));
    return slider;
}
} // namespace

// The click callbacks hold a plain reference to the shop. Their subscriptions are stored in the
// shop itself, so they last no longer than the component they call.
ShopWindowHandler& ShopWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    auto parts = ui.Window(popupParent, "ShopWindow", "ShopWindow_Title", PanelSize, "ShopCloseButton",
                           {0.0f, -60.0f});
    auto& shop = parts.root.AddComponent<ShopWindowHandler>();
    // A copy of the builder is kept because rows are also created and tab sprites changed after
    // Build has returned. It has to be set before CreateRow, which uses it unchecked.
    shop._ui.emplace(ui);
    shop.WindowNeverOpenedBefore = true;

    auto& tabItems = ui.Image(parts.content, "ShopTabCreatures", "TabActive", {0.25f, 1.0f}, {0.0f, -60.0f},
                              {380.0f, 116.0f});
    auto& tabUpgrades = ui.Image(parts.content, "ShopTabUpgrades", "TabInactive", {0.75f, 1.0f},
                                 {0.0f, -60.0f}, {380.0f, 116.0f});
    // The tabs are plain images, so each needs to receive raycasts and gets a button component
    // before it can be clicked. They are also registered as controls under their object names.
    for (auto* tab : {&tabItems, &tabUpgrades})
    {
        tab->SetRaycastTarget(true);
        tab->Object().AddComponent<Engine::Button>().SetTargetGraphic(tab);
        ui.RegisterControl(tab->Object().Name(), tab->Object());
    }
    UiBuilder::Localize(
        UiBuilder::Label(tabItems.Object(), "Label", "", 44.0f, {0.5f, 0.5f}, {0.0f, 4.0f}, {340.0f, 80.0f}),
        "ShopWindow_TabCreatures");
    UiBuilder::Localize(UiBuilder::Label(tabUpgrades.Object(), "Label", "", 44.0f, {0.5f, 0.5f}, {0.0f, 4.0f},
                                         {340.0f, 80.0f}),
                        "ShopWindow_TabUpgrades");
    shop._itemsTabButton = tabItems.GetHandle<Engine::Image>();
    shop._upgradesTabButton = tabUpgrades.GetHandle<Engine::Image>();
    shop._tabItemsClicked = Engine::Subscription(tabItems.Object().GetComponent<Engine::Button>()->onClick,
                                                 [&shop] { shop.ShowItemsTab(); });
    shop._tabUpgradesClicked = Engine::Subscription(
        tabUpgrades.Object().GetComponent<Engine::Button>()->onClick, [&shop] { shop.ShowUpgradesTab(); });

    // The creatures list: a clipped viewport below the tabs whose content grows with its rows.
    auto& itemsTab = Engine::RectTransform::Of(parts.content.CreateChild("ItemsTab"));
    itemsTab.Stretch();
    // Clear of the frame's thick bottom edge and rounded corners, so the last row ends inside it.
    itemsTab.SetOffsetMin({0.0f, ListBottomMargin});
    // The tabs are centred 60 below the top edge and are 116 high, so they end at 118. Starting
    // the list at 130 leaves 12 free beneath them.
    itemsTab.SetOffsetMax({0.0f, -130.0f});
    auto& viewportImage = itemsTab.Object().AddComponent<Engine::Image>();
    viewportImage.SetSprite(ui.Sprite("PanelInner"));
    itemsTab.Object().AddComponent<Engine::RectMask>();
    auto& scroll = itemsTab.Object().AddComponent<Engine::ScrollRect>();
    auto& content = Engine::RectTransform::Of(itemsTab.Object().CreateChild("GameItemsList"));
    // Anchored and pivoted at the top edge, so the content grows downwards as rows are added and
    // the first row stays in place.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, RowHeight});
    auto& layout = content.Object().AddComponent<Engine::VerticalLayout>();
    layout.SetFitContent(true);
    layout.SetSpacing(14.0f);
    layout.SetPadding({16.0f, 16.0f, 16.0f, 16.0f});
    scroll.SetContent(&content);
    scroll.SetMovement(Engine::ScrollRect::MovementType::Clamped);
    shop.ParentForGameItemsList = content.Object().GetHandle();
    shop._scroll = scroll.GetHandle<Engine::ScrollRect>();
    shop._itemsTab = itemsTab.Object().GetHandle();

    // Upgrades: one row per kind of upgrade.
    auto& upgradesTab = Engine::RectTransform::Of(parts.content.CreateChild("UpgradesTab"));
    upgradesTab.Stretch();
    upgradesTab.SetOffsetMin({0.0f, ListBottomMargin});
    upgradesTab.SetOffsetMax({0.0f, -130.0f});
    // The order matters: RefreshUpgradeRows pairs these rows by index with its levels and
    // percentages for income, speed and discount. A kind moved or added here needs the same change
    // there.
    const struct
    {
        const char* name;
        const char* nameTerm;
        const char* descriptionTerm;
        const char* icon;
    } kinds[] = {
        {"UpgradeIncome", "ShopUpgrade_IncomeName", "ShopUpgrade_IncomeDescription", "IconIncomeBoost"},
        {"UpgradeSpeed", "ShopUpgrade_SpeedName", "ShopUpgrade_SpeedDescription", "IconSpeedBoost"},
        {"UpgradeDiscount", "ShopUpgrade_DiscountName", "ShopUpgrade_DiscountDescription", "IconShop"}};
    // Rows are 240 high and 260 apart, which leaves gaps of 20. The first spans 30 to 270 below
    // the tab's top edge, the second 290 to 530.
    float y = -150.0f;
    for (const auto& kind : kinds)
    {
        auto& row =
            ui.Image(upgradesTab.Object(), kind.name, "PanelRow", {0.5f, 1.0f}, {0.0f, y}, {880.0f, 240.0f});
        y -= 260.0f;
        auto& handler = row.Object().AddComponent<UpgradeItemShopPanelHandler>();
        ui.Image(row.Object(), "Image", kind.icon, {0.0f, 0.5f}, {110.0f, 0.0f}, {150.0f, 150.0f});
        auto& name = UiBuilder::Label(row.Object(), "Name", "", 44.0f, {0.0f, 0.5f}, {390.0f, 45.0f},
                                      {340.0f, 60.0f}, Engine::TextAlignment::MiddleLeft);
        auto& nameBinding = UiBuilder::Localize(name, kind.nameTerm);
        auto& description =
            UiBuilder::Label(row.Object(), "Description", "", 30.0f, {0.0f, 0.5f}, {390.0f, -30.0f},
                             {340.0f, 80.0f}, Engine::TextAlignment::MiddleLeft);
        description.SetWrap(true);
        auto& descriptionBinding = UiBuilder::Localize(description, kind.descriptionTerm);
        Engine::Handle<Engine::Text> price;
        auto& buy = PriceButton(ui, row.Object(), "BuyButton", "ButtonGreen", "IconCoin", &price);
        // The owned and locked buttons take the same place and size as the buy button, so a row
        // should show only one of the three at a time.
        auto& owned = ui.TermButton(row.Object(), "BuyOwnedButton", "ButtonBlue", "ShopUpgrade_Owned",
                                    {1.0f, 0.5f}, {-170.0f, -10.0f}, ActionButtonSize);
        auto& locked = ui.TermButton(row.Object(), "BuyLockedButton", "ButtonGrey", "ShopUpgrade_Locked",
                                     {1.0f, 0.5f}, {-170.0f, -10.0f}, ActionButtonSize);
        handler.SetWidgets({nameBinding.GetHandle<Engine::LocalizedText>(),
                            descriptionBinding.GetHandle<Engine::LocalizedText>(), price,
                            buy.GetHandle<Engine::Button>(), owned.GetHandle<Engine::Button>(),
                            locked.GetHandle<Engine::Button>()});
        shop._upgradeRows.push_back(handler.GetHandle<UpgradeItemShopPanelHandler>());
    }
    // Hidden at first, to agree with the sprites given to the tab buttons above: the window starts
    // on the creatures.
    upgradesTab.Object().SetActive(false);
    shop._upgradesTab = upgradesTab.Object().GetHandle();

    // The row template, index 0.
    shop.CreateRow(0);
    shop._closeClicked = Engine::Subscription(parts.closeButton.onClick, [&shop] { shop.CloseWindow(); });
    return shop;
}

// The configs and the player controller are required and kept as plain pointers, so they must
// outlive the window. The board, the ads and the message window may be null, and the art source
// may be empty. The routine runner is held by a handle and looked up again when it is needed.
void ShopWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                  ConfigsManager& configsManager, PlayerInfoController& playerInfoController,
                                  IGameItemsBoard* board, AdsManager* adsManager,
                                  InfoMessageWindowHandler* infoMessageWindowHandler,
                                  RoutineRunner& routineRunner, ItemArtSource art)
{
    ConstructWindow(mainUi, sounds);
    _configsManager = &configsManager;
    _player = &playerInfoController;
    _board = board;
    _adsManager = adsManager;
    _infoMessageWindowHandler = infoMessageWindowHandler;
    _routineRunner = routineRunner.GetHandle<RoutineRunner>();
    _art = std::move(art);
}

// Picks a row's state from how far its level lies below the highest level reached. With 10
// reached, levels 1 to 6 are Default, except that 5 becomes the ad offer when one is available.
// Levels 7 and 8 cost hard currency, 9 and 10 are locked, and 11 upwards is hidden.
ShopWindowHandler::State ShopWindowHandler::StateForLevel(int level, int maxLevelReached,
                                                          bool freeItemForAdsAvailable)
{
    // The floor of 5 keeps level 1 in the Default state from the start. With 1 reached, level 1 is
    // Default, 2 and 3 cost hard currency and the rest are hidden; without the floor, level 1
    // itself would come out locked.
    const int mm = std::max(maxLevelReached, 5);
    // Tested before Default, because the level five below the highest passes that test too. The
    // first level that can be offered is 1, once level 6 has been reached.
    if (level < mm - 3 && level == maxLevelReached - 5 && freeItemForAdsAvailable)
        return State::OnlyForWatchingAds;
    if (level < mm - 3)
        return State::Default;
    if (level == mm - 3 || level == mm - 2)
        return State::OnlyForHardCurrency;
    // Compares with the real highest level, not the raised one, and comes after the hard currency
    // test. With 4 reached only level 4 is locked, since 3 already costs hard currency, and level
    // 5 stays hidden.
    if (level == maxLevelReached - 1 || level == maxLevelReached)
        return State::OpenedButLocked;
    return State::Hidden;
}

// Builds the widgets of one creature row under the list content and stores its handler at the
// zero-based index. Only the structure is made here; values, actions and state come from
// GenerateGameItemPanels. The builder copy and the list parent must already be set, as Build does
// before it makes row 0.
GameItemShopPanelHandler& ShopWindowHandler::CreateRow(int index)
{
    const UiBuilder& ui = *_ui;
    Engine::GameObject& parent = *ParentForGameItemsList.Get();
    const std::string name = std::string(RowPrefix) + std::to_string(index);
    auto& rect = Engine::RectTransform::Of(parent.CreateChild(name));
    rect.SetSizeDelta({0.0f, RowHeight});
    auto& background = rect.Object().AddComponent<Engine::Image>();
    background.SetSprite(ui.Sprite("PanelRow"));
    Engine::GameObject& row = rect.Object();
    auto& handler = row.AddComponent<GameItemShopPanelHandler>();
    GameItemShopPanelHandler::Widgets w;

    auto& picture = UiBuilder::Rect(row, "ItemSkeletonView", {0.0f, 0.5f}, {130.0f, 0.0f}, {210.0f, 210.0f})
                        .Object()
                        .AddComponent<Engine::SkeletonGraphic>();
    picture.SetFitToRect(true);
    w.ItemSkeletonView = picture.GetHandle<Engine::SkeletonGraphic>();
    auto& overlay =
        ui.Image(row, "UnavailableTabObjects", "IconLock", {0.0f, 0.5f}, {130.0f, 0.0f}, {110.0f, 110.0f});
    w.UnavailableTabObjects = overlay.Object().GetHandle();

    // The card's art shows less than the row's height; its words keep clear of the drawn frame.
    w.Name = UiBuilder::Label(row, "Name", "", 44.0f, {0.0f, 0.5f}, {430.0f, 64.0f}, {400.0f, 56.0f},
                              Engine::TextAlignment::MiddleLeft)
                 .GetHandle<Engine::Text>();
    auto& level = UiBuilder::Label(row, "Level", "", 34.0f, {0.0f, 0.5f}, {430.0f, 14.0f}, {400.0f, 40.0f},
                                   Engine::TextAlignment::MiddleLeft, UiBuilder::Gold);
    w.LevelLocalizationParamsManager =
        UiBuilder::Localize(level, "ShopWindow_ItemLevel").GetHandle<Engine::LocalizedText>();
    w.SpeedSlider =
        StatBar(ui, row, "SpeedSlider", "ShopWindow_Speed", -26.0f, Engine::Color::FromRgb(0x6fd3ff))
            .GetHandle<Engine::Slider>();
    w.EarningsSlider =
        StatBar(ui, row, "EarningsSlider", "ShopWindow_Earnings", -66.0f, Engine::Color::FromRgb(0xffd45c))
            .GetHandle<Engine::Slider>();

    // This and the other four buy buttons share one position on the right of the row, and the
    // row's state decides between them. Those with a price each have their own price text, so each
    // needs its own handle.
    w.BuyButton =
        PriceButton(ui, row, "BuyButton", "ButtonGreen", "IconCoin", &w.Price).GetHandle<Engine::Button>();
    w.BuyButtonFake = PriceButton(ui, row, "BuyButtonFake", "ButtonGrey", "IconCoin", &w.PriceFake)
                          .GetHandle<Engine::Button>();
    w.BuyHardCurrencyButton =
        PriceButton(ui, row, "BuyHardCurrencyButton", "ButtonPurple", "IconGem", &w.PriceHardCurrency)
            .GetHandle<Engine::Button>();
    // Has neither currency icon nor price handle, because a lock drawn in the middle takes their
    // place.
    auto& locked = PriceButton(ui, row, "BuyUnavailableButton", "ButtonGrey", "", nullptr);
    ui.Image(locked.Object(), "Lock", "IconLock", {0.5f, 0.5f}, {0.0f, 6.0f}, {90.0f, 90.0f});
    w.BuyUnavailableButton = locked.GetHandle<Engine::Button>();
    Engine::Handle<Engine::Text> freeLabel;
    auto& free = PriceButton(ui, row, "BuyFreeAdsButton", "ButtonOrange", "IconAd", &freeLabel);
    // This button's text is a translated term and not an amount, so the label is bound to the term
    // and its handle does not go into the widgets.
    if (auto* label = freeLabel.Get())
        UiBuilder::Localize(*label, "ShopWindow_FreeForVideo");
    w.BuyFreeAdsButton = free.GetHandle<Engine::Button>();

    auto& badge =
        ui.Image(row, "DiscountBadge", "ButtonOrange", {1.0f, 1.0f}, {-80.0f, -34.0f}, {140.0f, 64.0f});
    w.ShopDiscountText = UiBuilder::Label(badge.Object(), "ShopDiscountText", "", 34.0f, {0.5f, 0.5f},
                                          {0.0f, 3.0f}, {120.0f, 50.0f})
                             .GetHandle<Engine::Text>();
    badge.Object().SetActive(false);

    handler.SetWidgets(std::move(w));
    // Growing fills the new places with empty handles. GetOrCreateRow and RowForLevel both check
    // the handle, so a place without a row does no harm.
    if (static_cast<int>(_rows.size()) <= index)
        _rows.resize(static_cast<std::size_t>(index) + 1);
    _rows[static_cast<std::size_t>(index)] = handler.GetHandle<GameItemShopPanelHandler>();
    return handler;
}

// Returns the row at the index, made visible again if it had been switched off. If the place is
// missing or its row object is gone, a new row is built there. The first item thus takes over the
// row Build made.
GameItemShopPanelHandler& ShopWindowHandler::GetOrCreateRow(int index)
{
    if (index < static_cast<int>(_rows.size()))
        if (auto* row = _rows[static_cast<std::size_t>(index)].Get())
        {
            row->Object().SetActive(true);
            return *row;
        }
    return CreateRow(index);
}

// Levels start at 1 and rows at 0, so level 3 is row 2. Rows are filled in config order, so this
// holds only while the item at position i has level i + 1. A level outside the list gives null.
GameItemShopPanelHandler* ShopWindowHandler::RowForLevel(int level) const
{
    if (level < 1 || level > static_cast<int>(_rows.size()))
        return nullptr;
    return _rows[static_cast<std::size_t>(level - 1)].Get();
}

// Refills the row of each configured item, creating rows where needed, so it can be run again
// whenever something changes. It does nothing until Build and Construct have both supplied their
// part, and it brings the upgrade rows up to date at the end.
void ShopWindowHandler::GenerateGameItemPanels()
{
    if (!_configsManager || !_player || !ParentForGameItemsList)
        return;
    const auto& items = _configsManager->GetGameItemsDto().GameItems;
    // The speed range has to be known before any row can be filled, hence a first pass over the
    // items. Speeds of 2, 5 and 10 give bars of 0, 0.375 and 1. The range starts from the first
    // item's speed, so the initial zeros never count as a speed.
    float lowestSpeed = 0.0f;
    float highestSpeed = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        lowestSpeed = i == 0 ? items[i].Speed : std::min(lowestSpeed, items[i].Speed);
        highestSpeed = i == 0 ? items[i].Speed : std::max(highestSpeed, items[i].Speed);
    }
    // Read once before the loop, so that all rows are judged against the same progress.
    const int m = _player->MaxGameItemLevelReached();
    const bool freeForAds = _player->IsFreeGameItemForAdsAvailable();
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const GameItemDto& item = items[i];
        GameItemShopPanelHandler& row = GetOrCreateRow(static_cast<int>(i));
        row.NameValue = item.Name;
        row.LevelValue = item.Level;
        if (_art)
            std::tie(row.ItemSkeletonData, row.ItemSkeletonAtlas) = _art(item);
        row.ShopDiscountUpgradeMultiplier = _player->ShopDiscountUpgradeMultiplier();
        // All items equally fast fill the bar rather than dividing by nothing.
        row.SpeedSliderValue =
            highestSpeed > lowestSpeed ? (item.Speed - lowestSpeed) / (highestSpeed - lowestSpeed) : 1.0f;
        // The earnings bar follows the item's place in the list, not its income: four items show
        // 0.25, 0.5, 0.75 and 1.
        row.EarningsSliderValue = static_cast<float>(i + 1) / static_cast<float>(items.size());
        row.PriceValue = Amount(_player->GetCurrentGameItemPriceForLevel(item.Level));
        row.PriceHardCurrencyValue = std::to_string(item.PriceHardCurrency);
        // The callbacks capture the level by value and so do not depend on the config item after
        // this pass.
        const int level = item.Level;
        row.SetActions([this, level] { _player->BuyGameItem(level); },
                       [this, level] { _player->BuyGameItemForHardCurrency(level); },
                       [this, level] { BuyGameItemForAdsClicked(level); });
        // Comes last, once the row has its values and actions, so that the state is applied to
        // this pass's data.
        row.Init(StateForLevel(level, m, freeForAds));
    }
    RefreshUpgradeRows();
}

// Asks the player controller about each visible row's own level, so the rows must have been filled
// first. It therefore follows each call of GenerateGameItemPanels here, and it also runs alone
// when only the money has changed.
void ShopWindowHandler::SetBuyButtonStatesIfEnoughMoney()
{
    if (!_player)
        return;
    for (const auto& handle : _rows)
        if (auto* row = handle.Get(); row && row->Object().ActiveSelf())
            row->SetAffordable(_player->HasEnoughMoneyToBuyGameItem(row->LevelValue));
}

void ShopWindowHandler::RefreshUpgradeRows()
{
    if (!_player)
        return;
    const int levels[] = {_player->IncomeUpgradeLevel(), _player->SpeedUpgradeLevel(),
                          _player->ShopDiscountUpgradeLevel()};
    // Turns multipliers into whole percentages for the descriptions. Income and speed count up
    // from 1, so 1.25 reads as 25; the discount counts down from 1, so 0.9 reads as 10.
    const float percents[] = {(_player->IncomeUpgradeMultiplier() - 1.0f) * 100.0f,
                              (_player->SpeedUpgradeMultiplier() - 1.0f) * 100.0f,
                              (1.0f - _player->ShopDiscountUpgradeMultiplier()) * 100.0f};
    // Limited both by the rows that were built and by the three values in the arrays above.
    for (std::size_t i = 0; i < _upgradeRows.size() && i < 3; ++i)
    {
        auto* row = _upgradeRows[i].Get();
        if (!row)
            continue;
        // Upgrades are earned in the rooms; the tab shows how far each has come.
        row->Level = levels[i];
        if (auto* description = row->GetWidgets().DescriptionLocalizationParamsManager.Get())
            description->SetParameterValue("PERCENT", fmt::format("{:.0f}", percents[i]));
        // Any level above 0 counts as owned, and level 0 as locked.
        row->Init(levels[i] > 0 ? UpgradeItemShopPanelHandler::UpgradeItemShopPanelState::Owned
                                : UpgradeItemShopPanelHandler::UpgradeItemShopPanelState::Locked);
    }
}

void ShopWindowHandler::BuyGameItemForAdsClicked(int level)
{
    // Checked before the video, so the player does not watch an ad for an item that has nowhere to
    // go. Without a board the check is skipped.
    if (_board && !_board->HasFreeSpace())
    {
        if (auto* mainUi = MainUi())
            mainUi->ShowWarningMessage(WarningMessages::NoFreePlatforms);
        return;
    }
    RewardedVideoRequest::ShowFor<ShopWindowHandler>(*this, _adsManager, _infoMessageWindowHandler,
                                                     AdRewardName,
                                                     [level](ShopWindowHandler& shop)
                                                     {
                                                         if (shop._player)
                                                             shop._player->GivePlayerGameItemForFree(level);
                                                         // The window may have been closed while the video
                                                         // ran. The item is given either way, but the rows
                                                         // are refreshed only if they are on show; otherwise
                                                         // the next OnEnable does it.
                                                         if (shop.IsOpen())
                                                         {
                                                             shop.GenerateGameItemPanels();
                                                             shop.SetBuyButtonStatesIfEnoughMoney();
                                                         }
                                                     });
}

// Only switches visibility and tab sprites; the creature rows keep what their last refresh gave
// them.
void ShopWindowHandler::ShowItemsTab()
{
    if (auto* tab = _itemsTab.Get())
        tab->SetActive(true);
    if (auto* tab = _upgradesTab.Get())
        tab->SetActive(false);
    if (auto* image = _itemsTabButton.Get(); image && _ui)
        image->SetSprite(_ui->Sprite("TabActive"));
    if (auto* image = _upgradesTabButton.Get(); image && _ui)
        image->SetSprite(_ui->Sprite("TabInactive"));
}

void ShopWindowHandler::ShowUpgradesTab()
{
    // Refreshed before the tab appears, because the subscriptions made in OnEnable do not include
    // income or speed upgrades.
    RefreshUpgradeRows();
    if (auto* tab = _itemsTab.Get())
        tab->SetActive(false);
    if (auto* tab = _upgradesTab.Get())
        tab->SetActive(true);
    if (auto* image = _itemsTabButton.Get(); image && _ui)
        image->SetSprite(_ui->Sprite("TabInactive"));
    if (auto* image = _upgradesTabButton.Get(); image && _ui)
        image->SetSprite(_ui->Sprite("TabActive"));
}

// Refills everything first, since changes made while the window was hidden were not followed, and
// then subscribes for as long as it stays enabled.
void ShopWindowHandler::OnEnable()
{
    GenerateGameItemPanels();
    SetBuyButtonStatesIfEnoughMoney();
    // Dropping earlier subscriptions keeps a repeated enabling from handling each change twice.
    _whileShown.clear();
    if (_player)
    {
        PlayerInfoController& p = *_player;
        // A discount affects the price of every item, so all rows are refilled. A single price
        // change below updates just its own row.
        _whileShown.emplace_back(p.OnShopDiscountUpgradeChanged,
                                 [this](float)
                                 {
                                     GenerateGameItemPanels();
                                     SetBuyButtonStatesIfEnoughMoney();
                                 });
        _whileShown.emplace_back(p.OnGameItemPriceChanged,
                                 [this](int level, const BigInt& price)
                                 {
                                     // RowForLevel would turn such a level away in silence; the
                                     // check is here so that the wrong value gets logged.
                                     if (level <= 0)
                                     {
                                         Engine::Log::Error(
                                             "gameItemLevel <= 0 when trying to update the price.");
                                         return;
                                     }
                                     if (auto* row = RowForLevel(level))
                                         row->UpdatePrice(Amount(price));
                                 });
        _whileShown.emplace_back(p.OnMoneyChanged,
                                 [this](const BigInt&) { SetBuyButtonStatesIfEnoughMoney(); });
    }
    if (WindowNeverOpenedBefore)
    {
        if (auto* runner = _routineRunner.Get())
            runner->StartRoutine(ScrollOnceAfterLayout(GetHandle<ShopWindowHandler>()));
    }
}

void ShopWindowHandler::OnDisable()
{
    _whileShown.clear();
}

// Takes a handle and not a pointer, because the window may be destroyed while the routine waits
// for the next frame. The flag is tested again after the wait, so if two enablings in quick
// succession start two routines, the second finds the work done.
Engine::Routine ShopWindowHandler::ScrollOnceAfterLayout(Engine::Handle<ShopWindowHandler> self)
{
    // The list is laid out in the frame it was built; its scroll position means something after.
    co_await Engine::NextFrame();
    auto* shop = self.Get();
    if (!shop || !shop->WindowNeverOpenedBefore)
        co_return;
    // At least 1, because the count is the divisor below.
    const int count = std::max(shop->RowCount(), 1);
    const int m = shop->_player ? shop->_player->MaxGameItemLevelReached() : 1;
    // Starts the list near the levels the player has reached. With 20 rows and level 10 reached,
    // the position is 1 - 7/20 = 0.65. At level 3 or below the result is 1 or more, and the clamp
    // holds it at 1, the top of the list.
    if (auto* scroll = shop->_scroll.Get())
        scroll->SetVerticalNormalizedPosition(
            std::clamp(1.0f - static_cast<float>(m - 3) / static_cast<float>(count), 0.0f, 1.0f));
    // Cleared only after the scroll, so later openings leave the list where the player left it.
    shop->WindowNeverOpenedBefore = false;
}

// Does nothing when the level has no row or the scroll view is gone.
void ShopWindowHandler::ScrollToLevel(int level)
{
    auto* row = RowForLevel(level);
    auto* scroll = _scroll.Get();
    if (row && scroll)
        scroll->ScrollTo(Engine::RectTransform::Of(row->Object()));
}

// Activates the object directly, without going through the main UI, so the rows are built ahead of
// the first real opening while the window is not listed there as open.
void ShopWindowHandler::WarmUp()
{
    Object().SetActive(true);
}

// Undoes WarmUp by hiding the window again. It leaves alone a window that is already closed, or
// one that the main UI lists as open.
void ShopWindowHandler::EndWarmUp()
{
    if (!IsOpen())
        return;
    // Opened by the warm-up only when the player has not opened it meanwhile.
    if (auto* mainUi = MainUi())
    {
        auto names = mainUi->OpenWindowNames();
        // The list holds type names, so the window is looked up by its own TypeName. Without a
        // main UI this check is skipped and the window is hidden.
        if (std::find(names.begin(), names.end(), std::string(TypeName)) != names.end())
            return;
    }
    Object().SetActive(false);
}

} // namespace ZembraClicker
