#pragma once
// A small Hermitian positive definite system with a known solution, held in
// the three index formats and the four value types, and a harness that calls
// one-call solves through their C names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "plix_sparse.h"

namespace onecall_test {

using Exact = std::complex<double>;

template <class T>
struct Scalar;
template <>
struct Scalar<float> {
    static float from(Exact v) { return static_cast<float>(v.real()); }
    static Exact to(float v) { return v; }
    static constexpr bool isComplex = false;
    static constexpr double tolerance = 1e-5;
};
template <>
struct Scalar<double> {
    static double from(Exact v) { return v.real(); }
    static Exact to(double v) { return v; }
    static constexpr bool isComplex = false;
    static constexpr double tolerance = 1e-10;
};
template <>
struct Scalar<plixSparseFloatComplex> {
    static plixSparseFloatComplex from(Exact v) {
        return {static_cast<float>(v.real()), static_cast<float>(v.imag())};
    }
    static Exact to(plixSparseFloatComplex v) { return {v.re, v.im}; }
    static constexpr bool isComplex = true;
    static constexpr double tolerance = 1e-5;
};
template <>
struct Scalar<plixSparseDoubleComplex> {
    static plixSparseDoubleComplex from(Exact v) { return {v.real(), v.imag()}; }
    static Exact to(plixSparseDoubleComplex v) { return {v.re, v.im}; }
    static constexpr bool isComplex = true;
    static constexpr double tolerance = 1e-10;
};

struct Entry {
    int row;
    int col;
    Exact value;
};

// Strictly diagonally dominant with a positive, varying diagonal and
// Hermitian off-diagonals at distances 1 and 3: Hermitian positive definite.
// Gershgorin puts every eigenvalue in [4 - 3.36, 6 + 3.36], so the
// condition number is below 15.
inline std::vector<Entry> hpdEntries(int n, bool complexValues) {
    const Exact near = complexValues ? Exact(-1.0, 0.5) : Exact(-1.0, 0.0);
    const Exact far = complexValues ? Exact(0.5, -0.25) : Exact(0.5, 0.0);
    std::vector<Entry> entries;
    for (int i = 0; i < n; ++i) {
        entries.push_back({i, i, Exact(4.0 + i % 3, 0.0)});
        if (i + 1 < n) {
            entries.push_back({i, i + 1, near});
            entries.push_back({i + 1, i, std::conj(near)});
        }
        if (i + 3 < n) {
            entries.push_back({i, i + 3, far});
            entries.push_back({i + 3, i, std::conj(far)});
        }
    }
    return entries;
}
constexpr double conditionBound = 9.36 / 0.64;

struct IndexArrays {
    const void* values;
    const int* first;
    const int* second;
};

template <class T>
struct System {
    int n = 0;
    std::vector<Entry> stored;  // entries as rounded to T
    std::vector<Exact> solution;
    std::vector<T> b;
    std::vector<T> cooValues, csrValues, cscValues;
    std::vector<int> cooRow, cooCol, csrRowPtr, csrCol, cscRow, cscColPtr;

    explicit System(int order) : n(order) {
        std::vector<Entry> exact = hpdEntries(n, Scalar<T>::isComplex);
        for (const Entry& e : exact)
            stored.push_back({e.row, e.col, Scalar<T>::to(Scalar<T>::from(e.value))});
        for (int i = 0; i < n; ++i)
            solution.push_back(Scalar<T>::isComplex ? Exact(1.0 + 0.1 * i, 0.5 - 0.05 * i)
                                                    : Exact(1.0 + 0.1 * i, 0.0));
        std::vector<Exact> rhs(n);
        for (const Entry& e : stored) rhs[e.row] += e.value * solution[e.col];
        for (Exact v : rhs) b.push_back(Scalar<T>::from(v));

        // COO in an order that is neither by rows nor by columns.
        // Even positions forwards, then odd positions backwards.
        const int count = static_cast<int>(stored.size());
        std::vector<Entry> shuffled;
        for (int i = 0; i < count; i += 2) shuffled.push_back(stored[i]);
        for (int i = count % 2 ? count - 2 : count - 1; i > 0; i -= 2)
            shuffled.push_back(stored[i]);
        for (const Entry& e : shuffled) {
            cooRow.push_back(e.row);
            cooCol.push_back(e.col);
            cooValues.push_back(Scalar<T>::from(e.value));
        }
        compress([](const Entry& e) { return e.row; }, [](const Entry& e) { return e.col; },
                 csrRowPtr, csrCol, csrValues);
        compress([](const Entry& e) { return e.col; }, [](const Entry& e) { return e.row; },
                 cscColPtr, cscRow, cscValues);
    }

    int nnz() const { return static_cast<int>(stored.size()); }

