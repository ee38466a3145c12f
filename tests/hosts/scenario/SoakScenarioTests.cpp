// Days of play in one run of the game: a bot plays tests/scenarios/soak/bot-day.jsonl day after day
// (two days in the test suite, seven with `make soak`, ZEMBRA_SOAK_DAYS for another count). Once
// the first day has warmed the caches, the live objects, the memory and the errors logged must
// stop growing: a leak shows as a count that climbs day by day.
#include "SimSession.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace
{

int SoakDays()
{
    const char* value = std::getenv("ZEMBRA_SOAK_DAYS");
    const int days = value ? std::atoi(value) : 2;
    return days >= 2 ? days : 2;
}

std::string ReadBotDay()
{
    std::ifstream stream(std::filesystem::path(ZEMBRA_SCENARIO_DIR) / "soak" / "bot-day.jsonl");
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(Soak, DaysOfPlayLeaveNothingGrowing)
{
    const int days = SoakDays();
    const std::string day = ReadBotDay();
    ASSERT_NE(day.find("\"vitals\""), std::string::npos);
    std::string script;
    for (int i = 0; i < days; ++i)
        script += day;

    SimTest::SimSession session("soak");
    std::vector<nlohmann::json> lines = session.Run(script);
    ASSERT_EQ(session.exitCode, 0) << session.errors;
    std::vector<nlohmann::json> vitals;
    for (const auto& line : lines)
        if (line.contains("vitals"))
            vitals.push_back(line["vitals"]);
    ASSERT_EQ(vitals.size(), static_cast<std::size_t>(days));

    const nlohmann::json& settled = vitals[1];
    ASSERT_GT(settled["objects"].get<long long>(), 0);
    for (int i = 2; i < days; ++i)
    {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        const nlohmann::json& later = vitals[static_cast<std::size_t>(i)];
        // A window left open or a box mid-flight moves the count a little; a leak moves it every day.
        EXPECT_LE(later["objects"].get<long long>(), settled["objects"].get<long long>() * 102 / 100 + 20);
        EXPECT_EQ(later["errors"], settled["errors"]) << "no new errors after the second day";
        if (settled["rssKb"].get<long long>() > 0)
        {
            EXPECT_LE(later["rssKb"].get<long long>(), settled["rssKb"].get<long long>() * 110 / 100);
        }
    }
    EXPECT_EQ(vitals[1]["errors"], vitals[0]["errors"]) << "a day of play logs no error";
}

} // namespace
