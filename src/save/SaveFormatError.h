#pragma once
// Thrown while reading a save document whose JSON does not fit its records. The message names the
// member by its whole path ("GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[0].Money"), so
// the log says what made the file unreadable. JsonSerializerPlix turns it into a failed read.
#include <stdexcept>

namespace ZembraClicker
{

class SaveFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace ZembraClicker