    IndexArrays arrays(const std::string& format) const {
        if (format == "coo") return {cooValues.data(), cooRow.data(), cooCol.data()};
        if (format == "csr") return {csrValues.data(), csrRowPtr.data(), csrCol.data()};
        return {cscValues.data(), cscRow.data(), cscColPtr.data()};
    }

    // ||b - A x|| / ||b|| with the A and b that were passed.
    double relativeResidual(const std::vector<T>& x) const {
        std::vector<Exact> r(n);
        for (int i = 0; i < n; ++i) r[i] = Scalar<T>::to(b[i]);
        for (const Entry& e : stored) r[e.row] -= e.value * Scalar<T>::to(x[e.col]);
        double rr = 0.0, bb = 0.0;
        for (int i = 0; i < n; ++i) {
            rr += std::norm(r[i]);
            bb += std::norm(Scalar<T>::to(b[i]));
        }
        return std::sqrt(rr / bb);
    }

    double relativeError(const std::vector<T>& x) const {
        double ee = 0.0, ss = 0.0;
        for (int i = 0; i < n; ++i) {
            ee += std::norm(Scalar<T>::to(x[i]) - solution[i]);
            ss += std::norm(solution[i]);
        }
        return std::sqrt(ee / ss);
    }

private:
    template <class Major, class Minor>
    void compress(Major major, Minor minor, std::vector<int>& ptr, std::vector<int>& ind,
                  std::vector<T>& values) {
        std::vector<Entry> sorted = stored;
        std::sort(sorted.begin(), sorted.end(), [&](const Entry& l, const Entry& r) {
            return major(l) != major(r) ? major(l) < major(r) : minor(l) < minor(r);
        });
        ptr.assign(n + 1, 0);
        for (const Entry& e : sorted) {
            ++ptr[major(e) + 1];
            ind.push_back(minor(e));
            values.push_back(Scalar<T>::from(e.value));
        }
        for (int i = 0; i < n; ++i) ptr[i + 1] += ptr[i];
    }
};

template <class PO, class FO, class SO, class PCO, class T>
using OneCallFunction = plixSparseStatus (*)(plixSparseHandle, const plixSparseConfig*, const PO*,
                                             const FO*, const SO*, const PCO*, int, int, const T*,
                                             const int*, const int*, T*, const T*,
                                             plixSparseResult*);

// Option records filled by their exported initialisers.
#define ONECALL_TEST_INIT_RECORD(R)                                                 \
    inline void initRecord(plixSparseHandle handle, plixSparse##R##Options* opts) { \
        plixSparse##R##OptionsInit(handle, opts);                                   \
    }
PLIX_SPARSE_OPTION_RECORDS(ONECALL_TEST_INIT_RECORD)
#undef ONECALL_TEST_INIT_RECORD

// The solver and preconditioner fields that a test can spoil.
inline bool spoil(plixSparseBicgstablOptions& o, int v) { return o.l = v, true; }
inline bool spoil(plixSparseGmresOptions& o, int v) { return o.restart = v, true; }
inline bool spoil(plixSparseBlockjacobiOptions& o, int v) { return o.blockSize = v, true; }
template <class R>
bool spoil(R&, int) {
    return false;
}

enum class ConfigChoice { TypeTolerance, Null, Initialised };

// Departures from a valid call.
struct Call {
    ConfigChoice config = ConfigChoice::TypeTolerance;
    bool initialisedRecords = false;  // otherwise null records
    int maxIterations = 500;
    const int* indexing = nullptr;
    const int* platformDebug = nullptr;
    const int* solverField = nullptr;   // l or restart
    const int* precondField = nullptr;  // blockSize
    const double* relativeTolerance = nullptr;
    int n = -2;  // -2: the system's order
    int nnz = -2;
    bool nullA = false, nullFirst = false, nullSecond = false, nullX = false, nullB = false;
    bool nullResult = false;
    bool nullHandle = false;
    bool oneBased = false;  // pass the arrays one-based with indexing 1
};

// What one call left behind.
struct Outcome {
    plixSparseStatus status = plixSparseUnspecifiedError;
    bool recordApplies = true;  // false when the spoiled field is not in this member's records
    plixSparseResult result{};
    bool resultUntouched = false;
    bool xUntouched = false;
    double residual = 0.0;
    double error = 0.0;
    double tolerance = 0.0;
    std::vector<Exact> x;
    std::string lastStatus;
};

inline std::string lastStatusText(plixSparseHandle handle) {
    char buf[1024] = {0};
    plixSparseGetLastStatusString(handle, buf, static_cast<int>(sizeof buf));
    return buf;
}

inline void shiftBase(std::vector<int>& v) {
    for (int& i : v) ++i;
}

struct Harness {
    plixSparseHandle handle = nullptr;
    int order = 16;

