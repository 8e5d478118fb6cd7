#pragma once

#include <complex>
#include <span>
#include <vector>

namespace zentrel::analysis {

using TComplex = std::complex<double>;

// A square complex matrix over the ports (the sources) of a model: impedances, admittances or
// scattering parameters, row by row.
class TPortMatrix {
public:
  TPortMatrix() = default;
  explicit TPortMatrix(int ports);
  // The matrix of ports that do not couple: the values on the diagonal, zero elsewhere.
  static TPortMatrix Diagonal(std::span<const TComplex> values);

  int Ports() const { return ports_; }
  TComplex& operator()(int row, int column) { return values_[Index(row, column)]; }
  const TComplex& operator()(int row, int column) const { return values_[Index(row, column)]; }

private:
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(ports_) +
           static_cast<std::size_t>(column);
  }

  int ports_ = 0;
  std::vector<TComplex> values_;
};

// The inverse by Gauss–Jordan elimination with partial pivoting; false for a singular matrix (or one
// with a value that is not finite).
bool Invert(const TPortMatrix& matrix, TPortMatrix& inverse);

TPortMatrix operator*(const TPortMatrix& a, const TPortMatrix& b);

} // namespace zentrel::analysis
