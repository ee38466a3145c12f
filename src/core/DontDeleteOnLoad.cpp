/*
 * Marks its game object to survive scene loads once the component starts.
 */
#include "core/DontDeleteOnLoad.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace ZembraClicker
{

void DontDeleteOnLoad::Start()
{
    GetRuntime().DontDestroyOnLoad(Object());
}

} // namespace ZembraClicker
