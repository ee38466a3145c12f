/*
 * Checks that the memo in front of a text measurer gives the same answers as the measurer while
 * asking it as rarely as possible. A counting measurer is wrapped in the memo, and its counter,
 * kept by the test, shows which calls got through. The first test covers what makes two questions
 * the same, the second what is forgotten once the memo is full.
 */
#include "hosts/common/MemoizedTextMeasurer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Engine::FontWeight;
using ZembraHost::MemoizedTextMeasurer;

namespace
{
// Answers from the question's parts, so a mixed-up answer shows, and counts what it was asked.
class CountingMeasurer final : public Engine::ITextMeasurer
{
public:
    explicit CountingMeasurer(int& asked) : _asked(asked) {}
    Engine::Vec2 Measure(const std::string& text, FontWeight weight, float pixelSize,
                         float maxWidth) const override
    {
        // Measure is const, yet this compiles because the counter is a reference to an int outside
        // the object.
        ++_asked;
        return {float(text.size()) * pixelSize + float(weight), maxWidth + pixelSize};
    }

private:
    // Owned by the test, which can still read it after handing the measurer over to the memo. It
    // must outlive the measurer.
    int& _asked;
};

struct Question
{
    std::string text;
    FontWeight weight;
    float pixelSize;
    float maxWidth;
};
} // namespace

TEST(MemoizedTextMeasurer, AsksOnceForTheSameQuestionAndApartForEveryPartThatDiffers)
{
    int asked = 0;
    MemoizedTextMeasurer memo(std::make_unique<CountingMeasurer>(asked));
    int reference = 0;
    // Counts into its own variable, so the comparison calls do not disturb the count under test.
    CountingMeasurer direct(reference);
    // Each question after the first differs from it in at least one part, so a key that left out a
    // part would return a wrong answer.
    const std::vector<Question> questions{
        {"Shop", FontWeight::Bold, 28.0f, 0.0f},    {"Shop!", FontWeight::Bold, 28.0f, 0.0f},
        {"Shop", FontWeight::Regular, 28.0f, 0.0f}, {"Shop", FontWeight::Bold, 27.0f, 0.0f},
        {"Shop", FontWeight::Bold, 28.0f, 120.0f},  {"", FontWeight::Medium, 12.5f, 0.0f}};
    // The first pass fills the memo and the other two must be answered from it: 18 calls, 6
    // measurements.
    for (int pass = 0; pass < 3; ++pass)
        for (const Question& q : questions)
        {
            SCOPED_TRACE(q.text + " at " + std::to_string(q.pixelSize) + " pass " + std::to_string(pass));
            Engine::Vec2 got = memo.Measure(q.text, q.weight, q.pixelSize, q.maxWidth);
            Engine::Vec2 want = direct.Measure(q.text, q.weight, q.pixelSize, q.maxWidth);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
        }
    EXPECT_EQ(asked, int(questions.size())) << "each distinct question is measured once";
}

TEST(MemoizedTextMeasurer, StaysBoundedAndKeepsWhatIsStillAskedFor)
{
    int asked = 0;
    // With a limit of 2, up to 4 answers may be held at once, twice the limit.
    MemoizedTextMeasurer memo(std::make_unique<CountingMeasurer>(asked), 2);
    memo.Measure("title", FontWeight::Bold, 30.0f, 0.0f);
    // A stream of amounts that are never asked again, with the title asked in between.
    for (int amount = 0; amount < 50; ++amount)
    {
        memo.Measure(std::to_string(amount), FontWeight::Regular, 20.0f, 0.0f);
        memo.Measure("title", FontWeight::Bold, 30.0f, 0.0f);
        EXPECT_LE(memo.Remembered(), 4u);
    }
    // 1 for the title and 50 for the amounts. Asking for the title after every amount is what
    // keeps it remembered.
    EXPECT_EQ(asked, 51) << "the title measured once, every amount once";
    // An amount not asked for two generations is forgotten and measured again.
    memo.Measure("0", FontWeight::Regular, 20.0f, 0.0f);
    EXPECT_EQ(asked, 52);
}
