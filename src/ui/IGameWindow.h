#pragma once
// A popup window of the main screen. It is open while its object is active; opening and
// closing report to the main screen's registry, which greys the scene while any is open.
#include <string_view>

namespace ZembraClicker
{

class IGameWindow
{
public:
    virtual ~IGameWindow() = default;
    virtual void OpenWindow() = 0;
    virtual void CloseWindow() = 0;
    // The window's type name, as logs and the scenario state line show it.
    virtual std::string_view WindowTypeName() const = 0;
};

} // namespace ZembraClicker
