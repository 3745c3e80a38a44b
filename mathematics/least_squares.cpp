#include "mathematics/least_squares.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ondrava::mathematics {
namespace {

// A row-by-row square matrix.
class Square {
 public:
  explicit Square(int n) : n_(n), values_(static_cast<std::size_t>(n) * n) {}
  double& operator()(int i, int j) { return values_[static_cast<std::size_t>(i) * n_ + j]; }
  double operator()(int i, int j) const { return values_[static_cast<std::size_t>(i) * n_ + j]; }
  std::vector<double>& values() { return values_; }

 private:
  int n_;
  std::vector<double> values_;
};

// The largest sum of absolute values of a column of an upper triangle whose
// element (i, j) is element(i, j).
template <typename Element>
double triangleNorm1(int n, Element element) {
  double largest = 0;
  for (int j = 0; j < n; ++j) {
    double sum = 0;
    for (int i = 0; i <= j; ++i) sum += std::fabs(element(i, j));
    largest = std::max(largest, sum);
  }
  return largest;
}

}  // namespace

LeastSquares::LeastSquares(int unknowns)
    : unknowns_(unknowns),
      capacity_(unknowns + kBlockRows),
      rows_(unknowns),
      work_(static_cast<std::size_t>(capacity_) * (unknowns + 1)) {}

void LeastSquares::add(std::span<const double> coefficients, double value) {
  for (int j = 0; j < unknowns_; ++j) at(rows_, j) = coefficients[j];
  at(rows_, unknowns_) = value;
  if (++rows_ == capacity_) reduce();
}

// Householder reflections turn the triangle and the block below it into a
// new triangle; the block's rows are then free again.
void LeastSquares::reduce() {
  for (int j = 0; j < unknowns_; ++j) {
    double norm2 = 0;
    for (int i = j; i < rows_; ++i) norm2 += at(i, j) * at(i, j);
    if (norm2 == 0) continue;
    const double alpha = at(j, j) > 0 ? -std::sqrt(norm2) : std::sqrt(norm2);
    // v = x - alpha e1, kept in the column itself; v'v = 2 (norm2 - alpha x1).
    const double vv = 2 * (norm2 - alpha * at(j, j));
    at(j, j) -= alpha;
    for (int k = j + 1; k <= unknowns_; ++k) {
      double s = 0;
      for (int i = j; i < rows_; ++i) s += at(i, j) * at(i, k);
      const double factor = 2 * s / vv;
      for (int i = j; i < rows_; ++i) at(i, k) -= factor * at(i, j);
    }
    at(j, j) = alpha;
    for (int i = j + 1; i < rows_; ++i) at(i, j) = 0;
  }
  // What the reflections moved below the triangle is the residual of the
  // block's values, orthogonal to everything the unknowns can fit.
  for (int i = unknowns_; i < rows_; ++i) residualSquares_ += at(i, unknowns_) * at(i, unknowns_);
  for (int k = 0; k <= unknowns_; ++k) {
    std::fill_n(work_.begin() + static_cast<std::ptrdiff_t>(k) * capacity_ + unknowns_, capacity_ - unknowns_, 0.0);
  }
  rows_ = unknowns_;
}

LeastSquares::Fit LeastSquares::solve() {
  reduce();
  const int n = unknowns_;
  Fit fit;
  // The column lengths of A are those of R, Q being orthogonal.
  std::vector<double> length(n);
  for (int j = 0; j < n; ++j) {
    double sum = 0;
    for (int i = 0; i <= j; ++i) sum += at(i, j) * at(i, j);
    length[j] = std::sqrt(sum);
    // A column with nothing beyond rounding outside the span of the others.
    if (!(std::fabs(at(j, j)) > 1e-13 * length[j])) {
      fit.condition = std::numeric_limits<double>::infinity();
      return fit;
    }
  }
  Square inverse(n);
  for (int j = 0; j < n; ++j) {
    inverse(j, j) = 1 / at(j, j);
    for (int i = j - 1; i >= 0; --i) {
      double sum = 0;
      for (int k = i + 1; k <= j; ++k) sum += at(i, k) * inverse(k, j);
      inverse(i, j) = -sum / at(i, i);
    }
  }
  fit.condition = triangleNorm1(n, [&](int i, int j) { return at(i, j) / length[j]; }) *
                  triangleNorm1(n, [&](int i, int j) { return inverse(i, j) * length[i]; });
  fit.solution.assign(n, 0.0);
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) fit.solution[i] += inverse(i, j) * at(j, n);
  }
  Square gram(n);
  for (int i = 0; i < n; ++i) {
    for (int k = i; k < n; ++k) {
      double sum = 0;
      for (int j = k; j < n; ++j) sum += inverse(i, j) * inverse(k, j);
      gram(i, k) = gram(k, i) = sum;
    }
  }
  fit.inverseGram = std::move(gram.values());
  fit.residualSquares = residualSquares_;
  return fit;
}

}  // namespace ondrava::mathematics
