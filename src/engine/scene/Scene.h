#pragma once
// A scene owns its root objects. Scenes are built by registered builder functions and replaced
// as a whole by Runtime::LoadScene; objects moved to the persistent scene survive loads.
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Runtime;

class Scene
{
public:
    Scene(Runtime& runtime, int index, std::string name)
        : _runtime(runtime), _index(index), _name(std::move(name))
    {
    }
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int Index() const { return _index; }
    const std::string& Name() const { return _name; }
    Runtime& GetRuntime() const { return _runtime; }

    GameObject& CreateRoot(std::string name);
    std::vector<GameObject*> Roots() const;
    std::size_t RootCount() const { return _roots.size(); }
    // A root by name, or a path from a root: "Canvas/Panel/Button" (a leading "/" is allowed).
    GameObject* Find(std::string_view path) const;
    // The first object of that name anywhere in the scene, depth-first.
    GameObject* FindAnywhere(std::string_view name) const;

private:
    friend class Runtime;
    friend class GameObject;

    void AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);
    int RootIndex(const GameObject& object) const;

    Runtime& _runtime;
    int _index;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine
