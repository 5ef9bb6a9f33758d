#pragma once
// Shared pieces of the device CSR matrix tests: host CSR arrays built here,
// uploads and downloads, and the outcome of a job at the C boundary.
#include <gtest/gtest.h>

#include <cuda_runtime_api.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "api/Context.h"
#include "cuda/GpuTest.h"
#include "core/Complex.h"
#include "cuda/CudaCsrMatrix.h"
#include "cuda/CudaVector.h"
#include "host/HostCsrMatrix.h"
#include "host/HostVector.h"
#include "platform/TestSupport.h"

namespace csrtest {

using ValueTypes = ::testing::Types<float, double, plix::Complex<float>, plix::Complex<double>>;
using Iterative::Operation;

template <class T>
using Real = Iterative::Real<T>;

template <class T>
T value(double re, double im) {
    return platformtest::makeValue<T>(re, im);
}

// Host CSR arrays in a given base.
template <class T>
struct Csr {
    int n = 0;
    int base = 0;
    std::vector<int> rowPtr{0};
    std::vector<int> colInd;
    std::vector<T> values;
    int nnz() const { return static_cast<int>(colInd.size()); }
    // A host matrix over these arrays (they must outlive it).
    std::shared_ptr<Iterative::HostCsrMatrix<T>> host() {
        return std::make_shared<Iterative::HostCsrMatrixRef<T>>(
            n, n, nnz(), values.data(), rowPtr.data(), colInd.data(), Iterative::IndexBase(base));
    }
};

template <class T>
Csr<T> fromRows(int n, int base, const std::vector<std::vector<std::pair<int, T>>>& rows) {
    Csr<T> c;
    c.n = n;
    c.base = base;
    c.rowPtr.assign(1, base);
    for (const auto& row : rows) {
        for (const auto& e : row) {
            c.colInd.push_back(e.first + base);
            c.values.push_back(e.second);
        }
        c.rowPtr.push_back(base + c.nnz());
    }
    return c;
}

template <class T>
std::vector<std::vector<std::pair<int, T>>> rowsOf(const Csr<T>& c) {
    std::vector<std::vector<std::pair<int, T>>> rows(c.n);
    for (int i = 0; i < c.n; ++i)
        for (int k = c.rowPtr[i] - c.base; k < c.rowPtr[i + 1] - c.base; ++k)
            rows[i].push_back({c.colInd[k] - c.base, c.values[k]});
    return rows;
}

// A file of tests/data in its own entry order (rows may be unsorted).
template <class T>
Csr<T> readFile(const std::string& name, int base) {
    const platformtest::Triplets t = platformtest::readMatrixMarket(name);
    const platformtest::Csr<T> c = platformtest::csrOf<T>(t, base);
    Csr<T> r;
    r.n = c.n;
    r.base = base;
    r.rowPtr = c.rowPtr;
    r.colInd = c.colInd;
    r.values = c.values;
    return r;
}

// Columns ascending, duplicates summed, every diagonal present and larger
// than the row's other entries together: a well-posed triangular system.
template <class T>
Csr<T> sortedDominant(const Csr<T>& c) {
    auto rows = rowsOf(c);
    for (int i = 0; i < c.n; ++i) {
        auto& row = rows[i];
        std::sort(row.begin(), row.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::pair<int, T>> merged;
        for (const auto& e : row) {
            if (!merged.empty() && merged.back().first == e.first) merged.back().second += e.second;
            else merged.push_back(e);
        }
        double sum = 0;
        bool diagonal = false;
        for (const auto& e : merged) {
            if (e.first != i) sum += std::abs(e.second);
            diagonal = diagonal || e.first == i;
        }
        if (!diagonal) {
            merged.push_back({i, T(0)});
            std::sort(merged.begin(), merged.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        for (auto& e : merged)
            if (e.first == i) e.second = value<T>(2 * sum + 1, 0.25);
        row = merged;
    }
    return fromRows(c.n, c.base, rows);
}

// Random square matrix; with messy set, rows come unsorted and some columns twice.
template <class T>
Csr<T> randomMatrix(int n, int perRow, unsigned seed, int base, bool messy) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> column(0, n - 1);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<std::vector<std::pair<int, T>>> rows(n);
    for (int i = 0; i < n; ++i) {
        std::vector<int> cols{i};
        for (int k = 1; k < perRow; ++k) cols.push_back(column(rng));
        if (!messy) {
            std::sort(cols.begin(), cols.end());
            cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
        } else {
            std::shuffle(cols.begin(), cols.end(), rng);
            if (!cols.empty()) cols.push_back(cols.front());
        }
        for (int j : cols) rows[i].push_back({j, value<T>(u(rng), u(rng))});
    }
    return fromRows(n, base, rows);
}

template <class T>
std::vector<T> randomVector(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> v(n);
    for (auto& x : v) x = value<T>(u(rng), u(rng));
    return v;
}

// The named matrices and two random ones, messy or clean.
template <class T>
std::vector<std::pair<std::string, Csr<T>>> testMatrices(int base, bool messy) {
    std::vector<std::pair<std::string, Csr<T>>> all;
    for (const char* name : {"LFAT5.mtx", "can___24.mtx", "cage5.mtx", "west0067.mtx"})
        all.push_back({name, readFile<T>(name, base)});
    all.push_back({"random 50", randomMatrix<T>(50, 6, 11, base, messy)});
    all.push_back({"random 200", randomMatrix<T>(200, 9, 12, base, messy)});
    return all;
}

template <class T>
double tolerance() {
    return std::is_same_v<Real<T>, float> ? 5e-5 : 1e-13;
}

// max |a - b| / (1 + max |b|)
template <class T>
double relativeDifference(const std::vector<T>& a, const std::vector<T>& b) {
    double diff = 0, scale = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        diff = std::max(diff, double(std::abs(a[i] - b[i])));
        scale = std::max(scale, double(std::abs(b[i])));
    }
    return a.size() == b.size() ? diff / (1 + scale) : 1e300;
}

// A device (or a skip) and a library handle for the matrices.
class DeviceTest : public gputest::DeviceTest {
protected:
    void SetUp() override {
        gputest::DeviceTest::SetUp();
        if (IsSkipped()) return;
        context_ = Iterative::Context::create();
    }
    void TearDown() override {
        if (context_) Iterative::Context::destroy(context_->handle());
        context_ = nullptr;
        gputest::DeviceTest::TearDown();
    }
    Iterative::Context& context() { return *context_; }

    template <class T>
    std::shared_ptr<Iterative::CudaCsrMatrixAlloc<T>> upload(Csr<T>& c) {
        return std::make_shared<Iterative::CudaCsrMatrixAlloc<T>>(context(), c.host());
    }
    template <class T>
    std::shared_ptr<Iterative::CudaVectorAlloc<T>> upload(const std::vector<T>& v) {
        return std::make_shared<Iterative::CudaVectorAlloc<T>>(context(), int(v.size()), v.data(),
                                                               1);
    }

    // The outcome of a job on the handle's worker, as the C boundary reports it.
    struct Outcome {
        plixSparseStatus status;
        std::string text;
    };
    Outcome atBoundary(const std::function<void(Iterative::Context&)>& job) {
        const plixSparseStatus status = Iterative::dispatchJob(context_->handle(), job);
        return {status, context_->lastStatus()};
    }

private:
    Iterative::Context* context_ = nullptr;
};

template <class T>
std::vector<T> download(const Iterative::Vector<T>& v) {
    std::vector<T> h(v.size());
    Iterative::HostVectorRef<T> target(v.size(), h.data(), 1);
    Iterative::copyVectorToHost(v, target);
    return h;
}

template <class T>
Csr<T> download(const Iterative::CsrMatrix<T>& m) {
    Iterative::HostCsrMatrixAlloc<T> host(m.rows(), m.cols(), m.nnz(), m.indexBase());
    Iterative::copyCsrToHost(m, host);
    Csr<T> c;
    c.n = m.rows();
    c.base = m.indexBase().value();
    c.rowPtr.assign(host.rowPtr(), host.rowPtr() + m.rows() + 1);
    c.colInd.assign(host.colInd(), host.colInd() + m.nnz());
    c.values.assign(host.values(), host.values() + m.nnz());
    return c;
}

template <class T>
Csr<T> hostArrays(const Iterative::CsrMatrix<T>& m) {
    Csr<T> c;
    c.n = m.rows();
    c.base = m.indexBase().value();
    c.rowPtr.assign(m.rowPtr(), m.rowPtr() + m.rows() + 1);
    c.colInd.assign(m.colInd(), m.colInd() + m.nnz());
    c.values.assign(m.values(), m.values() + m.nnz());
    return c;
}

}  // namespace csrtest
