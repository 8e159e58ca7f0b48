#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace orvalin {

/// A point or direction. In the world and on canvases y points up; angles are counter-clockwise degrees.
using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180.0f;

/// Reference pixels in one world unit.
inline constexpr float kPixelsPerUnit = 100.0f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped; works for numbers, vectors and colours.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}

/// A vector of length 0.00001 or less has no direction and gives zero.
inline Vec2 Normalize(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

Vec2 Rotate(Vec2 v, float degrees);

/// The counter-clockwise turn from one direction to another, in (-180, 180].
float SignedAngle(Vec2 from, Vec2 to);

/// Swings around the origin: the direction turns evenly while the length changes linearly.
Vec2 Slerp(Vec2 from, Vec2 to, float t);

/// The triangle wave that rises from 0 to `length` and falls back.
float PingPong(float t, float length);

/// Critically damped approach to a target; `velocity` carries the state from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);

/// Equal but for rounding.
bool Approximately(float a, float b);

}  // namespace orvalin
