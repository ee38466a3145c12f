#pragma once
// The main screen's warning banner, as the economy uses it: a refused purchase tells the player why.
#include "economy/WarningMessages.h"

namespace ZembraClicker
{

class IWarningBanner
{
public:
    virtual ~IWarningBanner() = default;
    virtual void ShowWarningMessage(WarningMessages message) = 0;
};

} // namespace ZembraClicker
