#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace Engine
{

Runtime& Component::GetRuntime() const
{
    return _object->GetRuntime();
}

const std::string& Component::Name() const
{
    return _object->Name();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && !IsDestroyed() && _object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (enabled)
        GetRuntime().NoteEnabled(*this);
    // The layout walk runs only the enabled controllers.
    if (_layoutController)
        GetRuntime().MarkLayoutChanged();
    if (!_awoken || !_object->ActiveInHierarchy())
        return;
    if (enabled && !_enableSent)
    {
        _enableSent = true;
        OnEnable();
    }
    else if (!enabled && _enableSent)
    {
        _enableSent = false;
        OnDisable();
    }
}

void Component::TearDown()
{
    // A hook that destroys its own object comes back here; its hooks have run once already.
    if (IsDestroyed() || _tearingDown)
        return;
    _tearingDown = true;
    if (_enableSent)
    {
        _enableSent = false;
        OnDisable();
    }
    if (_awoken)
        OnDestroy();
    _life.Expire();
    if (_kind != ComponentKind::Other)
        _object->RefreshFirstOfKind(_kind);
    GetRuntime().MarkStructureChanged();
}

} // namespace Engine
