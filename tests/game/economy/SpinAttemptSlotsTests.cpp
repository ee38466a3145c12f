// The lucky spin's slots on their own: they live in the document they are bound to, so a used
// attempt is in the save without a copy.
#include "economy/SpinAttemptSlots.h"

#include <gtest/gtest.h>
#include <vector>

using Engine::DateTimeOffset;
using ZembraClicker::SpinAttemptSlots;

namespace
{

// Binds the slots to a plain vector of times and checks how that vector and the available count
// change together. Update counts the slots whose time has come, and Use restarts one of them in
// the bound vector itself. The vector must therefore stay alive while the slots use it.
class SpinAttemptSlotsTest : public ::testing::Test
{
protected:
    SpinAttemptSlotsTest() { clock.SetUtcNow(Now); }

    const DateTimeOffset Now = DateTimeOffset::FromCivil(2025, 3, 10, 12);
    Engine::Clock clock;
    SpinAttemptSlots slots{clock};
    std::vector<int> announced;
    // Declared last, so it is destroyed first, while slots and announced still exist.
    Engine::Subscription watch{slots.OnSpinAttemptsChanged,
                               [this](int value) { announced.push_back(value); }};
};

TEST_F(SpinAttemptSlotsTest, UsingAnAttemptRestartsTheEarliestSlotOfTheBoundDocument)
{
    std::vector<DateTimeOffset> document{Now.AddSeconds(-10), Now.AddSeconds(-20), Now.AddSeconds(60)};
    EXPECT_EQ(slots.Max(), 0) << "no slots before a document is bound";
    slots.Bind(document);
    slots.Update(true);
    ASSERT_EQ(slots.Available(), 2);

    slots.Use();
    EXPECT_EQ(slots.Available(), 1);
    // The slot at -20 is the earliest, so it restarts at eight hours from now and the other two
    // keep their times. The slot at -10 becomes the earliest.
    EXPECT_EQ(document[1], Now.AddSeconds(8 * 3600));
    EXPECT_EQ(document[0], Now.AddSeconds(-10));
    EXPECT_EQ(document[2], Now.AddSeconds(60));
    EXPECT_EQ(slots.EarliestSlotTime(), Now.AddSeconds(-10));
    EXPECT_EQ(announced, (std::vector<int>{2, 1}));

    std::vector<DateTimeOffset> otherDocument;
    slots.SaveTo(otherDocument);
    EXPECT_EQ(otherDocument, document);
}

// The slots lie an hour ahead and Update is not called, so the count comes from SetAvailable
// alone. It is held between 0 and the 3 slots, and setting 3 again is silent.
TEST_F(SpinAttemptSlotsTest, CountIsClampedAndAnnouncedOnlyWhenItChanges)
{
    std::vector<DateTimeOffset> document(3, Now.AddSeconds(3600));
    slots.Bind(document);
    struct Case
    {
        int set;
        int available;
    };
    for (const Case& c : std::vector<Case>{{5, 3}, {3, 3}, {-1, 0}, {2, 2}})
    {
        slots.SetAvailable(c.set);
        EXPECT_EQ(slots.Available(), c.available) << c.set;
    }
    EXPECT_EQ(announced, (std::vector<int>{3, 0, 2}));
}

TEST_F(SpinAttemptSlotsTest, OnlyAForcedUpdateRecountsWhileEveryAttemptIsThere)
{
    std::vector<DateTimeOffset> document(2, Now.AddSeconds(-1));
    slots.Bind(document);
    slots.Update(true);
    ASSERT_EQ(slots.Available(), 2);

    // A slot moved into the future behind the counter's back.
    document[0] = Now.AddSeconds(600);
    // With all attempts there, an unforced update does not look at the times, so the moved slot
    // goes unnoticed until the forced one.
    slots.Update(false);
    EXPECT_EQ(slots.Available(), 2);
    slots.Update(true);
    EXPECT_EQ(slots.Available(), 1);
}

TEST_F(SpinAttemptSlotsTest, WithoutSlotsTheTimerIsTheMinimumAndUseChangesNothing)
{
    slots.Use();
    EXPECT_EQ(slots.Available(), 0);
    EXPECT_EQ(slots.EarliestSlotTime(), DateTimeOffset::MinValue());
    EXPECT_TRUE(announced.empty());
}

} // namespace
