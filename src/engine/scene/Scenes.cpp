/*
 * Keeps the objects of all scenes under one root and carries out the loads and destructions that
 * were put off. A load asked for in advance waits as an index until FinishLoads builds it. That
 * index is the scene's place in the order of registration.
 */
#include "engine/scene/Scenes.hpp"

#include <fmt/core.h>

#include "engine/core/Log.hpp"

namespace orvalin {

Scenes& Scenes::Instance() {
    return Singleton<Scenes>();
}

Scenes::Scenes() : _root(new SceneObject("", nullptr)), _persistent(_root->AddChild("Persistent")) {}

int Scenes::Register(std::string name, Template build) {
    _scenes.push_back({std::move(name), std::move(build), {}});
    return static_cast<int>(_scenes.size()) - 1;
}

void Scenes::Load(int index) {
    const auto build = [&](SceneObject& root) {
        // Recorded before the build runs, so code in the template already finds the scene loaded
        // and, if none was active, active.
        _scenes.at(index).Root = root;
        if (!_active) _active = root;
        _scenes.at(index).Build(root);
    };
    _root->Instantiate(build, _scenes.at(index).Name);
}

void Scenes::LoadAdditiveAsync(int index) {
    _loading.push_back(index);
}

void Scenes::FinishLoads() {
    // The list is emptied first, so a load requested during a build waits for the next call.
    for (const int index : std::exchange(_loading, {})) {
        try {
            Load(index);
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& failure) {
            throw FatalError(
                fmt::format("The scene {} could not be built: {}", _scenes.at(index).Name, failure.what()));
        }
    }
}

void Scenes::FinishDestruction() {
    for (std::size_t i = 0; i < _doomed.size(); ++i) {  // By index: destroying may doom more.
        if (SceneObject* object = _doomed[i].Get()) object->DestroyNow();
    }
    _doomed.clear();
    _graveyard.clear();
}

void Scenes::TearDown() {
    _root->RetireTree();
    _graveyard.clear();
    _root->_children.clear();
}

}  // namespace orvalin
