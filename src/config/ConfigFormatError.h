#pragma once
// Thrown while reading a configuration record whose JSON does not fit the schema. The message
// names the member by its path ("GameItems[3].Speed") so a content author can find it. It never
// leaves ConfigsManager, which turns it into a logged error.
#include <stdexcept>
#include <string>

namespace ZembraClicker
{

class ConfigFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace ZembraClicker
