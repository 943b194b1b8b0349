#pragma once
// Checked arithmetic and arrays for the calculation code: where the classic runtime stops with an
// error, these raise it (error.h) instead of letting inf, NaN or an out-of-range access reach a
// result. Arrays keep the bounds they were dimensioned with ("ReDim X(1 To N)").
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dunor::rt {

double checked_div(double a, double b);        // b = 0: error 11 (0 / 0: error 6, as classic)
double checked_sqrt(double v);                 // v < 0: error 5
double checked_log(double v);                  // v <= 0: error 5
double checked_pow(double base, double e);     // negative base, fractional e, or 0 ^ negative: 5
double checked_value(double v);                // inf or NaN (an overflowed result): error 6

// Counts the calculations derive from a real number (bars, stirrups, slices, spacings in whole
// cm). No element carries more than kMaxCount of anything: beyond it the typed values are out of
// any real measure, and a count past it would only exhaust the memory of what is laid out.
inline constexpr long kMaxCount = 100000;
// How the real number becomes a whole count: as it stands below (truncated), rounded up, or to
// the nearest (halves away from 0).
enum class CountRounding { Down, Up, Nearest };
// The count v gives, or nothing when v is not finite, is negative, or gives more than limit.
// The caller refuses the run with its own message where this gives nothing.
std::optional<long> checked_count(double v, CountRounding how = CountRounding::Down,
                                  long limit = kMaxCount);
// The same, raising error 6 (overflow) where checked_count gives nothing: for the routines whose
// trap already turns an error into the run's message.
long count_or_raise(double v, CountRounding how = CountRounding::Down, long limit = kMaxCount);

// The offset of index i in bounds lower..upper; error 9 outside them. Inline: every array access
// of the calculations and drawings goes through it.
[[noreturn]] void bad_offset(long i, long lower, long upper, const char* what);
inline std::size_t checked_offset(long i, long lower, long upper, const char* what = "array") {
    if (i < lower || i > upper) [[unlikely]]
        bad_offset(i, lower, upper, what);
    return static_cast<std::size_t>(i - lower);
}
// The number of elements from lower to upper; error 9 for bounds that make no array (upper
// below lower - 1).
[[noreturn]] void bad_dimension(long lower, long upper);
inline std::size_t dimension_size(long lower, long upper) {
    const long n = upper - lower + 1;
    if (n < 0) bad_dimension(lower, upper);
    return static_cast<std::size_t>(n);
}

// A one-dimensional array with its own bounds, indexed as a(i); every access is checked.
template <class T>
class Array {
public:
    Array() = default;
    Array(long lower, long upper) { redim(lower, upper); }
    // ReDim: new bounds, every element back to T{}. upper = lower - 1 gives an empty array.
    void redim(long lower, long upper) {
        const std::size_t n = dimension_size(lower, upper);
        lower_ = lower;
        data_.assign(n, T{});
    }
    // ReDim Preserve: a new upper bound, the elements that remain keep their values.
    void redim_preserve(long upper) {
        data_.resize(dimension_size(lower_, upper));
    }
    T& operator()(long i) { return data_[checked_offset(i, lower_, ubound())]; }
    const T& operator()(long i) const { return data_[checked_offset(i, lower_, ubound())]; }
    long lbound() const { return lower_; }
    long ubound() const { return lower_ + static_cast<long>(data_.size()) - 1; }
    std::size_t size() const { return data_.size(); }
    const std::vector<T>& values() const { return data_; }

private:
    long lower_ = 0;
    std::vector<T> data_;
};

// A two-dimensional array a(i, j) with bounds for each dimension.
template <class T>
class Array2 {
public:
    Array2() = default;
    Array2(long lower1, long upper1, long lower2, long upper2) { redim(lower1, upper1, lower2, upper2); }
    void redim(long lower1, long upper1, long lower2, long upper2);
    T& operator()(long i, long j) { return data_[offset(i, j)]; }
    const T& operator()(long i, long j) const { return data_[offset(i, j)]; }
    long lbound(int dim) const { return dim == 1 ? lower1_ : lower2_; }
    long ubound(int dim) const { return dim == 1 ? upper1_ : upper2_; }

private:
    std::size_t offset(long i, long j) const {
        const std::size_t a = checked_offset(i, lower1_, upper1_, "first index");
        const std::size_t b = checked_offset(j, lower2_, upper2_, "second index");
        return a * static_cast<std::size_t>(upper2_ - lower2_ + 1) + b;
    }
    long lower1_ = 0, upper1_ = -1, lower2_ = 0, upper2_ = -1;
    std::vector<T> data_;
};

template <class T>
void Array2<T>::redim(long lower1, long upper1, long lower2, long upper2) {
    const std::size_t n1 = dimension_size(lower1, upper1);
    const std::size_t n2 = dimension_size(lower2, upper2);
    lower1_ = lower1;
    upper1_ = upper1;
    lower2_ = lower2;
    upper2_ = upper2;
    data_.assign(n1 * n2, T{});
}

}  // namespace dunor::rt
