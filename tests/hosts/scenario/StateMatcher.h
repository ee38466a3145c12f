#pragma once
// Checks a state line (or a save document) against the part of it a scenario cares about: members
// not named are not looked at, named ones must be equal, and a few "$" matchers cover what a run
// cannot fix exactly (money that grows, a save time to the second).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace SimTest
{

// Expected objects match partially (keys starting with "/" are JSON pointers into the actual
// value); arrays and scalars match exactly; {"$absent":true}, {"$atLeast":X}, {"$startsWith":S},
// {"$count":N}, {"$between":[A,B]} and {"$taken":N} test a member without fixing it, and
// {"$same":true} and {"$more":true} compare it with the same member of `previous` (the state line
// before). Returns one message per mismatch.
std::vector<std::string> MatchPartially(const nlohmann::json& expected, const nlohmann::json* actual,
                                        const std::string& where = "",
                                        const nlohmann::json* previous = nullptr);

} // namespace SimTest
