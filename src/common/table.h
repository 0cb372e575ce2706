#pragma once
// Fixed-size lists numbered from 1, as every table and slot array of the program is.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace qelm {

template <class T, std::size_t N>
class Table1 {
public:
    constexpr Table1() = default;
    constexpr Table1(std::initializer_list<T> items) {
        std::size_t k = 1;
        for (const T& item : items) {
            if (k > N) throw std::out_of_range("too many items for table");
            data_[k++] = item;
        }
    }

    static constexpr std::size_t size() { return N; }

    constexpr T& operator[](int k) { return data_[check(k)]; }
    constexpr const T& operator[](int k) const { return data_[check(k)]; }

    // Element k, or a fallback when k lies outside 1..N (reads past the end of a list).
    constexpr const T& at_or(int k, const T& fallback) const {
        return (k >= 1 && static_cast<std::size_t>(k) <= N) ? data_[static_cast<std::size_t>(k)] : fallback;
    }

    constexpr T* begin() { return data_.data() + 1; }
    constexpr T* end() { return data_.data() + N + 1; }
    constexpr const T* begin() const { return data_.data() + 1; }
    constexpr const T* end() const { return data_.data() + N + 1; }

    constexpr void fill(const T& value) {
        for (std::size_t k = 1; k <= N; ++k) data_[k] = value;
    }

    friend constexpr bool operator==(const Table1&, const Table1&) = default;

private:
    static constexpr std::size_t check(int k) {
        if (k < 1 || static_cast<std::size_t>(k) > N)
            throw std::out_of_range("table index " + std::to_string(k) + " outside 1.." + std::to_string(N));
        return static_cast<std::size_t>(k);
    }
    std::array<T, N + 1> data_{};
};

}  // namespace qelm
