#pragma once
// Scripted sessions name the button of one row of a list as "prefix:N" (shop:LEVEL, quest:ID,
// roomItem:ID). Each such name is the same walk: the list's owner through a weak handle, N read
// by the automation's one bounded parser, then the row's button or nothing; this registers one.
#include "engine/base/Handle.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ZembraClicker
{

class NumberedRowControls
{
public:
    // control(owner, N) is asked only while the owner lives and N is a whole number; it returns
    // the row's button, or nullptr when the list has no such row.
    template <typename Owner>
    static void Register(Engine::Automation& automation, const std::string& prefix,
                         Engine::Handle<Owner> owner, std::function<Engine::Component*(Owner&, int)> control)
    {
        automation.RegisterControl(
            prefix,
            [owner, control = std::move(control)](std::string_view argument) -> Engine::GameObject*
            {
                Owner* list = owner.Get();
                const std::optional<int> number = Engine::Automation::ControlNumber(argument);
                if (!list || !number)
                    return nullptr;
                Engine::Component* found = control(*list, *number);
                return found ? &found->Object() : nullptr;
            });
    }
};

} // namespace ZembraClicker
