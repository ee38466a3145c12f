/*
 * Keeps a list of root objects by unique_ptr and answers lookups over it by path or by name. Roots
 * enter through AdoptRoot and leave through ReleaseRoot, which keep the object's scene link in
 * step with the list and tell the runtime that the structure changed. Find and FindAnywhere skip
 * roots already marked destroyed, while Roots returns them too.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Engine
{

Scene::~Scene()
{
    // Teardown runs game code, which may add roots here or take them away: walk snapshots, and
    // walk again until a pass finds no root left alive.
    for (bool found = true; found;)
    {
        found = false;
        std::vector<Handle<GameObject>> roots;
        for (auto& root : _roots)
            roots.push_back(root->GetHandle());
        for (auto& handle : roots)
        {
            GameObject* root = handle.Get();
            // Game code run by an earlier root may have killed this one, moved it to another scene
            // or begun its teardown. Only a real TearDown call sets found, so the outer loop can
            // end.
            if (!root || root->_scene != this || root->_tearingDown)
                continue;
            root->TearDown();
            found = true;
        }
    }
}

GameObject& Scene::CreateRoot(std::string name)
{
    auto object = std::make_unique<GameObject>(_runtime, std::move(name));
    GameObject& ref = *object;
    AdoptRoot(std::move(object));
    return ref;
}

std::vector<GameObject*> Scene::Roots() const
{
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (const auto& root : _roots)
        out.push_back(root.get());
    return out;
}

GameObject* Scene::Find(std::string_view path) const
{
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : _roots)
    {
        if (root->IsDestroyed() || root->Name() != rootName)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        // Roots may share a name, so a miss below one goes on to the next. For
        // "/Canvas/Panel/Button" rootName is "Canvas" and "Panel/Button" is searched below it.
        if (auto* found = root->FindByPath(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

GameObject* Scene::FindAnywhere(std::string_view name) const
{
    for (const auto& root : _roots)
    {
        if (root->IsDestroyed())
            continue;
        if (root->Name() == name)
            return root.get();
        if (auto* found = root->FindInDescendants(name))
            return found;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index)
{
    object->_scene = this;
    object->_parent = nullptr;
    _runtime.MarkStructureChanged();
    // A negative index or one past the last root appends: with three roots, 1 inserts as the
    // second and 3 goes to the end.
    if (index < 0 || std::size_t(index) >= _roots.size())
        _roots.push_back(std::move(object));
    else
        _roots.insert(_roots.begin() + index, std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& object)
{
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == _roots.end())
        return nullptr;
    // Ownership moves out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> out = std::move(*it);
    _roots.erase(it);
    _runtime.MarkStructureChanged();
    out->_scene = nullptr;
    return out;
}

int Scene::RootIndex(const GameObject& object) const
{
    for (std::size_t i = 0; i < _roots.size(); ++i)
        if (_roots[i].get() == &object)
            return int(i);
    return -1;
}

} // namespace Engine
