#pragma once
// The analytics service: custom events, a name with optional parameters (a JSON object).
#include <nlohmann/json.hpp>
#include <string>

namespace Engine
{

class IAnalytics
{
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& name,
                          const nlohmann::json& parameters = nlohmann::json::object()) = 0;
};

} // namespace Engine
