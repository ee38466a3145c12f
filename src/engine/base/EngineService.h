#pragma once
// Marks the engine's own systems, the only services a runtime makes by itself on first request
// (Runtime::Service<T>). Game services are built by the game's containers, which choose their
// dependencies and lifetimes; a runtime making them on the side would bypass all of that, so
// the game registers the few it hangs on a runtime by hand (AddService) and finds them with
// GetService.
namespace Engine
{

class EngineService
{
protected:
    EngineService() = default;
    ~EngineService() = default;
};

} // namespace Engine
