#pragma once
// What a quest counts and the target: CriteriaValue is the count, AdditionalCriteriaValue a
// qualifier such as an item level (also the chain key of achievements).
#include "foundation/JsonEnumMember.h"
#include "foundation/LogicCriteriaType.h"

namespace ZembraClicker
{

struct LogicCriteria
{
    LogicCriteriaType CriteriaType = LogicCriteriaType::None;
    int CriteriaValue = 0;
    int AdditionalCriteriaValue = 0;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("CriteriaType", EnumMember(self.CriteriaType, &ParseLogicCriteriaType, &LogicCriteriaTypeName));
        field("CriteriaValue", self.CriteriaValue);
        field("AdditionalCriteriaValue", self.AdditionalCriteriaValue);
    }

    friend bool operator==(const LogicCriteria&, const LogicCriteria&) = default;
};

} // namespace ZembraClicker
