/*
 * Turns an exception that leaves a routine's body into an error log line, so it does not travel on
 * to the code that resumed it.
 */
#include "engine/motion/Routine.h"

#include "engine/base/Log.h"

#include <exception>

namespace Engine
{

void Routine::promise_type::unhandled_exception()
{
    try
    {
        std::rethrow_exception(std::current_exception());
    }
    catch (const std::exception& e)
    {
        Log::Error("Exception in routine: {0}", e.what());
    }
    catch (...)
    {
        Log::Error("Exception in routine: unknown exception");
    }
}

} // namespace Engine
