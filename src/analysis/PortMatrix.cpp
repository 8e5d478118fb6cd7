#include "analysis/PortMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zentrel::analysis {

TPortMatrix::TPortMatrix(int ports)
    : ports_(ports > 0 ? ports : 0),
      values_(static_cast<std::size_t>(ports_) * static_cast<std::size_t>(ports_)) {}

TPortMatrix TPortMatrix::Diagonal(std::span<const TComplex> values) {
  TPortMatrix m(static_cast<int>(values.size()));
  for (int i = 0; i < m.Ports(); ++i) {
    m(i, i) = values[static_cast<std::size_t>(i)];
  }
  return m;
}

bool Invert(const TPortMatrix& matrix, TPortMatrix& inverse) {
  const int n = matrix.Ports();
  TPortMatrix a = matrix;
  TPortMatrix b(n);
  double largest = 0.0;
  for (int i = 0; i < n; ++i) {
    b(i, i) = 1.0;
    for (int j = 0; j < n; ++j) {
      if (!std::isfinite(a(i, j).real()) || !std::isfinite(a(i, j).imag())) {
        return false;
      }
      largest = std::max(largest, std::abs(a(i, j)));
    }
  }
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int row = col + 1; row < n; ++row) {
      if (std::abs(a(row, col)) > std::abs(a(pivot, col))) {
        pivot = row;
      }
    }
    // A pivot lost in rounding against the matrix's own scale is a singular matrix.
    if (!(std::abs(a(pivot, col)) > 1e-14 * largest)) {
      return false;
    }
    for (int j = 0; j < n; ++j) {
      std::swap(a(col, j), a(pivot, j));
      std::swap(b(col, j), b(pivot, j));
    }
    const TComplex scale = 1.0 / a(col, col);
    for (int j = 0; j < n; ++j) {
      a(col, j) *= scale;
      b(col, j) *= scale;
    }
    for (int row = 0; row < n; ++row) {
      const TComplex factor = a(row, col);
      if (row == col || factor == 0.0) {
        continue;
      }
      for (int j = 0; j < n; ++j) {
        a(row, j) -= factor * a(col, j);
        b(row, j) -= factor * b(col, j);
      }
    }
  }
  inverse = std::move(b);
  return true;
}

TPortMatrix operator*(const TPortMatrix& a, const TPortMatrix& b) {
  const int n = a.Ports();
  TPortMatrix c(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      for (int k = 0; k < n; ++k) {
        c(i, j) += a(i, k) * b(k, j);
      }
    }
  }
  return c;
}

} // namespace zentrel::analysis
