// The GPU COO and CSC to CSR converters: against the host converters on
// random input, their argument and content checks, and device failures at
// every step. Device data moves only through cudaMalloc, cudaMemcpy and
// cudaFree, as a caller's would.
#include <cuda_runtime_api.h>
#include <cusparse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Converters.h"
#include "plix_sparse.h"

#ifdef PLIX_GPU_EMULATED
#include "plix_standin.h"
#endif

namespace {

bool deviceAnswers() {
    int count = 0;
    const bool found = cudaGetDeviceCount(&count) == cudaSuccess && count > 0;
    (void)cudaGetLastError();
    return found;
}

#define REQUIRE_DEVICE()                                                                \
    do {                                                                                \
        if (!deviceAnswers()) GTEST_SKIP() << "no CUDA device answers on this machine"; \
    } while (0)

// The host and device converters of one value type, from the header's table.

using ValueTypes = ::testing::Types<float, double, plixSparseFloatComplex, plixSparseDoubleComplex>;

// Distinct values, with a distinct imaginary part for the complex types.
template <class T>
T valueOf(int k) {
    return T(0.5 + k);
}
template <>
plixSparseFloatComplex valueOf(int k) {
    return {0.5f + k, 1.0f - 0.25f * k};
}
template <>
plixSparseDoubleComplex valueOf(int k) {
    return {0.5 + k, 1.0 - 0.25 * k};
}
template <class T>
T sentinelValue() {
    return T(-99);
}
template <>
plixSparseFloatComplex sentinelValue() {
    return {-99.0f, 7.0f};
}
template <>
plixSparseDoubleComplex sentinelValue() {
    return {-99.0, 7.0};
}

// Values as (re, im) pairs, so that gtest compares and prints them.
template <class T>
std::pair<double, double> parts(const T& v) {
    return {double(v), 0.0};
}
std::pair<double, double> parts(const plixSparseFloatComplex& v) { return {v.re, v.im}; }
std::pair<double, double> parts(const plixSparseDoubleComplex& v) { return {v.re, v.im}; }
template <class T>
std::vector<std::pair<double, double>> parts(const std::vector<T>& v) {
    std::vector<std::pair<double, double>> p;
    for (const T& x : v) p.push_back(parts(x));
    return p;
}

// Device memory holding a copy of a host array (at least one element, so
// that an empty array still has an address); released at scope end.
template <class T>
class DeviceCopy {
public:
    explicit DeviceCopy(const std::vector<T>& host) : count_(host.size()) {
        void* p = nullptr;
        EXPECT_EQ(cudaMalloc(&p, std::max<size_t>(count_, 1) * sizeof(T)), cudaSuccess);
        data_ = static_cast<T*>(p);
        write(host);
    }
    ~DeviceCopy() { cudaFree(data_); }
    DeviceCopy(const DeviceCopy&) = delete;
    DeviceCopy& operator=(const DeviceCopy&) = delete;

    void write(const std::vector<T>& host) {
        ASSERT_EQ(host.size(), count_);
        if (count_) {
            ASSERT_EQ(cudaMemcpy(data_, host.data(), count_ * sizeof(T), cudaMemcpyHostToDevice),
                      cudaSuccess);
        }
    }
    std::vector<T> read() const {
        std::vector<T> host(count_);
        if (count_) {
            EXPECT_EQ(cudaMemcpy(host.data(), data_, count_ * sizeof(T), cudaMemcpyDeviceToHost),
                      cudaSuccess);
        }
        return host;
    }
    T* get() const { return data_; }

private:
    size_t count_;
    T* data_ = nullptr;
};

constexpr int kIndexSentinel = -777;

// A matrix in COO or CSC form, in its input base.
template <class T>
struct Input {
    int n = 0;
    int nnz = 0;
    std::vector<int> first;   // COO columns, or CSC column offsets
    std::vector<int> second;  // rows
    std::vector<T> values;
};

// Random entries with repeated (row, column) pairs, in no particular order.
struct Entries {
    int n;
    std::vector<int> row, col;
};

Entries randomEntries(int n, int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> index(0, n - 1);
    Entries e{n, {}, {}};
    for (int k = 0; k < count; ++k) {
        if (k > 2 && k % 5 == 0) {
            // Repeat an earlier pair.
            const int earlier = std::uniform_int_distribution<int>(0, k - 1)(rng);
            e.row.push_back(e.row[earlier]);
            e.col.push_back(e.col[earlier]);
        } else {
            e.row.push_back(index(rng));
            e.col.push_back(index(rng));
        }
    }
    return e;
}

template <class T>
Input<T> cooInput(const Entries& e, int base) {
    Input<T> in;
    in.n = e.n;
    in.nnz = static_cast<int>(e.row.size());
    for (int k = 0; k < in.nnz; ++k) {
        in.first.push_back(e.col[k] + base);
        in.second.push_back(e.row[k] + base);
        in.values.push_back(valueOf<T>(k));
    }
    return in;
}

// CSC storage: by column, rows within a column in the entries' (random) order.
template <class T>
Input<T> cscInput(const Entries& e, int base) {
    Input<T> in;
    in.n = e.n;
    in.nnz = static_cast<int>(e.row.size());
    std::vector<int> order(in.nnz);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return e.col[a] < e.col[b]; });
    in.first.assign(e.n + 1, 0);
    for (int k : order) {
        ++in.first[e.col[k] + 1];
        in.second.push_back(e.row[k] + base);
        in.values.push_back(valueOf<T>(k));
    }
    for (int j = 0; j < e.n; ++j) in.first[j + 1] += in.first[j];
    for (int& p : in.first) p += base;
    return in;
}

