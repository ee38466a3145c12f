#include "hosts/common/PointerDriver.h"

#include "engine/Automation.h"

namespace ZembraHost
{

std::optional<Engine::Vec2> PointerDriver::ScreenPointOf(const std::string& control, std::string& error) const
{
    Engine::GameObject* object = _runtime.Service<Engine::Automation>().ResolveControl(control);
    if (!object)
        object = _runtime.Find(control);
    if (!object && _runtime.ActiveScene())
        object = _runtime.ActiveScene()->FindAnywhere(control);
    if (!object)
    {
        error = "no control named \"" + control + "\"";
        return std::nullopt;
    }
    error = "input routing is not available in this build";
    return std::nullopt;
}

bool PointerDriver::Tap(const std::string& target, std::string& error)
{
    return ScreenPointOf(target, error).has_value();
}

bool PointerDriver::Drag(const std::string& from, const std::string& to, std::string& error)
{
    return ScreenPointOf(from, error).has_value() && ScreenPointOf(to, error).has_value();
}

} // namespace ZembraHost
