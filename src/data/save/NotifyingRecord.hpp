#pragma once

#include <functional>
#include <utility>

namespace orvalin::data {

/// A part of the user save whose setters report that the save has changed.
class NotifyingRecord {
public:
    std::function<void()> PropertyChanged;

protected:
    template <class T>
    void Set(T& field, T value) {
        field = std::move(value);
        if (PropertyChanged) PropertyChanged();
    }
};

}  // namespace orvalin::data