template <class T>
struct Csr {
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;
};

// Output arrays filled with sentinels, on the device and as prior contents.
template <class T>
struct DeviceOutput {
    DeviceOutput(int n, int nnz)
        : colPrior(std::max(nnz, 0), kIndexSentinel),
          rowPrior(std::max(n, 0) + 1, kIndexSentinel),
          valuePrior(std::max(nnz, 0), sentinelValue<T>()),
          colInd(colPrior),
          rowPtr(rowPrior),
          values(valuePrior) {}
    void reset() {
        colInd.write(colPrior);
        rowPtr.write(rowPrior);
        values.write(valuePrior);
    }
    Csr<T> read() const { return {rowPtr.read(), colInd.read(), values.read()}; }
    bool untouched() const {
        return rowPtr.read() == rowPrior && colInd.read() == colPrior &&
               parts(values.read()) == parts(valuePrior);
    }
    std::vector<int> colPrior, rowPrior;
    std::vector<T> valuePrior;
    DeviceCopy<int> colInd, rowPtr;
    DeviceCopy<T> values;
};

// The input on the device, with the call of one converter over it.
template <class T>
struct DeviceCall {
    explicit DeviceCall(const Input<T>& in)
        : input(in), first(in.first), second(in.second), values(in.values), out(in.n, in.nnz) {}
    template <class F>
    plixSparseStatus run(F convert, int inBase, int outBase) {
        return convert(input.n, input.nnz, first.get(), second.get(), values.get(),
                       out.colInd.get(), out.rowPtr.get(), out.values.get(), inBase, outBase);
    }
    Input<T> input;
    DeviceCopy<int> first, second;
    DeviceCopy<T> values;
    DeviceOutput<T> out;
};

template <class T, class F>
Csr<T> hostConversion(F convert, const Input<T>& in, int inBase, int outBase) {
    Csr<T> c{std::vector<int>(in.n + 1), std::vector<int>(in.nnz), std::vector<T>(in.nnz)};
    // One spare element each, so that no pointer is null for nnz = 0.
    std::vector<int> first(in.first), second(in.second);
    std::vector<T> values(in.values);
    first.push_back(0);
    second.push_back(0);
    values.push_back(T());
    c.colInd.push_back(0);
    c.values.push_back(T());
    EXPECT_EQ(convert(in.n, in.nnz, first.data(), second.data(), values.data(), c.colInd.data(),
                      c.rowPtr.data(), c.values.data(), inBase, outBase),
              plixSparseNoError);
    c.colInd.pop_back();
    c.values.pop_back();
    return c;
}

// Repeated (row, column) entries may come in any order from cuSPARSE: sort
// the values of each such run.
template <class T>
Csr<T> runsSorted(Csr<T> c) {
    for (size_t k = 0; k < c.colInd.size();) {
        size_t end = k + 1;
        while (end < c.colInd.size() && c.colInd[end] == c.colInd[k] &&
               std::find(c.rowPtr.begin(), c.rowPtr.end(), static_cast<int>(end) + c.rowPtr[0]) ==
                   c.rowPtr.end())
            ++end;
        std::sort(c.values.begin() + k, c.values.begin() + end,
                  [](const T& a, const T& b) { return parts(a) < parts(b); });
        k = end;
    }
    return c;
}

