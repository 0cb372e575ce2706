/*
 * Draws random whole numbers and fractions from a xoshiro256** generator, which seeds itself from
 * the clocks on first use unless seed was called before. draw and discard use up scripted values
 * first and turn to the generator once none are left; fraction goes straight to the generator.
 */
#include "toolkit/random.h"

#include <chrono>

namespace tk::random {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::seed(std::uint64_t value) {
    // splitmix advances value by reference, so the four words come from different inputs and
    // cannot all be zero, a state the generator would never leave.
    for (auto& word : s_) word = splitmix(value);
    seeded_ = true;
}

std::uint64_t Random::next() {
    if (!seeded_) {
        auto timeOfDay = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        seed(timeOfDay ^ rotl(ticks, 32));
    }
    // xoshiro256**
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// The top 53 bits fit a double exactly, so the result runs from 0 to just below 1.
double Random::fraction() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

int Random::draw(int n) {
    if (!scripted_.empty()) return takeScripted(n);
    if (n <= 1) {
        // A draw with one outcome still uses up a generator step, which discard matches.
        next();
        return 1;
    }
    const auto range = static_cast<std::uint64_t>(n);
    return static_cast<int>(nextBelow(acceptLimit(range)) % range) + 1;
}

void Random::discard(int count, int sides) {
    for (; count > 0 && !scripted_.empty(); --count) takeScripted(sides);
    if (sides <= 1) {
        for (; count > 0; --count) next();
        return;
    }
    // The values a draw rejects are rejected here too: only the accepted ones count.
    const std::uint64_t limit = acceptLimit(static_cast<std::uint64_t>(sides));
    while (count > 0)
        if (next() < limit) --count;
}

// An out-of-range value is clamped, 9 of 6 sides to 6 and 0 to 1, and only the first such miss is
// kept.
int Random::takeScripted(int n) {
    const int value = scripted_.front();
    scripted_.pop_front();
    const int high = n < 1 ? 1 : n;
    if (value >= 1 && value <= high) return value;
    if (!miss_) miss_ = Miss{value, n};
    return value < 1 ? 1 : high;
}

// Unbiased: a draw of 1..range rejects the top sliver of values that does not divide evenly.
std::uint64_t Random::acceptLimit(std::uint64_t range) { return UINT64_MAX - UINT64_MAX % range; }

std::uint64_t Random::nextBelow(std::uint64_t limit) {
    std::uint64_t x;
    do {
        x = next();
    } while (x >= limit);
    return x;
}

}  // namespace tk::random
