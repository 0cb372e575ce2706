#pragma once
// The program's one pseudo-random generator: uniform whole numbers from 1 to n, and uniform
// fractions for the few users that need no whole number.

#include <cstdint>

namespace tk {

class Random {
public:
    // Seeds from the time of day and a tick count at the first draw, unless seeded before.
    int draw(int n);  // 1..n; n below 1 gives 1
    // A uniform fraction in [0, 1) from the same sequence (53 random bits), for a length
    // drawn from its distribution in one step. Every draw of 1..n goes through draw().
    double fraction();
    void seed(std::uint64_t value);
    bool seeded() const { return seeded_; }

private:
    std::uint64_t next();
    std::uint64_t s_[4]{};
    bool seeded_ = false;
};

}  // namespace tk