template <class T>
void expectSame(const Csr<T>& got, const Csr<T>& want) {
    EXPECT_EQ(got.rowPtr, want.rowPtr);
    EXPECT_EQ(got.colInd, want.colInd);
    EXPECT_EQ(parts(got.values), parts(want.values));
}

const int kBases[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

struct Size {
    int n, count;
};
const Size kSizes[] = {{1, 1}, {1, 4}, {6, 20}, {40, 200}, {300, 2500}};

template <class T>
class DeviceConverterTest : public ::testing::Test {};
TYPED_TEST_SUITE(DeviceConverterTest, ValueTypes);

TYPED_TEST(DeviceConverterTest, CooMatchesHostConverterOnRandomInput) {
    REQUIRE_DEVICE();
    using T = TypeParam;
    for (const Size& s : kSizes) {
        const Entries e = randomEntries(s.n, s.count, 17u * s.n + s.count);
        for (const auto& b : kBases) {
            SCOPED_TRACE("n " + std::to_string(s.n) + ", nnz " + std::to_string(s.count) +
                         ", bases " + std::to_string(b[0]) + " to " + std::to_string(b[1]));
            const Input<T> in = cooInput<T>(e, b[0]);
            DeviceCall<T> call(in);
            ASSERT_EQ(call.run(Converters<T>::deviceCoo, b[0], b[1]), plixSparseNoError);
            // Same order as the host's stable sort, duplicates included.
            expectSame(call.out.read(), hostConversion(Converters<T>::hostCoo, in, b[0], b[1]));
        }
    }
}

TYPED_TEST(DeviceConverterTest, CscMatchesHostConverterOnRandomInput) {
    REQUIRE_DEVICE();
    using T = TypeParam;
    for (const Size& s : kSizes) {
        const Entries e = randomEntries(s.n, s.count, 31u * s.n + s.count);
        for (const auto& b : kBases) {
            SCOPED_TRACE("n " + std::to_string(s.n) + ", nnz " + std::to_string(s.count) +
                         ", bases " + std::to_string(b[0]) + " to " + std::to_string(b[1]));
            const Input<T> in = cscInput<T>(e, b[0]);
            DeviceCall<T> call(in);
            ASSERT_EQ(call.run(Converters<T>::deviceCsc, b[0], b[1]), plixSparseNoError);
            expectSame(runsSorted(call.out.read()),
                       runsSorted(hostConversion(Converters<T>::hostCsc, in, b[0], b[1])));
        }
    }
}

TYPED_TEST(DeviceConverterTest, EmptyMatricesWriteOnlyTheRowOffsets) {
    REQUIRE_DEVICE();
    using T = TypeParam;
    for (int n : {0, 4}) {
        for (const auto& b : kBases) {
            SCOPED_TRACE("n " + std::to_string(n) + ", bases " + std::to_string(b[0]) + " to " +
                         std::to_string(b[1]));
            const Entries none{n, {}, {}};
            for (bool csc : {false, true}) {
                DeviceCall<T> call(csc ? cscInput<T>(none, b[0]) : cooInput<T>(none, b[0]));
                ASSERT_EQ(
                    call.run(csc ? Converters<T>::deviceCsc : Converters<T>::deviceCoo, b[0], b[1]),
                    plixSparseNoError);
                EXPECT_EQ(call.out.rowPtr.read(), std::vector<int>(n + 1, b[1]));
            }
        }
    }
}

// ------------------------------------------------------------ argument errors

struct ArgumentCase {
    const char* name;
    int n, nnz;
    int nullArgument;  // 0..5 for the six arrays in parameter order, -1 none
    int inBase, outBase;
};

const ArgumentCase kArgumentCases[] = {
    {"n = -1", -1, 2, -1, 0, 0},
    {"nnz = -1", 2, -1, -1, 0, 0},
    {"null column-side input", 2, 2, 0, 0, 0},
    {"null row indices", 2, 2, 1, 0, 0},
    {"null values", 2, 2, 2, 0, 0},
    {"null output columns", 2, 2, 3, 0, 0},
    {"null output row offsets", 2, 2, 4, 0, 0},
    {"null output values", 2, 2, 5, 0, 0},
    {"null array with n = 0 and nnz = 0", 0, 0, 4, 0, 0},
    {"input base 2", 2, 2, -1, 2, 0},
    {"input base -1", 2, 2, -1, -1, 0},
    {"output base 2", 2, 2, -1, 0, 2},
    {"output base -1", 2, 2, -1, 0, -1},
};

// Argument errors make no GPU call: host arrays stand in for device ones
// (a GPU call on them would fail), and they must come back untouched.
TYPED_TEST(DeviceConverterTest, ArgumentErrorsWriteNothingAndCallNoDevice) {
    using T = TypeParam;
    for (bool csc : {false, true}) {
        for (const ArgumentCase& c : kArgumentCases) {
            SCOPED_TRACE(std::string(csc ? "csc: " : "coo: ") + c.name);
            std::vector<int> first{0, 1, 2}, second{0, 1}, colInd(2, kIndexSentinel),
                rowPtr(3, kIndexSentinel);
            std::vector<T> values{valueOf<T>(0), valueOf<T>(1)}, outValues(2, sentinelValue<T>());
            void* arrays[6] = {first.data(),  second.data(), values.data(),
                               colInd.data(), rowPtr.data(), outValues.data()};
            if (c.nullArgument >= 0) arrays[c.nullArgument] = nullptr;
#ifdef PLIX_GPU_EMULATED
            plixStandinResetCallCounts();
#endif
            const auto convert = csc ? Converters<T>::deviceCsc : Converters<T>::deviceCoo;
            EXPECT_EQ(convert(c.n, c.nnz, static_cast<const int*>(arrays[0]),
                              static_cast<const int*>(arrays[1]), static_cast<const T*>(arrays[2]),
                              static_cast<int*>(arrays[3]), static_cast<int*>(arrays[4]),
                              static_cast<T*>(arrays[5]), c.inBase, c.outBase),
                      plixSparseArgumentError);
            EXPECT_EQ(colInd, std::vector<int>(2, kIndexSentinel));
            EXPECT_EQ(rowPtr, std::vector<int>(3, kIndexSentinel));
            EXPECT_EQ(parts(outValues), parts(std::vector<T>(2, sentinelValue<T>())));
#ifdef PLIX_GPU_EMULATED
            for (const char* entry :
                 {"cudaMalloc", "cudaMemcpy", "cudaGetDevice", "launch", "cusparseCreate"})
                EXPECT_EQ(plixStandinCallCount(entry), 0) << entry;
#endif
        }
    }
}

// --------------------------------------------------------- malformed indices

struct MalformedCase {
    const char* name;
    bool csc;
    int n;
    std::vector<int> first, second;  // zero-based; the input base is added
    int nnz;
};

const std::vector<MalformedCase>& malformedCases() {
    static const std::vector<MalformedCase> cases = {
        {"coo row below the base", false, 3, {0, 1, 2}, {0, -1, 2}, 3},
        {"coo row past the last", false, 3, {0, 1, 2}, {0, 3, 2}, 3},
        {"coo column below the base", false, 3, {0, -1, 2}, {0, 1, 2}, 3},
        {"coo column past the last", false, 3, {0, 1, 3}, {0, 1, 2}, 3},
        {"coo entries with n = 0", false, 0, {0}, {0}, 1},
        {"csc offsets starting past the base", true, 3, {1, 1, 2, 3}, {0, 1, 2}, 2},
        {"csc offsets starting below the base", true, 3, {-1, 1, 2, 3}, {0, 1, 2}, 4},
        {"csc offsets decreasing", true, 3, {0, 2, 1, 3}, {0, 1, 2}, 3},
        {"csc last offset below base + nnz", true, 3, {0, 1, 2, 2}, {0, 1, 2}, 3},
        {"csc last offset past base + nnz", true, 3, {0, 1, 2, 3}, {0, 1, 2}, 2},
        {"csc row below the base", true, 3, {0, 1, 2, 3}, {0, -1, 2}, 3},
        {"csc row past the last", true, 3, {0, 1, 2, 3}, {0, 1, 3}, 3},
        {"csc n = 0 with an offset past the base", true, 0, {1}, {0}, 0},
        {"csc n = 0 with an entry", true, 0, {0}, {0}, 1},
    };
    return cases;
}

TYPED_TEST(DeviceConverterTest, MalformedIndicesGiveArgumentErrorAndWriteNothing) {
    REQUIRE_DEVICE();
    using T = TypeParam;
    for (const MalformedCase& c : malformedCases()) {
        for (const auto& b : kBases) {
            SCOPED_TRACE(std::string(c.name) + ", bases " + std::to_string(b[0]) + " to " +
                         std::to_string(b[1]));
            Input<T> in;
            in.n = c.n;
            in.nnz = c.nnz;
            for (int v : c.first) in.first.push_back(v + b[0]);
            for (int v : c.second) in.second.push_back(v + b[0]);
            for (size_t k = 0; k < c.second.size(); ++k) in.values.push_back(valueOf<T>(int(k)));
            DeviceCall<T> call(in);
            EXPECT_EQ(
                call.run(c.csc ? Converters<T>::deviceCsc : Converters<T>::deviceCoo, b[0], b[1]),
                plixSparseArgumentError);
            EXPECT_TRUE(call.out.untouched());
        }
    }
}

// Calls on several threads at once share nothing: each gets its own result.
TEST(DeviceConverterThreads, ConcurrentCallsConvertIndependently) {
    REQUIRE_DEVICE();
    constexpr int kThreads = 4;
    std::vector<std::string> failures(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            const Entries e = randomEntries(50 + t, 400, 100u + t);
            for (int round = 0; round < 5; ++round) {
                const bool csc = (round + t) % 2 == 1;
                const Input<double> in = csc ? cscInput<double>(e, 1) : cooInput<double>(e, 1);
                DeviceCall<double> call(in);
                using Double = Converters<double>;
                const auto device = csc ? Double::deviceCsc : Double::deviceCoo;
                const auto host = csc ? Double::hostCsc : Double::hostCoo;
                const Csr<double> want = runsSorted(hostConversion(host, in, 1, 0));
                if (call.run(device, 1, 0) != plixSparseNoError) {
                    failures[t] = "conversion failed";
                    return;
                }
                const Csr<double> got = runsSorted(call.out.read());
                if (got.rowPtr != want.rowPtr || got.colInd != want.colInd ||
                    parts(got.values) != parts(want.values)) {
                    failures[t] = "result differs from the host converter's";
                    return;
                }
            }
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], "") << "thread " << t;
}

