#pragma once
// A warning banner that keeps every warning it was asked to show, in order.
#include "economy/IWarningBanner.h"

#include <vector>

namespace ZembraClicker::Testing
{

class RecordingBanner final : public IWarningBanner
{
public:
    std::vector<WarningMessages> Shown;
    void ShowWarningMessage(WarningMessages message) override { Shown.push_back(message); }
};

} // namespace ZembraClicker::Testing
