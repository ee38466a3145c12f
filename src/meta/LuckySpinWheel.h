#pragma once
// The prize wheel's mechanism: six weighted sectors, a free turn a day, up to three turns for
// videos (each slot back eight hours after its use) and turns for 5 gems at any time.
//
// A turn is paid in full the moment it starts: the cost is taken, the sector drawn, its reward
// paid and the game saved, all at once. The wheel then only shows the result already paid, so
// an app killed while the wheel turns keeps both the cost and the prize; it is never lost or
// paid twice. The window plays the wheel and tells us when it has stopped.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"

#include <array>
#include <random>
#include <string>

namespace ZembraClicker
{

class GridController;
class PlayerInfoController;
class SaveManager;

enum class LuckySpinKind
{
    Free,
    Ad,
    HardCurrency
};

// Why a turn did not start.
enum class LuckySpinRefusal
{
    None,
    AlreadySpinning,
    NoFreeSpin,
    NoAdAttempts,
    NotEnoughHardCurrency
};

class LuckySpinWheel
{
public:
    static constexpr int SectorsCount = 6;
    static constexpr std::array<int, SectorsCount> RewardsWeights = {6, 110, 22, 110, 2, 82};
    static constexpr int HardCurrencyPrice = 5;
    static constexpr double HoursBetweenFreeLuckySpins = 24.0;
    static constexpr float MinSpinSeconds = 4.0f;
    static constexpr float MaxSpinSeconds = 7.0f;
    static constexpr float SectorDegrees = 60.0f;
    static constexpr const char* SourceTag = "lucky_spin";
    static constexpr const char* AdRewardName = "lucky_spin";
    static constexpr float TimeWarpSmallHours = 4.0f;
    static constexpr float TimeWarpBigHours = 24.0f;
    static constexpr int LootBoxesCount = 4;
    static constexpr int HardCurrencyReward = 20;
    static constexpr float IncomeBoostSeconds = 60.0f;
    static constexpr int SpeedBoostSeconds = 150;
    // Seeds the draws; fixed so scripted sessions repeat.
    static constexpr unsigned DefaultRandomSeed = 20250107u;

    // How the wheel turns for a drawn sector.
    struct SpinPlan
    {
        int sector = 0;
        float durationSeconds = 0.0f;
        int turns = 0;
        // Absolute z angle the wheel ends on.
        float targetAngle = 0.0f;
    };
    struct SpinStart
    {
        LuckySpinRefusal refusal = LuckySpinRefusal::None;
        SpinPlan plan;
        bool Started() const { return refusal == LuckySpinRefusal::None; }
    };

    // The board and the saves may be null (no loot boxes, no save then).
    LuckySpinWheel(PlayerInfoController& player, GridController* board, SaveManager* saves,
                   const Engine::Clock& clock, unsigned randomSeed = DefaultRandomSeed);

    bool IsSpinning() const { return _spinning; }
    bool CanSpinForFree() const;
    bool HasAdAttempts() const;
    // An ad turn may be asked for (a video is then shown before SpinForAd).
    bool CanRequestAdSpin() const { return !_spinning && HasAdAttempts(); }

    // Takes the turn's cost, pays the drawn sector and saves; nothing happens on a refusal.
    SpinStart Spin(LuckySpinKind kind);
    // The wheel has stopped: another turn may start.
    void SpinFinished() { _spinning = false; }

    double SecondsUntilFreeSpin() const;
    double SecondsUntilAdAttempt() const;

    // The sector for a draw r in [0, sum of weights): the first whose running sum exceeds r.
    static int SectorForDraw(int r);
    // Turns are the duration rounded to the nearest whole (halves to the even one).
    static SpinPlan PlanFor(int sector, float durationSeconds);
    static const char* SectorDebugName(int sector);
    // Pays a sector's reward to the player; false (with an error) for an unknown sector.
    bool GiveReward(int sector);
    // Draws a million sectors and logs how often each came up.
    void TestrandomChances();

private:
    SpinPlan Draw();

    PlayerInfoController& _player;
    GridController* _board;
    SaveManager* _saves;
    const Engine::Clock& _clock;
    std::mt19937 _random;
    bool _spinning = false;
};

} // namespace ZembraClicker