#ifdef PLIX_GPU_EMULATED

// ----------------------------------------------------- injected device faults

struct Fault {
    const char* entry;
    int status;
    plixSparseStatus expected;
};

const Fault kFaults[] = {
    {"cudaMalloc", cudaErrorMemoryAllocation, plixSparseInsufficientMemory},
    {"cudaMemcpy", cudaErrorInvalidValue, plixSparseRuntimeError},
    {"launch", cudaErrorLaunchOutOfResources, plixSparseRuntimeError},
    {"cusparseCreate", CUSPARSE_STATUS_ALLOC_FAILED, plixSparseInsufficientMemory},
    {"cusparseCreate", CUSPARSE_STATUS_NOT_INITIALIZED, plixSparseRuntimeError},
    {"cusparseCsr2cscEx2_bufferSize", CUSPARSE_STATUS_INTERNAL_ERROR, plixSparseRuntimeError},
    {"cusparseCsr2cscEx2", CUSPARSE_STATUS_ALLOC_FAILED, plixSparseInsufficientMemory},
    {"cusparseCsr2cscEx2", CUSPARSE_STATUS_EXECUTION_FAILED, plixSparseRuntimeError},
};

// Fails each call of each entry point in turn: the converter answers 5 or 7,
// leaves no device allocation and no pending error, and the next clean call
// converts.
template <class T, class F>
void failEveryStep(const Input<T>& in, F convert,
                   const std::vector<std::pair<const char*, long>>& leastCalls) {
    DeviceCall<T> call(in);
    const long baseline = plixStandinLiveAllocations(-1);
    plixStandinResetCallCounts();
    ASSERT_EQ(call.run(convert, 0, 1), plixSparseNoError);
    std::vector<long> calls;
    for (const Fault& f : kFaults) calls.push_back(plixStandinCallCount(f.entry));
    for (const auto& least : leastCalls)
        EXPECT_GE(plixStandinCallCount(least.first), least.second) << least.first;
    const Csr<T> clean = call.out.read();
    ASSERT_EQ(plixStandinLiveAllocations(-1), baseline);

    for (size_t i = 0; i < std::size(kFaults); ++i) {
        const Fault& f = kFaults[i];
        for (long nth = 1; nth <= calls[i]; ++nth) {
            SCOPED_TRACE(std::string(f.entry) + " call " + std::to_string(nth) + " returning " +
                         std::to_string(f.status));
            call.out.reset();
            plixStandinResetCallCounts();
            plixStandinInject(f.entry, nth, f.status);
            EXPECT_EQ(call.run(convert, 0, 1), f.expected);
            plixStandinClearInjections();
            EXPECT_EQ(plixStandinLiveAllocations(-1), baseline);
            // Every handle made is destroyed; a failed creation made none.
            const bool createFailed = std::string(f.entry) == "cusparseCreate";
            EXPECT_EQ(plixStandinCallCount("cusparseDestroy"),
                      plixStandinCallCount("cusparseCreate") - (createFailed ? 1 : 0));
            EXPECT_EQ(cudaGetLastError(), cudaSuccess);
        }
    }
    call.out.reset();
    ASSERT_EQ(call.run(convert, 0, 1), plixSparseNoError);
    expectSame(call.out.read(), clean);
}

