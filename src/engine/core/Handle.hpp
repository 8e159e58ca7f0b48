#pragma once

#include <cstdint>
#include <type_traits>

namespace orvalin {

/// Base of everything that a `Handle` can refer to. It borrows a slot whose generation moves on when it is retired.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked() { Retire(); }

    /// From now on every handle to this reads as absent, though the memory may live a little longer.
    void Retire();
    bool IsRetired() const { return _slot == nullptr; }
    /// Lets a retired object be used again as a new one, which no earlier handle reaches.
    void Renew();

private:
    template <class>
    friend class Handle;

    std::uint32_t* _slot;
};

[[noreturn]] void ThrowAbsentHandle();

/// A checked reference that reads as absent once its target is destroyed. Using an absent one throws.
/// `T` may be incomplete wherever a handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : _target(target) {
        if (target) _slot = static_cast<const Tracked*>(target)->_slot;
        if (_slot) _generation = *_slot;
    }

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    /// The target, or null. Not to be kept beyond the present frame.
    T* Get() const { return _slot && *_slot == _generation ? _target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowAbsentHandle();
        return *target;
    }

    /// Absent handles are all equal.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* target) const { return Get() == target; }

private:
    T* _target = nullptr;
    const std::uint32_t* _slot = nullptr;
    std::uint32_t _generation = 0;
};

}  // namespace orvalin
