#pragma once
// The end-of-tournament popup as the tournament service sees it: shown with the final place and
// its reward; it asks the service to pay when the player collects.
namespace ZembraClicker
{

class ITournamentRewardWindow
{
public:
    virtual ~ITournamentRewardWindow() = default;
    virtual void OpenWindowWithReward(int rank, int tournamentHardCurrencyReward) = 0;
};

} // namespace ZembraClicker