TYPED_TEST(DeviceConverterTest, CooDeviceFailuresGiveStatusAndLeaveNothing) {
    REQUIRE_DEVICE();
    using T = TypeParam;
    const Input<T> in = cooInput<T>(randomEntries(30, 120, 5), 0);
    // Beyond the permutation and the row keys, the sorts' temporaries come
    // from the device allocation as well.
    failEveryStep(in, Converters<T>::deviceCoo,
                  {{"cudaMalloc", 3}, {"cudaMemcpy", 1}, {"launch", 1}});
}

TYPED_TEST(DeviceConverterTest, CscDeviceFailuresGiveStatusAndLeaveNothing) {
    REQUIRE_DEVICE();
    using T = TypeParam;
    const Input<T> in = cscInput<T>(randomEntries(30, 120, 6), 0);
    failEveryStep(in, Converters<T>::deviceCsc,
                  {{"launch", 1},
                   {"cusparseCreate", 1},
                   {"cusparseCsr2cscEx2_bufferSize", 1},
                   {"cusparseCsr2cscEx2", 1}});
}

// With no usable device every converter answers 7 before it makes a
// cuSPARSE handle (whose creation would print), and prints nothing.
TYPED_TEST(DeviceConverterTest, WithoutUsableDeviceAnswerRuntimeErrorAndPrintNothing) {
    REQUIRE_DEVICE();
    using T = TypeParam;
    const Entries e = randomEntries(5, 12, 8);
    const Entries none{0, {}, {}};
    for (bool csc : {false, true}) {
        for (const Entries* entries : {&e, &none}) {
            SCOPED_TRACE(std::string(csc ? "csc" : "coo") + ", n " + std::to_string(entries->n));
            DeviceCall<T> call(csc ? cscInput<T>(*entries, 0) : cooInput<T>(*entries, 0));
            const long baseline = plixStandinLiveAllocations(-1);
            plixStandinResetCallCounts();
            plixStandinSetDriverFailure(cudaErrorNoDevice);
            ::testing::internal::CaptureStderr();
            const plixSparseStatus status =
                call.run(csc ? Converters<T>::deviceCsc : Converters<T>::deviceCoo, 0, 0);
            const std::string printed = ::testing::internal::GetCapturedStderr();
            plixStandinSetDriverFailure(cudaSuccess);
            EXPECT_EQ(status, plixSparseRuntimeError);
            EXPECT_EQ(printed, "");
            EXPECT_EQ(plixStandinCallCount("cusparseCreate"), 0);
            EXPECT_EQ(plixStandinLiveAllocations(-1), baseline);
            EXPECT_EQ(cudaGetLastError(), cudaSuccess);
        }
    }
}

