#pragma once
// Small matrices for the platform tests: Matrix Market reading, dense
// references and CSR/CSC arrays built here independently of the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "core/Complex.h"
#include "plix_sparse.h"
#include "Values.h"

namespace platformtest {

using plixtest::ValueTypes;

// Distinct values, with an imaginary part for the complex types.
template <class T>
T makeValue(double re, double im) {
    return plixtest::fromParts<T>(re, im);
}
template <class T>
T valueOf(int k) {
    return makeValue<T>(0.5 + k, 1.0 - 0.25 * k);
}

// The C value type of the public header for each internal value type.
template <class T>
struct CType {
    using type = T;
};
template <>
struct CType<plix::Complex<float>> {
    using type = plixSparseFloatComplex;
};
template <>
struct CType<plix::Complex<double>> {
    using type = plixSparseDoubleComplex;
};
template <class T>
using C = typename CType<T>::type;
template <class T>
const C<T>* cptr(const T* p) {
    return reinterpret_cast<const C<T>*>(p);
}
template <class T>
C<T>* cptr(T* p) {
    return reinterpret_cast<C<T>*>(p);
}

// Zero-based coordinate entries in a given order.
struct Triplets {
    int n = 0;
    std::vector<int> row;
    std::vector<int> col;
    std::vector<double> re;  // values; the imaginary part is derived below
    int nnz() const { return static_cast<int>(row.size()); }
    template <class T>
    T value(int k) const {
        return makeValue<T>(re[k], 0.5 * re[k] - k);
    }
};

// Reads a coordinate Matrix Market file; symmetric files are expanded, and
// pattern files get distinct values symmetric in (i, j).
inline Triplets readMatrixMarket(const std::string& name) {
    std::ifstream in(std::string(PLIX_TEST_DATA_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::string header;
    std::getline(in, header);
    const bool symmetric = header.find("symmetric") != std::string::npos;
    const bool pattern = header.find("pattern") != std::string::npos;
    std::string line;
    while (std::getline(in, line) && line[0] == '%') {
    }
    std::istringstream sizes(line);
    int rows, cols, entries;
    sizes >> rows >> cols >> entries;
    Triplets t;
    t.n = rows;
    for (int k = 0; k < entries; ++k) {
        int i, j;
        double v = 0;
        in >> i >> j;
        if (!pattern) in >> v;
        if (pattern) v = (i == j) ? 4.0 + i : -1.0 / (i + j);
        t.row.push_back(i - 1);
        t.col.push_back(j - 1);
        t.re.push_back(v);
        if (symmetric && i != j) {
            t.row.push_back(j - 1);
            t.col.push_back(i - 1);
            t.re.push_back(v);
        }
    }
    return t;
}

// Dense n by n reference, duplicates summed.
template <class T>
std::vector<T> dense(const Triplets& t) {
    std::vector<T> d(size_t(t.n) * t.n, T(0));
    for (int k = 0; k < t.nnz(); ++k) d[size_t(t.row[k]) * t.n + t.col[k]] += t.value<T>(k);
    return d;
}

template <class T>
std::vector<T> denseFromCsr(int n, const int* rowPtr, const int* colInd, const T* values,
                            int base) {
    std::vector<T> d(size_t(n) * n, T(0));
    for (int i = 0; i < n; ++i)
        for (int k = rowPtr[i] - base; k < rowPtr[i + 1] - base; ++k)
            d[size_t(i) * n + colInd[k] - base] += values[k];
    return d;
}

// CSR arrays of the triplets: by row, within a row in `order` (the
// triplets' own when empty), by column first when asked.
template <class T>
struct Csr {
    int n = 0;
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;
    int nnz() const { return static_cast<int>(colInd.size()); }
};

template <class T>
Csr<T> csrOf(const Triplets& t, int base = 0, std::vector<int> order = {}, bool byColumn = false) {
    Csr<T> c;
    c.n = t.n;
    if (order.empty()) {
        order.resize(t.nnz());
        std::iota(order.begin(), order.end(), 0);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (t.row[a] != t.row[b]) return t.row[a] < t.row[b];
        return byColumn && t.col[a] < t.col[b];
    });
    c.rowPtr.assign(t.n + 1, 0);
    for (int k : order) {
        ++c.rowPtr[t.row[k] + 1];
        c.colInd.push_back(t.col[k] + base);
        c.values.push_back(t.value<T>(k));
    }
    for (int i = 0; i < t.n; ++i) c.rowPtr[i + 1] += c.rowPtr[i];
    for (int& p : c.rowPtr) p += base;
    return c;
}

template <class T>
double maxAbsDifference(const std::vector<T>& a, const std::vector<T>& b) {
    double m = 0;
    for (size_t i = 0; i < a.size(); ++i) m = std::max(m, double(std::abs(a[i] - b[i])));
    return m;
}

}  // namespace platformtest
