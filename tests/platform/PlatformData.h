#pragma once
// A caller's linear system in one of the three array formats, as the tests
// hand it to the platform, with a dense solver and residual for checks.
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "TestSupport.h"
#include "core/DataFormat.h"
#include "host/HostPlatform.h"

namespace platformtest {

enum class Format { coo, csr, csc };

inline const char* formatName(Format f) {
    return f == Format::coo ? "coo" : f == Format::csr ? "csr" : "csc";
}

// The caller's arrays of one system. first/second are the format's two index
// arrays in the order of the data-format constructors.
template <class T>
struct CallerSystem {
    Format format;
    int base;
    int n = 0;
    int nnz = 0;
    std::vector<int> first, second;
    std::vector<T> a, x, b;
    std::vector<T> solution;  // the x that solves A x = b

    CallerSystem(const Triplets& t, Format f, int base_) : format(f), base(base_) {
        n = t.n;
        nnz = t.nnz();
        if (f == Format::csr) {
            Csr<T> c = csrOf<T>(t, base);
            first = c.rowPtr;
            second = c.colInd;
            a = c.values;
        } else if (f == Format::coo) {
            for (int k = 0; k < nnz; ++k) {
                first.push_back(t.row[k] + base);
                second.push_back(t.col[k] + base);
                a.push_back(t.value<T>(k));
            }
        } else {
            std::vector<int> order(nnz);
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](int p, int q) { return t.col[p] < t.col[q]; });
            second.assign(n + 1, 0);
            for (int k : order) {
                first.push_back(t.row[k] + base);
                ++second[t.col[k] + 1];
                a.push_back(t.value<T>(k));
            }
            for (int j = 0; j < n; ++j) second[j + 1] += second[j];
            for (int& p : second) p += base;
        }
        // A known solution, its right-hand side, and an initial guess.
        const std::vector<T> d = dense<T>(t);
        for (int i = 0; i < n; ++i) solution.push_back(makeValue<T>(1.0 + 0.1 * i, 0.3 - 0.05 * i));
        b.assign(n, T(0));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) b[i] += d[size_t(i) * n + j] * solution[j];
        for (int i = 0; i < n; ++i) x.push_back(makeValue<T>(-0.5 * i, 0.25 * i));
    }

    std::unique_ptr<Iterative::DataFormat<T>> description() {
        if (format == Format::csr) {
            plixSparseCsrOptions o{base};
            return std::make_unique<Iterative::CsrDataFormat<T>>(&o, n, nnz, a.data(), first.data(),
                                                                 second.data(), x.data(), b.data());
        }
        if (format == Format::coo) {
            plixSparseCooOptions o{base};
            return std::make_unique<Iterative::CooDataFormat<T>>(&o, n, nnz, a.data(), first.data(),
                                                                 second.data(), x.data(), b.data());
        }
        plixSparseCscOptions o{base};
        return std::make_unique<Iterative::CscDataFormat<T>>(&o, n, nnz, a.data(), first.data(),
                                                             second.data(), x.data(), b.data());
    }
};

// The platform's load and delivery for a description, by its format.
template <class T>
void load(Iterative::Platform& p, Iterative::DataFormat<T>& d) {
    Iterative::visitFormat(d, [&](auto& format) { p.loadData(format); });
}

template <class T>
void store(Iterative::Platform& p, Iterative::DataFormat<T>& d) {
    Iterative::visitFormat(d, [&](auto& format) { p.storeSolution(format); });
}

// Gaussian elimination with partial pivoting on a dense n by n matrix.
template <class T>
std::vector<T> denseSolve(std::vector<T> m, std::vector<T> rhs, int n) {
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int i = k + 1; i < n; ++i)
            if (std::abs(m[size_t(i) * n + k]) > std::abs(m[size_t(pivot) * n + k])) pivot = i;
        for (int j = 0; j < n; ++j) std::swap(m[size_t(k) * n + j], m[size_t(pivot) * n + j]);
        std::swap(rhs[k], rhs[pivot]);
        for (int i = k + 1; i < n; ++i) {
            const T f = m[size_t(i) * n + k] / m[size_t(k) * n + k];
            for (int j = k; j < n; ++j) m[size_t(i) * n + j] -= f * m[size_t(k) * n + j];
            rhs[i] -= f * rhs[k];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int j = i + 1; j < n; ++j) rhs[i] -= m[size_t(i) * n + j] * rhs[j];
        rhs[i] /= m[size_t(i) * n + i];
    }
    return rhs;
}

// ||b - A x|| / ||b|| in double precision.
template <class T>
double relativeResidual(const std::vector<T>& denseA, const std::vector<T>& x,
                        const std::vector<T>& b) {
    const int n = static_cast<int>(b.size());
    double r2 = 0, b2 = 0;
    for (int i = 0; i < n; ++i) {
        std::complex<double> r = std::complex<double>(b[i]);
        for (int j = 0; j < n; ++j)
            r -= std::complex<double>(denseA[size_t(i) * n + j]) * std::complex<double>(x[j]);
        r2 += std::norm(r);
        b2 += std::norm(std::complex<double>(b[i]));
    }
    return std::sqrt(r2 / b2);
}

template <class T>
double tolerance() {
    return sizeof(Iterative::Real<T>) == sizeof(float) ? 1e-4 : 1e-11;
}

}  // namespace platformtest
