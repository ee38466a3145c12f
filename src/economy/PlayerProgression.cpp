#include "economy/PlayerProgression.h"

#include "config/ConfigsManager.h"
#include "economy/IGameItemsBoard.h"
#include "economy/PowerOfTwoSum.h"
#include "foundation/SaturatingAdd.h"

#include <algorithm>
#include <cstdint>

namespace ZembraClicker
{

namespace
{

// The progress is exact to this many steps, so a board one item short of the next level never
// shows as full.
constexpr std::uint32_t ProgressSteps = 10000;
// A bar that shows nothing at all reads as broken.
constexpr float MinShownProgress = 0.01f;

} // namespace

PlayerProgression::PlayerProgression(const ConfigsManager& configs, const EconomyFeedback& feedback)
    : _configs(configs), _feedback(feedback), _items(configs)
{
}

void PlayerProgression::SetPlayerExperience(int value)
{
    _playerExperience = value;
    UpdateExperienceAndLevel();
}

void PlayerProgression::AddExperience(int exp)
{
    _playerExperience = SaturatingAdd(_playerExperience, exp);
    UpdateExperienceAndLevel();
}

float PlayerProgression::ExperienceProgress() const
{
    return static_cast<float>(_playerExperience) /
           static_cast<float>(_configs.GetPlayerExpRequiredForLevelUp(_playerLevel));
}

void PlayerProgression::UpdateExperienceAndLevel()
{
    _playerExperience = std::clamp(_playerExperience, 0, _configs.GetMaxPlayerExperience());
    if (_playerLevel >= _configs.GetPlayerMaxLevel())
        return;

    const int required = _configs.GetPlayerExpRequiredForLevelUp(_playerLevel);
    if (_playerExperience >= required)
    {
        _playerExperience -= required;
        ++_playerLevel;
        if (_loaded)
            AnnounceLevelUp();
        else
            _levelUpHeldBackWhileLoading = true;
    }
    OnExperienceChanged.Raise();
}

void PlayerProgression::AnnounceLevelUp()
{
    _feedback.PlaySound(SoundId::LevelUp);
    OnLevelUp.Raise(_playerLevel);
}

void PlayerProgression::UpdateMaxGameItemLevelReached(int level)
{
    if (_maxGameItemLevelReached >= level)
        return;
    _maxGameItemLevelReached = level;
    _feedback.PlaySound(SoundId::NewGameItemMaxLevelReached);
    OnMaxGameItemLevelReachedChanged.Raise(level);
    _feedback.OpenNewMaxLevelWindow(level);
}

float PlayerProgression::ProgressTowardsNextGameItemLevel(const IGameItemsBoard* board) const
{
    const int maxLevel = _maxGameItemLevelReached;
    if (maxLevel >= MaxGameItemLevelInThisEnvironment())
        return 1.0f;

    // Two items of a level make one of the next, so an item of level L is worth 2^(L−1) items of
    // level 1 and the next level needs 2^maxLevel of them.
    PowerOfTwoSum sum;
    if (board != nullptr)
        board->ForEachParkedGameItem(
            [&sum](int level, const BigInt&)
            {
                if (level >= 1)
                    sum.AddPowerOfTwo(level - 1);
            });
    sum.Multiply(ProgressSteps);
    const std::optional<std::uint32_t> ratio = sum.ShiftedBelow(std::max(maxLevel, 0), ProgressSteps);
    if (!ratio)
        return 1.0f;
    const float progress = static_cast<float>(*ratio) / static_cast<float>(ProgressSteps);
    return std::max(progress, MinShownProgress);
}

bool PlayerProgression::ClaimLevelRewards(int level)
{
    if (level <= _levelRewardsPaidUpTo || level > _playerLevel)
        return false;
    _levelRewardsPaidUpTo = level;
    return true;
}

void PlayerProgression::Restore(int level, int experience, int maxGameItemLevelReached,
                                int levelRewardsPaidUpTo)
{
    _playerLevel = level;
    _levelRewardsPaidUpTo =
        levelRewardsPaidUpTo < 1 || levelRewardsPaidUpTo > level ? level : levelRewardsPaidUpTo;
    _firstOwedLevel = _levelRewardsPaidUpTo + 1;
    // Levels past the configured ones have no rewards; a crafted level of millions owes nothing.
    _lastOwedLevel = std::min(level, _configs.GetPlayerMaxLevel());
    _playerExperience = experience;
    UpdateExperienceAndLevel();
    _maxGameItemLevelReached = maxGameItemLevelReached;
}

void PlayerProgression::Update()
{
    // Taken out before announcing: a listener may pay at once and save.
    const int first = _firstOwedLevel;
    const int last = _lastOwedLevel;
    _firstOwedLevel = 1;
    _lastOwedLevel = 0;
    for (int level = first; level <= last; ++level)
        OnLevelRewardsOwed.Raise(level);
    if (!_levelUpHeldBackWhileLoading)
        return;
    _levelUpHeldBackWhileLoading = false;
    AnnounceLevelUp();
}

} // namespace ZembraClicker
