#pragma once

#include <cmath>
#include <cstdint>

// Deterministic noise from an integer hash, so every run draws the same pixels.
namespace picgen {

constexpr std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// A value in [0, 1) for one lattice point.
constexpr double unitHash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<double>(hash(x, y, seed)) / 4294967296.0;
}

// Value noise with quintic interpolation between lattice points; range [0, 1).
inline double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    const double sx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    const double sy = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const double a = unitHash(ix, iy, seed);
    const double b = unitHash(ix + 1, iy, seed);
    const double c = unitHash(ix, iy + 1, seed);
    const double d = unitHash(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * sx;
    const double bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

// Sum of octaves of value noise, normalised back to [0, 1).
inline double fractalNoise(double x, double y, std::uint32_t seed, int octaves, double persistence = 0.5) {
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 1013u);
        weight += amplitude;
        amplitude *= persistence;
        x = x * 2.03 + 17.1;
        y = y * 1.97 + 5.3;
    }
    return sum / weight;
}

} // namespace picgen
