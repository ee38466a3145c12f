#pragma once
// Game-wide constants: data folder names, boost caps, the number of rooms, scene indices and the
// draw order of the game's layers.
#include <string_view>

namespace ZembraClicker
{

class GlobalConstants
{
public:
    static constexpr std::string_view SaveFileLocalFolderName = "SaveFiles";
    static constexpr std::string_view DataFolderName = "Data";
    static constexpr std::string_view BundlesFolderInStreamingAssetsPath = "IdlerBundles";

    static constexpr int SpeedBoostMaxSeconds = 900;
    static constexpr int IncomeBoostMaxSeconds = 900;
    static constexpr int HoursBetweenFreeLuckySpins = 24;
    static constexpr int RoomsCount = 6;

    // Scene indices of the engine.
    struct Scenes
    {
        static constexpr int Initialization = 0;
        static constexpr int Loading = 1;
        static constexpr int MainGame = 2;
    };

    // Sorting orders, lower drawn first.
    struct RenderingLayers
    {
        static constexpr int Background = -1000;
        static constexpr int WorldSpaceUiCanvasBack = -10;
        static constexpr int Default = 0;
        static constexpr int Platforms = 1;
        static constexpr int GameItemsMergeFxBack = 4;
        static constexpr int GameItems = 5;
        static constexpr int LootBoxShadow = 6;
        static constexpr int LootBoxForGameItem = 7;
        static constexpr int GameItemsMergeFxFront = 8;
        static constexpr int DraggedGameItem = 10;
        static constexpr int WorldSpaceUiCanvasFront = 1000;
        static constexpr int PopupCanvas = 1100;
        static constexpr int FullScreenGlobalCanvas = 1150;
        static constexpr int TutorialCanvas = 1200;
        static constexpr int LoadingScreenCanvas = 1300;
    };
};

} // namespace ZembraClicker
