#pragma once
// The length of a simulated day, shared by the run, the recorder and the report.
namespace BalanceSim
{
inline constexpr double SecondsPerDay = 86400.0;
} // namespace BalanceSim