#else

// ------------------------------------------------ product build, no device

// Without a device every converter answers 7 and prints nothing. The arrays
// are host memory: no device exists to read them.
TYPED_TEST(DeviceConverterTest, WithoutDeviceAnswerRuntimeErrorAndPrintNothing) {
    if (deviceAnswers())
        GTEST_SKIP() << "a CUDA device answers; this checks the answer without one";
    using T = TypeParam;
    std::vector<int> first{0, 1, 2}, second{0, 1}, colInd(2), rowPtr(3);
    std::vector<T> values{valueOf<T>(0), valueOf<T>(1)}, outValues(2);
    const Size sizes[] = {{2, 2}, {2, 0}, {0, 0}};
    for (bool csc : {false, true}) {
        for (const Size& s : sizes) {
            SCOPED_TRACE(std::string(csc ? "csc" : "coo") + ", n " + std::to_string(s.n) +
                         ", nnz " + std::to_string(s.count));
            const auto convert = csc ? Converters<T>::deviceCsc : Converters<T>::deviceCoo;
            ::testing::internal::CaptureStderr();
            const plixSparseStatus status =
                convert(s.n, s.count, first.data(), second.data(), values.data(), colInd.data(),
                        rowPtr.data(), outValues.data(), 0, 1);
            EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(status, plixSparseRuntimeError);
        }
    }
}

#endif

}  // namespace
