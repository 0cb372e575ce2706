#pragma once
// The program's one pseudo-random generator: uniform whole numbers from 1 to n, and uniform
// fractions for the few users that need no whole number.

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace tk {

namespace random {
class Random {
public:
    // Seeds from the time of day and a tick count at the first draw, unless seeded before.
    int draw(int n);  // 1..n; n below 1 gives 1
    // Leaves the generator (scripted values included) exactly as `count` draws of 1..sides
    // would, without making their values: for stirring the sequence by millions of draws.
    void discard(int count, int sides);
    // A uniform fraction in [0, 1) from the same sequence (53 random bits), for a length
    // drawn from its distribution in one step. Every draw of 1..n goes through draw().
    double fraction();
    void seed(std::uint64_t value);
    bool seeded() const { return seeded_; }

    // Values set in advance for the next draws, taken in order before the generator's own
    // sequence goes on (scripted dice). A value outside the 1..n of the draw that takes it
    // is remembered as a miss, and the draw gives the nearest value in range.
    void script(int value) { scripted_.push_back(value); }
    std::size_t scriptedLeft() const { return scripted_.size(); }
    struct Miss {
        int value = 0;
        int n = 0;
    };
    // The first miss since the last take, which forgets it.
    std::optional<Miss> takeMiss() { return std::exchange(miss_, std::nullopt); }

private:
    std::uint64_t next();
    int takeScripted(int n);
    static std::uint64_t acceptLimit(std::uint64_t range);
    std::uint64_t nextBelow(std::uint64_t limit);
    std::uint64_t s_[4]{};
    bool seeded_ = false;
    std::deque<int> scripted_;
    std::optional<Miss> miss_;
};
}  // namespace random
using random::Random;

}  // namespace tk
