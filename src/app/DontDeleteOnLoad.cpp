/*
 * Marks its object at Start as one that scene loads leave alive.
 */
#include "app/DontDeleteOnLoad.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

void DontDeleteOnLoad::Start()
{
    GetRuntime().DontDestroyOnLoad(Object());
}

} // namespace ZembraClicker
