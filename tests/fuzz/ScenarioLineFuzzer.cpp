// Scenario scripts as a tester types them: any text is parsed line by line and every operation
// the parser accepts must pass its check again on its own.
#include "hosts/common/ScenarioScript.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ZembraHost::ScenarioError> errors;
    ZembraHost::ScenarioScript script = ZembraHost::ScenarioScript::ParseText(text, errors);
    if (!errors.empty())
        return 0;
    // An operation the parser let through must pass its check again: nothing half-validated runs.
    for (const ZembraHost::ScenarioOp& op : script.Ops())
        if (ZembraHost::ScenarioScript::Validate(op.args))
            std::abort();
    return 0;
}
