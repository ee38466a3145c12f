#pragma once
// Experience, the player level it earns, and the highest item level reached by merging. One
// level-up per experience change: what is left over counts toward the next one. A level reached
// while the save is being loaded is held back and announced on the first update after loading,
// because the level-up window, which pays the level's rewards, listens only from then on.
// The highest level whose rewards were paid is kept beside the level: a level gained while its
// window waited behind another popup, and then lost to a quit, a kill or a world switch, is owed,
// and announced again on the first update after the next load.
#include "economy/EconomyFeedback.h"
#include "economy/GameItemConfigs.h"
#include "engine/base/Event.h"

namespace ZembraClicker
{

class ConfigsManager;
class IGameItemsBoard;

class PlayerProgression
{
public:
    PlayerProgression(const ConfigsManager& configs, const EconomyFeedback& feedback);

    Engine::Event<> OnExperienceChanged;
    Engine::Event<int> OnLevelUp;
    // A level gained in an earlier run whose rewards were never paid, lowest first.
    Engine::Event<int> OnLevelRewardsOwed;
    Engine::Event<int> OnMaxGameItemLevelReachedChanged;

    int PlayerLevel() const { return _playerLevel; }
    int PlayerExperience() const { return _playerExperience; }
    void SetPlayerExperience(int value);
    void AddExperience(int exp);
    // Experience toward the next level, 0..1.
    float ExperienceProgress() const;

    int MaxGameItemLevelReached() const { return _maxGameItemLevelReached; }
    // A higher level opens the new-top-level window; a lower or equal one changes nothing.
    void UpdateMaxGameItemLevelReached(int level);
    int MaxGameItemLevelInThisEnvironment() const { return _items.LevelCount(); }
    // How far the board is toward an item above the highest level, in 0.01..1.0 (1 at the world's
    // last level). The board may be absent: then nothing stands on it.
    float ProgressTowardsNextGameItemLevel(const IGameItemsBoard* board) const;

    int LevelRewardsPaidUpTo() const { return _levelRewardsPaidUpTo; }
    // Marks a level's rewards paid; false when they were already, or the level is not reached.
    bool ClaimLevelRewards(int level);

    // The saved values, quietly: a level-up they imply is held back. levelRewardsPaidUpTo below 1
    // (a document written before it was kept) means every saved level was paid; above the level
    // it is cut to the level.
    void Restore(int level, int experience, int maxGameItemLevelReached, int levelRewardsPaidUpTo);
    // From now on level-ups are announced as they happen.
    void FinishLoading() { _loaded = true; }
    // Announces the owed levels, then a level-up held back while loading.
    void Update();

private:
    void UpdateExperienceAndLevel();
    void AnnounceLevelUp();

    const ConfigsManager& _configs;
    const EconomyFeedback& _feedback;
    GameItemConfigs _items;
    int _playerLevel = 1;
    int _playerExperience = 0;
    int _maxGameItemLevelReached = 0;
    bool _loaded = false;
    bool _levelUpHeldBackWhileLoading = false;
    int _levelRewardsPaidUpTo = 1;
    // The saved levels whose rewards are owed, announced once: [first, last], empty when first > last.
    int _firstOwedLevel = 1;
    int _lastOwedLevel = 0;
};

} // namespace ZembraClicker
