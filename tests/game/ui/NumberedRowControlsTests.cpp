// "prefix:N" names reach a row's button only through a living list and a whole number; every
// other argument, a missing row or a list that has gone names nothing.
#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"
#include "ui/NumberedRowControls.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace ZembraClicker::Testing
{
namespace
{

class Marker final : public Engine::Component
{
};

// A list whose rows 0 and 7 have a button; it remembers every number it was asked for.
class RowList final : public Engine::Component
{
public:
    std::map<int, Marker*> Rows;
    std::vector<int> Asked;
};

TEST(NumberedRowControls, OnlyAWholeNumberOfAnExistingRowOfALivingListNamesItsButton)
{
    Engine::Runtime runtime;
    Engine::Automation automation(runtime);
    RowList* list = nullptr;
    Marker* first = nullptr;
    Marker* seventh = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        list = &runtime.CreateObject("List").AddComponent<RowList>();
        first = &list->Object().CreateChild("Row0").AddComponent<Marker>();
        seventh = &list->Object().CreateChild("Row7").AddComponent<Marker>();
    }
    list->Rows = {{0, first}, {7, seventh}};
    NumberedRowControls::Register<RowList>(automation, "row", list->GetHandle<RowList>(),
                                           [](RowList& rows, int n) -> Engine::Component*
                                           {
                                               rows.Asked.push_back(n);
                                               auto it = rows.Rows.find(n);
                                               return it == rows.Rows.end() ? nullptr : it->second;
                                           });
    struct Case
    {
        const char* name;
        Engine::GameObject* expected;
        bool asksTheList;
    };
    const std::vector<Case> cases = {
        {"row:7", &seventh->Object(), true},
        {"row:0", &first->Object(), true},
        {"row:3", nullptr, true},
        {"row:", nullptr, false},
        {"row", nullptr, false},
        {"row:x", nullptr, false},
        {"row:7x", nullptr, false},
        {"row:-7", nullptr, false},
        {"row:99999999999", nullptr, false},
        {"other:7", nullptr, false},
    };
    for (const Case& c : cases)
    {
        list->Asked.clear();
        EXPECT_EQ(automation.ResolveControl(c.name), c.expected) << c.name;
        EXPECT_EQ(list->Asked.size(), c.asksTheList ? 1u : 0u) << c.name;
    }

    runtime.DestroyImmediate(list->Object());
    EXPECT_EQ(automation.ResolveControl("row:7"), nullptr) << "a list that has gone names nothing";
}

} // namespace
} // namespace ZembraClicker::Testing
