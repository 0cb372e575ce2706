#pragma once
// The program's one pseudo-random generator: uniform whole numbers from 1 to n.

#include <cstdint>

namespace tk {

class Random {
public:
    // Seeds from the time of day and a tick count at the first draw, unless seeded before.
    int draw(int n);  // 1..n; n below 1 gives 1
    void seed(std::uint64_t value);
    bool seeded() const { return seeded_; }

private:
    std::uint64_t next();
    std::uint64_t s_[4]{};
    bool seeded_ = false;
};

}  // namespace tk
