// Services are found by a per-type number instead of a map search; each runtime still holds its
// own, a replaced one is the one found, and teardown goes in reverse order of registration.
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct FirstRegistered
{
    explicit FirstRegistered(int given) : value(given) {}
    int value;
};

// Notes, while it goes, which of the other services its runtime still answers for.
struct SecondRegistered
{
    SecondRegistered(Engine::Runtime& owner, std::vector<std::string>& journal)
        : runtime(owner), notes(journal)
    {
    }
    ~SecondRegistered()
    {
        notes.push_back(std::string("first:") + (runtime.GetService<FirstRegistered>() ? "present" : "gone"));
        notes.push_back(std::string("self:") + (runtime.GetService<SecondRegistered>() ? "present" : "gone"));
    }
    Engine::Runtime& runtime;
    std::vector<std::string>& notes;
};

} // namespace

TEST(ServiceLookup, EachRuntimeAnswersForItsOwnServices)
{
    Engine::Runtime one;
    Engine::Runtime two;
    auto& ofOne = one.AddService(std::make_unique<FirstRegistered>(1));
    EXPECT_EQ(one.GetService<FirstRegistered>(), &ofOne);
    EXPECT_EQ(two.GetService<FirstRegistered>(), nullptr);
    auto& ofTwo = two.AddService(std::make_unique<FirstRegistered>(2));
    EXPECT_EQ(two.GetService<FirstRegistered>()->value, 2);
    EXPECT_EQ(one.GetService<FirstRegistered>()->value, 1);
    EXPECT_NE(&ofOne, &ofTwo);

    auto& replacement = one.AddService(std::make_unique<FirstRegistered>(3));
    EXPECT_EQ(one.GetService<FirstRegistered>(), &replacement);
    EXPECT_EQ(one.GetService<FirstRegistered>()->value, 3);
}

TEST(ServiceLookup, TeardownGoesInReverseOrderOfRegistration)
{
    std::vector<std::string> notes;
    {
        Engine::Runtime runtime;
        runtime.AddService(std::make_unique<FirstRegistered>(1));
        runtime.AddService(std::make_unique<SecondRegistered>(runtime, notes));
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"first:present", "self:gone"}));
}
