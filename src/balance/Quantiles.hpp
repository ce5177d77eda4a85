#pragma once

#include <vector>

namespace balance {

/// The five numbers a report table shows for one measure.
struct FiveNumbers {
    double min = 0.0;
    double lowerQuartile = 0.0;
    double median = 0.0;
    double upperQuartile = 0.0;
    double max = 0.0;
};

/// Quantiles of a sample by linear interpolation between order statistics: with the values sorted as
/// x[0] <= ... <= x[n-1], the p-quantile is read at position h = (n - 1) p, between x[floor h] and
/// x[floor h + 1]. This is the usual default of spreadsheets and of R and NumPy (Hyndman and Fan's type 7),
/// so the report's figures can be checked with any of them.
class Quantiles {
public:
    /// Sorts a copy of `values`.
    explicit Quantiles(std::vector<double> values);

    bool empty() const { return sorted_.empty(); }
    /// p from 0 to 1 (clamped); 0 for an empty sample.
    double at(double p) const;
    FiveNumbers fiveNumbers() const;

private:
    std::vector<double> sorted_;
};

} // namespace balance