    template <class PO, class FO, class SO, class PCO, class T>
    Outcome invoke(OneCallFunction<PO, FO, SO, PCO, T> fn, const std::string& format,
                   const Call& call) {
        System<T> system(order);
        if (call.oneBased) {
            for (auto* v : {&system.cooRow, &system.cooCol, &system.csrRowPtr, &system.csrCol,
                            &system.cscRow, &system.cscColPtr})
                shiftBase(*v);
        }
        IndexArrays arrays = system.arrays(format);
        Outcome out;

        plixSparseConfig config{};
        plixSparseConfigInit(handle, &config);
        if (call.config == ConfigChoice::TypeTolerance) {
            config.relativeTolerance = Scalar<T>::tolerance;
            config.maxIterations = call.maxIterations;
        }
        if (call.relativeTolerance) config.relativeTolerance = *call.relativeTolerance;
        out.tolerance = config.relativeTolerance;

        PO po{};
        FO fo{};
        SO so{};
        PCO pco{};
        initRecord(handle, &po);
        initRecord(handle, &fo);
        initRecord(handle, &so);
        initRecord(handle, &pco);
        bool records = call.initialisedRecords;
        if (call.oneBased) fo.indexing = 1;
        if (call.indexing) fo.indexing = *call.indexing;
        if (call.platformDebug) po.debug = *call.platformDebug;
        if (call.solverField) out.recordApplies = spoil(so, *call.solverField);
        if (call.precondField) out.recordApplies = spoil(pco, *call.precondField);
        const bool spoiled = call.indexing || call.platformDebug || call.solverField ||
                             call.precondField || call.oneBased;

        // A sentinel x and result show whether anything wrote them.
        const T sentinel = Scalar<T>::from(Exact(7.0, Scalar<T>::isComplex ? -3.0 : 0.0));
        std::vector<T> x(system.n, sentinel);
        plixSparseResult before;
        std::memset(&before, 0x5a, sizeof before);
        plixSparseResult result = before;

        out.status =
            fn(call.nullHandle ? nullptr : handle,
               call.config == ConfigChoice::Null ? nullptr : &config,
               records || spoiled ? &po : nullptr, records || spoiled ? &fo : nullptr,
               records || spoiled ? &so : nullptr, records || spoiled ? &pco : nullptr,
               call.n == -2 ? system.n : call.n, call.nnz == -2 ? system.nnz() : call.nnz,
               call.nullA ? nullptr : static_cast<const T*>(arrays.values),
               call.nullFirst ? nullptr : arrays.first, call.nullSecond ? nullptr : arrays.second,
               call.nullX ? nullptr : x.data(), call.nullB ? nullptr : system.b.data(),
               call.nullResult ? nullptr : &result);

        out.result = result;
        out.resultUntouched = std::memcmp(&result, &before, sizeof result) == 0;
        out.xUntouched = std::all_of(x.begin(), x.end(), [&](const T& v) {
            return std::memcmp(&v, &sentinel, sizeof v) == 0;
        });
        out.residual = system.relativeResidual(x);
        out.error = system.relativeError(x);
        for (const T& v : x) out.x.push_back(Scalar<T>::to(v));
        out.lastStatus = lastStatusText(handle);
        return out;
    }
};

// One grid member, reached through its C name.
struct Member {
    std::string name;
    std::string platform;
    char letter;
    std::string format;
    std::string solver;
    std::string preconditioner;
    Outcome (*run)(Harness&, const Member&, const Call&);
};

inline std::ostream& operator<<(std::ostream& os, const Member& m) { return os << m.name; }

// Every member of the host grid, each calling its own C function.
// The preconditioner word of a member's name from its setter word.
constexpr const char* preconditionerWord(const char* setterWord) {
    return setterWord[0] == 'N' && setterWord[1] == 'o' && setterWord[2] == '\0' ? "" : setterWord;
}

#define ONECALL_TEST_MEMBER(P, PO, L, T, F, FO, S, SO, SPC, PCS, PCO)   \
    Member{"plixSparse" #P #L#F #SPC,                                   \
           #P,                                                          \
           #L[0],                                                       \
           #F,                                                          \
           #S,                                                          \
           preconditionerWord(#PCS),                                    \
           [](Harness& h, const Member& m, const Call& c) {             \
               return h.invoke(&plixSparse##P##L##F##SPC, m.format, c); \
           }},
// The host platform's rows; the GPU platforms' members are in GpuHarness.h.
inline const std::vector<Member>& gridMembers() {
    static const std::vector<Member> members = {
        PLIX_SPARSE_ONECALL_TYPES(ONECALL_TEST_MEMBER, Host, Host)};
    return members;
}
#undef ONECALL_TEST_MEMBER

inline const Member& member(const std::string& name) {
    for (const Member& m : gridMembers())
        if (m.name == name) return m;
    throw std::runtime_error("no member " + name);
}

}  // namespace onecall_test
