#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "prototypes/actors/Deprecated001.hpp"
#include "prototypes/actors/IActor.hpp"

namespace orvalin::prototypes {

/// Owns the actors of one class. Destruction is deferred, so an actor may ask for it in the middle of a pass.
template <std::derived_from<IActor> T>
class ActorManager {
public:
    ActorManager() {
        ObjectByUID.reserve(kInitialCapacity);
        AllObject.reserve(kInitialCapacity);
        _doomed.reserve(kInitialCapacity);
    }

    std::unordered_map<std::int64_t, T*> ObjectByUID;
    /// In the order of their creation.
    std::vector<std::unique_ptr<T>> AllObject;

    /// Drops every actor. The world must outlive the manager's use.
    void Init(Deprecated001& world) {
        ObjectByUID.clear();
        AllObject.clear();
        _doomed.clear();
        _world = &world;
    }

    T& CreateObjectInstance(std::int64_t& uid) {
        uid = _world->TheUIDGenerator->GetUID();
        T& actor = *AllObject.emplace_back(std::make_unique<T>());
        actor.UID = uid;
        ObjectByUID.emplace(uid, &actor);
        return actor;
    }

    /// Takes effect, once, at the next `FlushDestroys`.
    void Destroy(const T& actor) { _doomed.push_back(actor.UID); }

    void FlushDestroys() {
        for (std::size_t i = 0; i < _doomed.size(); ++i) {  // By index: one may doom another.
            const auto found = ObjectByUID.find(_doomed[i]);
            if (found == ObjectByUID.end()) continue;
            T* actor = found->second;
            actor->OnDestroy();
            ObjectByUID.erase(_doomed[i]);
            std::erase_if(AllObject, [actor](const auto& owned) { return owned.get() == actor; });
        }
        _doomed.clear();
    }

    /// Actors that the action creates take part from the next pass on.
    void IterateAction(const std::function<void(T&)>& action) {
        if (!action) return;
        for (std::size_t i = 0, count = AllObject.size(); i < count; ++i) action(*AllObject[i]);
    }

    void Update(float delta) {
        IterateAction([delta](T& actor) {
            if (!actor.IsDestroying) actor.Update(delta);
        });
    }

private:
    static constexpr std::size_t kInitialCapacity = 200;

    std::vector<std::int64_t> _doomed;
    Deprecated001* _world = nullptr;
};

}  // namespace orvalin::prototypes
