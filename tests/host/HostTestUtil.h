#pragma once
// Shared helpers of the host numerics tests: value generation, a dense
// reference and status checks.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Complex.h"
#include "core/Exceptions.h"
#include "Values.h"

namespace hosttest {

using plixtest::fromParts;
using plixtest::nanValue;
using plixtest::randomValue;
using plixtest::Real;
using plixtest::ValueTypes;
using Wide = std::complex<long double>;

template <class T>
Wide widen(const T& v) {
    if constexpr (Iterative::IsComplex<T>::value) return Wide(v.real(), v.imag());
    else return Wide(v, 0);
}

template <class T>
T narrow(const Wide& v) {
    if constexpr (Iterative::IsComplex<T>::value)
        return T(static_cast<Real<T>>(v.real()), static_cast<Real<T>>(v.imag()));
    else return static_cast<T>(v.real());
}

// Tolerance for results of short sums of values of order 1.
template <class T>
double tolerance() {
    return std::is_same_v<Real<T>, float> ? 2e-4 : 1e-11;
}

template <class T>
void expectNear(const T& actual, const Wide& expected, double tol, const std::string& what) {
    const Wide a = widen(actual);
    EXPECT_LE(std::abs(a - expected), tol * (1 + std::abs(expected)))
        << what << ": got (" << double(a.real()) << ", " << double(a.imag()) << ") expected ("
        << double(expected.real()) << ", " << double(expected.imag()) << ")";
}

// Dense row-major matrix of wide values.
struct Dense {
    int rows, cols;
    std::vector<Wide> a;
    Dense(int r, int c) : rows(r), cols(c), a(static_cast<size_t>(r) * c) {}
    Wide& at(int i, int j) { return a[static_cast<size_t>(i) * cols + j]; }
    Wide at(int i, int j) const { return a[static_cast<size_t>(i) * cols + j]; }
};

// y := alpha op(D) x + beta y in wide arithmetic; beta 0 ignores y.
inline std::vector<Wide> denseProduct(char op, const Dense& d, Wide alpha,
                                      const std::vector<Wide>& x, Wide beta,
                                      const std::vector<Wide>& y) {
    const int outLen = op == 'N' ? d.rows : d.cols;
    const int inLen = op == 'N' ? d.cols : d.rows;
    std::vector<Wide> out(outLen);
    for (int i = 0; i < outLen; ++i) {
        Wide s = 0;
        for (int j = 0; j < inLen; ++j) {
            Wide aij = op == 'N' ? d.at(i, j) : d.at(j, i);
            if (op == 'C') aij = std::conj(aij);
            s += aij * x[j];
        }
        out[i] = alpha * s + (beta == Wide(0) ? Wide(0) : beta * y[i]);
    }
    return out;
}

// Solves op(D) y = alpha x for a triangular D by Gaussian elimination with wide values.
inline std::vector<Wide> denseSolve(char op, Dense d, Wide alpha, std::vector<Wide> x) {
    const int n = d.rows;
    Dense m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            Wide v = op == 'N' ? d.at(i, j) : d.at(j, i);
            m.at(i, j) = op == 'C' ? std::conj(v) : v;
        }
    for (auto& v : x) v *= alpha;
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::abs(m.at(i, k)) > std::abs(m.at(p, k))) p = i;
        for (int j = 0; j < n; ++j) std::swap(m.at(k, j), m.at(p, j));
        std::swap(x[k], x[p]);
        for (int i = k + 1; i < n; ++i) {
            const Wide f = m.at(i, k) / m.at(k, k);
            for (int j = k; j < n; ++j) m.at(i, j) -= f * m.at(k, j);
            x[i] -= f * x[k];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int j = i + 1; j < n; ++j) x[i] -= m.at(i, j) * x[j];
        x[i] /= m.at(i, i);
    }
    return x;
}

// Runs fn and checks that it throws the library exception with this status and message.
inline void expectLibraryError(const std::function<void()>& fn, plixSparseStatus status,
                               const std::string& message) {
    try {
        fn();
        ADD_FAILURE() << "no exception; expected " << message;
    } catch (const Iterative::PlixSparseException& e) {
        EXPECT_EQ(e.status(), status);
        EXPECT_EQ(e.message(), message);
    }
}

}  // namespace hosttest
