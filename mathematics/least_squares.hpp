#pragma once

#include <span>
#include <vector>

namespace ondrava::mathematics {

// The least-squares solution of many equations in a few unknowns, A x = b,
// by Householder reflections in double precision (never the normal
// equations, which square the condition). The equations come one at a
// time; each block of them is reduced onto the triangle R of those before,
// so memory stays that of one block however many there are.
class LeastSquares {
 public:
  explicit LeastSquares(int unknowns);

  // One equation: a coefficient for each unknown, and its value.
  void add(std::span<const double> coefficients, double value);

  struct Fit {
    std::vector<double> solution;     // empty when the equations do not determine it
    std::vector<double> inverseGram;  // (A'A)^-1 = R^-1 R^-T, row by row; the covariance over the variance
    // Of A with its columns scaled to unit length, in the 1-norm, from R;
    // infinite when a column lies in the span of those before it.
    double condition = 0;
    double residualSquares = 0;  // the sum of the squared residuals of the solution
  };

  // The fit of the equations added; once.
  Fit solve();

 private:
  static constexpr int kBlockRows = 256;

  double& at(int row, int column) { return work_[static_cast<std::size_t>(column) * capacity_ + row]; }
  void reduce();

  int unknowns_;
  int capacity_;              // rows for the triangle and a block
  int rows_;                  // rows in use, the triangle's first
  std::vector<double> work_;  // by columns: the unknowns', then the values'
  double residualSquares_ = 0;
};

}  // namespace ondrava::mathematics
