#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"

namespace orvalin {

/// Owns the singletons of one runtime, one a type, and destroys them in the reverse order of their making.
class SingletonStore {
public:
    /// That of this thread's runtime.
    static SingletonStore& Current();

    SingletonStore() = default;
    ~SingletonStore() { Clear(); }
    SingletonStore(const SingletonStore&) = delete;
    SingletonStore& operator=(const SingletonStore&) = delete;

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot].get()) : nullptr;
    }

    template <class T>
    T& Adopt(std::unique_ptr<T> instance) {
        T& adopted = *instance;
        Store(SlotOf<T>(),
              Owner(instance.release(), [](void* owned) { std::default_delete<T>()(static_cast<T*>(owned)); }));
        return adopted;
    }

    template <class T>
    void Drop() {
        Drop(SlotOf<T>());
    }

    void Clear();

private:
    using Owner = std::unique_ptr<void, void (*)(void*)>;

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    static std::size_t NextSlot();
    void Store(std::size_t slot, Owner instance);
    void Drop(std::size_t slot);

    std::vector<Owner> _slots;
    std::vector<std::size_t> _order;
};

/// The runtime's one `T`, or null while there is none.
template <class T>
T* FindSingleton() {
    return SingletonStore::Current().Find<T>();
}

/// The runtime's one `T`, made on first use. Its constructor must not ask for it.
template <class T>
T& Singleton() {
    T* existing = FindSingleton<T>();
    return existing ? *existing : SingletonStore::Current().Adopt(std::make_unique<T>());
}

/// Where the one component of type `T` registers itself; absent before that and once it is destroyed.
template <class T>
Handle<T>& Registered() {
    return Singleton<Handle<T>>();
}

}  // namespace orvalin
