#pragma once

#include <QtGlobal>

namespace r01::hostdb {

// A small seeded generator, so generated content depends only on the seed and never on
// a library's random engine.
class SplitMix64 {
public:
    explicit SplitMix64(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high].
    int between(int low, int high) { return low + int(next() % quint64(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    quint64 m_state;
};

} // namespace r01::hostdb
