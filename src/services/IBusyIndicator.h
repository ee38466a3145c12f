#pragma once
// Something on screen that tells the player the game is waiting (the spinner popup): the ad
// service shows it while an ad loads, without knowing which window draws it.
namespace ZembraClicker
{

class IBusyIndicator
{
public:
    virtual ~IBusyIndicator() = default;
    // Shows the indicator; it hides itself after secondsMaxShow if nobody stops it.
    virtual void StartSpinner(float secondsMaxShow) = 0;
    virtual void StopSpinner() = 0;
};

} // namespace ZembraClicker
