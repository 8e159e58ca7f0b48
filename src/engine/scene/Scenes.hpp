#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {

/// The scene tree: below its root one object for each loaded scene, and one for what is kept across scenes.
class Scenes {
public:
    static Scenes& Instance();

    Scenes();

    /// Adds a scene to the build, and returns its index.
    int Register(std::string name, Template build);

    /// Builds the scene beside those that are loaded. The first one loaded becomes the active scene.
    void Load(int index);
    /// Loads it at the start of the next frame. One that can't be built there throws FatalError: whatever waits for it
    /// would wait for good.
    void LoadAdditiveAsync(int index);
    bool IsLoaded(int index) const { return static_cast<bool>(_scenes.at(index).Root); }
    /// Destroys its objects at the end of the frame.
    void Unload(int index) { _scenes.at(index).Root->Destroy(); }

    /// The active scene receives new top-level objects; without one they are kept across scenes.
    void SetActive(int index) { _active = _scenes.at(index).Root; }
    SceneObject& Active() const { return _active ? *_active : *_persistent; }

    SceneObject& Persistent() const { return *_persistent; }
    SceneObject& Root() const { return *_root; }

private:
    friend class Runtime;
    friend class SceneObject;

    struct Scene {
        std::string Name;
        Template Build;
        Handle<SceneObject> Root;
    };

    void FinishLoads();
    void FinishDestruction();

    /// Frees every object without running any step.
    void TearDown();

    std::unique_ptr<SceneObject> _root;
    Handle<SceneObject> _persistent;
    Handle<SceneObject> _active;
    std::vector<Scene> _scenes;
    std::vector<int> _loading;
    std::vector<Handle<Component>> _switching;
    std::vector<Handle<SceneObject>> _doomed;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
};

/// The one component of type `T`, made on first use on an object of that name that is kept across scenes.
/// It is registered before it is created, so its creation may already ask for it.
template <class T>
T& SceneSingleton(std::string_view name) {
    if (!Registered<T>()) {
        const auto build = [](SceneObject& object) { Registered<T>() = object.Add<T>(); };
        Scenes::Instance().Persistent().Instantiate(build, std::string(name));
    }
    return *Registered<T>();
}

}  // namespace orvalin
