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
    // Escape or Back with this window on top: it closes as its close button would. A window
    // that must not be closed yet returns false and stays open.
    virtual bool CloseOnBack()
    {
        CloseWindow();
        return true;
    }
};

} // namespace ZembraClicker
