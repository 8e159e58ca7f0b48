#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace orvalin::data {

/// A fixed grid indexed (x, y); on a map, x is the column and y the row. Iteration runs through y fastest.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int width, int height)
        : _width(width), _height(height), _cells(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

    T& operator()(int x, int y) { return _cells[IndexOf(x, y)]; }
    const T& operator()(int x, int y) const { return _cells[IndexOf(x, y)]; }

    std::size_t size() const { return _cells.size(); }
    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    std::size_t IndexOf(int x, int y) const {
        assert(Contains(x, y));
        return static_cast<std::size_t>(x) * _height + y;
    }

    int _width = 0;
    int _height = 0;
    std::vector<T> _cells;
};

}  // namespace orvalin::data
