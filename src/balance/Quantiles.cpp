/*
 * Sorts a sample once and then reads any quantile from it by interpolating between neighbours.
 */
#include "balance/Quantiles.hpp"

#include <algorithm>
#include <cmath>

namespace balance {

Quantiles::Quantiles(std::vector<double> values) : sorted_(std::move(values)) {
    std::sort(sorted_.begin(), sorted_.end());
}

double Quantiles::at(double p) const {
    if (sorted_.empty()) return 0.0;
    // For 10, 20, 40, 80 and p = 0.25, h is 3 * 0.25 = 0.75, which gives 10 + (20 - 10) * 0.75 =
    // 17.5.
    const double h = static_cast<double>(sorted_.size() - 1) * std::clamp(p, 0.0, 1.0);
    const auto below = static_cast<std::size_t>(std::floor(h));
    // At p = 1 the lower index is already the last one, so the upper index is held there.
    const std::size_t above = std::min(below + 1, sorted_.size() - 1);
    const double t = h - static_cast<double>(below);
    return sorted_[below] + (sorted_[above] - sorted_[below]) * t;
}

FiveNumbers Quantiles::fiveNumbers() const {
    return {at(0.0), at(0.25), at(0.5), at(0.75), at(1.0)};
}

} // namespace balance
