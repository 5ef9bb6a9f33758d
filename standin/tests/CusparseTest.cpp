// The stand-in's cuSPARSE routines against dense references computed here,
// their refusals of input outside the routines' contracts, and injection.
#define DISABLE_CUSPARSE_DEPRECATED
#include <cusparse.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "plix_standin.h"

namespace {

template <class T>
struct Real {
    using type = T;
};
template <class R>
struct Real<std::complex<R>> {
    using type = R;
};
template <class T>
using RealOf = typename Real<T>::type;

template <class T>
constexpr bool isComplex = !std::is_same<T, RealOf<T>>::value;

template <class T>
cudaDataType cudaTypeOf() {
    if (std::is_same<T, float>::value) return CUDA_R_32F;
    if (std::is_same<T, double>::value) return CUDA_R_64F;
    if (std::is_same<T, std::complex<float>>::value) return CUDA_C_32F;
    return CUDA_C_64F;
}

template <class T>
T conj(const T& v) {
    if constexpr (isComplex<T>) return std::conj(v);
    else return v;
}

template <class T>
double tolerance() {
    return std::is_same<RealOf<T>, float>::value ? 2e-4 : 1e-12;
}

template <class T>
T make(double re, double im) {
    if constexpr (isComplex<T>) return T(static_cast<RealOf<T>>(re), static_cast<RealOf<T>>(im));
    else return static_cast<T>(re);
}

template <class T>
void expectNear(const std::vector<T>& expected, const std::vector<T>& actual, double scale = 1) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LE(
            std::abs(expected[i] - actual[i]),
            tolerance<T>() * std::max(scale, 1.0) * std::max(1.0, double(std::abs(expected[i]))))
            << "element " << i;
}

// One device allocation, freed on destruction.
class DeviceArray {
public:
    explicit DeviceArray(std::size_t bytes) { EXPECT_EQ(cudaMalloc(&p_, bytes), cudaSuccess); }
    template <class T>
    explicit DeviceArray(const std::vector<T>& host)
        : DeviceArray(std::max<std::size_t>(1, host.size() * sizeof(T))) {
        if (!host.empty()) {
            EXPECT_EQ(cudaMemcpy(p_, host.data(), host.size() * sizeof(T), cudaMemcpyHostToDevice),
                      cudaSuccess);
        }
    }
    ~DeviceArray() { cudaFree(p_); }
    DeviceArray(const DeviceArray&) = delete;
    DeviceArray& operator=(const DeviceArray&) = delete;
    template <class T = void>
    T* get() const {
        return static_cast<T*>(p_);
    }
    template <class T>
    std::vector<T> read(std::size_t n) const {
        std::vector<T> host(n);
        if (n) {
            EXPECT_EQ(cudaMemcpy(host.data(), p_, n * sizeof(T), cudaMemcpyDeviceToHost),
                      cudaSuccess);
        }
        return host;
    }
    void release() {
        cudaFree(p_);
        p_ = nullptr;
    }

private:
    void* p_ = nullptr;
};

// A CSR matrix on the host, with its index base applied.
template <class T>
struct Csr {
    int rows = 0;
    int cols = 0;
    int base = 0;
    std::vector<int> rowPtr;
    std::vector<int> colInd;
    std::vector<T> values;
    int nnz() const { return static_cast<int>(colInd.size()); }

    // Entries given per row in storage order as (column, value).
    static Csr fromRows(int cols, const std::vector<std::vector<std::pair<int, T>>>& entries,
                        int base) {
        Csr a;
        a.rows = static_cast<int>(entries.size());
        a.cols = cols;
        a.base = base;
        a.rowPtr.push_back(base);
        for (const auto& row : entries) {
            for (const auto& e : row) {
                a.colInd.push_back(e.first + base);
                a.values.push_back(e.second);
            }
            a.rowPtr.push_back(static_cast<int>(a.colInd.size()) + base);
        }
        return a;
    }

    // Duplicates summed.
    std::vector<T> dense() const {
        std::vector<T> d(static_cast<std::size_t>(rows) * cols, T(0));
        for (int i = 0; i < rows; ++i)
            for (int p = rowPtr[i] - base; p < rowPtr[i + 1] - base; ++p)
                d[static_cast<std::size_t>(i) * cols + colInd[p] - base] += values[p];
        return d;
    }
};

template <class T>
T randomValue(std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    double re = u(rng);
    return make<T>(re, isComplex<T> ? u(rng) : 0.0);
}

template <class T>
std::vector<T> randomVector(std::size_t n, std::mt19937& rng) {
    std::vector<T> v(n);
    for (auto& x : v) x = randomValue<T>(rng);
    return v;
}

// Random rows: about half the columns each, in shuffled order, and in some
// rows one column stored twice.
template <class T>
Csr<T> randomUnsorted(int rows, int cols, int base, std::mt19937& rng) {
    std::vector<std::vector<std::pair<int, T>>> entries(rows);
    std::bernoulli_distribution keep(0.5);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j)
            if (keep(rng)) entries[i].push_back({j, randomValue<T>(rng)});
        if (!entries[i].empty() && i % 2 == 0)
            entries[i].push_back({entries[i].front().first, randomValue<T>(rng)});
        std::shuffle(entries[i].begin(), entries[i].end(), rng);
    }
    return Csr<T>::fromRows(cols, entries, base);
}

// A square matrix with sorted rows, every diagonal stored and dominant.
template <class T>
Csr<T> randomSorted(int n, int base, std::mt19937& rng) {
    std::vector<std::vector<std::pair<int, T>>> entries(n);
    std::bernoulli_distribution keep(0.5);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (j == i) entries[i].push_back({j, make<T>(4.0 + i, isComplex<T> ? 0.5 : 0.0)});
            else if (keep(rng)) entries[i].push_back({j, randomValue<T>(rng)});
    return Csr<T>::fromRows(n, entries, base);
}

void resetStandin() {
    plixStandinSetDriverFailure(cudaSuccess);
    plixStandinClearInjections();
    plixStandinDevice one{"Stand-in Device", 7, 5, {0, 0, 0}, 0};
    plixStandinSetDevices(&one, 1);
    plixStandinResetCallCounts();
}

class CusparseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetStandin();
        ASSERT_EQ(cusparseCreate(&handle), CUSPARSE_STATUS_SUCCESS);
    }
    void TearDown() override {
        if (handle) cusparseDestroy(handle);
        resetStandin();
    }
    cusparseHandle_t handle = nullptr;
};

// The device arrays and descriptors of a CSR matrix and two vectors.
template <class T>
struct DeviceProblem {
    DeviceProblem(const Csr<T>& a, const std::vector<T>& x, const std::vector<T>& y)
        : rowPtr(a.rowPtr), colInd(a.colInd), values(a.values), dx(x), dy(y), ySize(y.size()) {
        EXPECT_EQ(cusparseCreateCsr(&matrix, a.rows, a.cols, a.nnz(), rowPtr.get(), colInd.get(),
                                    values.get(), CUSPARSE_INDEX_32I, CUSPARSE_INDEX_32I,
                                    static_cast<cusparseIndexBase_t>(a.base), cudaTypeOf<T>()),
                  CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(
            cusparseCreateDnVec(&vx, static_cast<int64_t>(x.size()), dx.get(), cudaTypeOf<T>()),
            CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(
            cusparseCreateDnVec(&vy, static_cast<int64_t>(y.size()), dy.get(), cudaTypeOf<T>()),
            CUSPARSE_STATUS_SUCCESS);
    }
    ~DeviceProblem() {
        cusparseDestroyDnVec(vy);
        cusparseDestroyDnVec(vx);
        cusparseDestroySpMat(matrix);
    }
    std::vector<T> y() const { return dy.read<T>(ySize); }

    DeviceArray rowPtr, colInd, values, dx, dy;
    std::size_t ySize;
    cusparseSpMatDescr_t matrix = nullptr;
    cusparseDnVecDescr_t vx = nullptr, vy = nullptr;
};

template <class T>
cusparseStatus_t runSpmv(cusparseHandle_t handle, cusparseOperation_t op, T alpha,
                         DeviceProblem<T>& d, T beta) {
    std::size_t bytes = 0;
    cusparseStatus_t s =
        cusparseSpMV_bufferSize(handle, op, &alpha, d.matrix, d.vx, &beta, d.vy, cudaTypeOf<T>(),
                                CUSPARSE_SPMV_ALG_DEFAULT, &bytes);
    if (s != CUSPARSE_STATUS_SUCCESS) return s;
    // An empty buffer is passed as a null pointer.
    std::unique_ptr<DeviceArray> buffer;
    if (bytes) buffer = std::make_unique<DeviceArray>(bytes);
    return cusparseSpMV(handle, op, &alpha, d.matrix, d.vx, &beta, d.vy, cudaTypeOf<T>(),
                        CUSPARSE_SPMV_ALG_DEFAULT, buffer ? buffer->get() : nullptr);
}

// y := alpha op(A) x + beta y on the dense matrix.
template <class T>
std::vector<T> denseProduct(const Csr<T>& a, cusparseOperation_t op, T alpha,
                            const std::vector<T>& x, T beta, std::vector<T> y) {
    const std::vector<T> d = a.dense();
    const bool plain = op == CUSPARSE_OPERATION_NON_TRANSPOSE;
    const int outer = plain ? a.rows : a.cols;
    const int inner = plain ? a.cols : a.rows;
    for (int i = 0; i < outer; ++i) {
        T sum(0);
        for (int j = 0; j < inner; ++j) {
            T e = plain ? d[static_cast<std::size_t>(i) * a.cols + j]
                        : d[static_cast<std::size_t>(j) * a.cols + i];
            if (op == CUSPARSE_OPERATION_CONJUGATE_TRANSPOSE) e = conj(e);
            sum += e * x[j];
        }
        y[i] = beta == T(0) ? alpha * sum : alpha * sum + beta * y[i];
    }
    return y;
}

const cusparseOperation_t kOperations[] = {CUSPARSE_OPERATION_NON_TRANSPOSE,
                                           CUSPARSE_OPERATION_TRANSPOSE,
                                           CUSPARSE_OPERATION_CONJUGATE_TRANSPOSE};

// The operations the product and the triangular solve take for T: the
// conjugate transpose only for the complex types.
template <class T>
std::vector<cusparseOperation_t> operationsOf() {
    if (isComplex<T>) return {std::begin(kOperations), std::end(kOperations)};
    return {CUSPARSE_OPERATION_NON_TRANSPOSE, CUSPARSE_OPERATION_TRANSPOSE};
}

template <class T>
class CusparseTyped : public CusparseFixture {};

using ValueTypes = ::testing::Types<float, double, std::complex<float>, std::complex<double>>;
TYPED_TEST_SUITE(CusparseTyped, ValueTypes);

// ---- handles and descriptors ----

TEST_F(CusparseFixture, HandleKeepsStreamPointerModeAndReportsTheVersion) {
    cudaStream_t stream = reinterpret_cast<cudaStream_t>(0x1);
    cudaStream_t back = nullptr;
    ASSERT_EQ(cusparseGetStream(handle, &back), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(back, nullptr);
    ASSERT_EQ(cusparseSetStream(handle, stream), CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cusparseGetStream(handle, &back), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(back, stream);
    ASSERT_EQ(cusparseSetStream(handle, nullptr), CUSPARSE_STATUS_SUCCESS);

    cusparsePointerMode_t mode = CUSPARSE_POINTER_MODE_DEVICE;
    ASSERT_EQ(cusparseGetPointerMode(handle, &mode), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(mode, CUSPARSE_POINTER_MODE_HOST);
    ASSERT_EQ(cusparseSetPointerMode(handle, CUSPARSE_POINTER_MODE_DEVICE),
              CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cusparseGetPointerMode(handle, &mode), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(mode, CUSPARSE_POINTER_MODE_DEVICE);

    int version = 0;
    ASSERT_EQ(cusparseGetVersion(handle, &version), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(version, CUSPARSE_VERSION);
    EXPECT_EQ(cusparseSetStream(nullptr, nullptr), CUSPARSE_STATUS_NOT_INITIALIZED);
}

TEST_F(CusparseFixture, StatusNamesAndTexts) {
    struct Case {
        cusparseStatus_t status;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {CUSPARSE_STATUS_SUCCESS, "CUSPARSE_STATUS_SUCCESS", "success"},
        {CUSPARSE_STATUS_NOT_INITIALIZED, "CUSPARSE_STATUS_NOT_INITIALIZED",
         "initialization error"},
        {CUSPARSE_STATUS_ALLOC_FAILED, "CUSPARSE_STATUS_ALLOC_FAILED", "out of memory"},
        {CUSPARSE_STATUS_INVALID_VALUE, "CUSPARSE_STATUS_INVALID_VALUE", "invalid value"},
        {CUSPARSE_STATUS_ZERO_PIVOT, "CUSPARSE_STATUS_ZERO_PIVOT", "zero pivot"},
        {CUSPARSE_STATUS_NOT_SUPPORTED, "CUSPARSE_STATUS_NOT_SUPPORTED", "operation not supported"},
        {static_cast<cusparseStatus_t>(12), "CUSPARSE_STATUS_UNKNOWN", "unknown error"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(cusparseGetErrorName(c.status), c.name);
        EXPECT_STREQ(cusparseGetErrorString(c.status), c.text);
    }
}

TEST_F(CusparseFixture, CreateWithoutADeviceFailsAsTheRealLibraryDoes) {
    struct Case {
        const char* name;
        int devices;
        cudaError_t driver;
    };
    const Case cases[] = {{"no device", 0, cudaSuccess},
                          {"no driver", 1, cudaErrorInsufficientDriver}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plixStandinDevice one{"Stand-in Device", 7, 5, {0, 0, 0}, 0};
        plixStandinSetDevices(&one, c.devices);
        plixStandinSetDriverFailure(c.driver);
        cusparseHandle_t h = nullptr;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(cusparseCreate(&h), CUSPARSE_STATUS_NOT_INITIALIZED);
        // The real library prints here; a caller must have found a device first.
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("cusparseCreate"),
                  std::string::npos);
        EXPECT_EQ(h, nullptr);
        resetStandin();
    }
}

TEST_F(CusparseFixture, AHandleIsUsedOnItsOwnDeviceOnlyAndReleasedOnAny) {
    plixStandinDevice two[2] = {{"first", 7, 5, {0, 0, 0}, 0}, {"second", 7, 5, {0, 0, 0}, 0}};
    plixStandinSetDevices(two, 2);
    cusparseHandle_t h = nullptr;
    ASSERT_EQ(cusparseCreate(&h), CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    EXPECT_DEATH(
        cusparseSetPointerMode(h, CUSPARSE_POINTER_MODE_HOST),
        "cusparseSetPointerMode: handle .* was created on device 0, but device 1 is current");
    EXPECT_EQ(cusparseDestroy(h), CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cudaSetDevice(0), cudaSuccess);
}

TEST_F(CusparseFixture, DestroyedObjectsAreRefused) {
    cusparseDnVecDescr_t v = nullptr;
    ASSERT_EQ(cusparseCreateDnVec(&v, 0, nullptr, CUDA_R_64F), CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cusparseDestroyDnVec(v), CUSPARSE_STATUS_SUCCESS);
    EXPECT_DEATH(cusparseDestroyDnVec(v), "cusparseDestroyDnVec: dnVecDescr .* is not a live");
    EXPECT_DEATH(cusparseDnVecSetValues(v, nullptr), "is not a live dense vector descriptor");
    cusparseHandle_t h = nullptr;
    ASSERT_EQ(cusparseCreate(&h), CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cusparseDestroy(h), CUSPARSE_STATUS_SUCCESS);
    EXPECT_DEATH(cusparseSetStream(h, nullptr), "is not a live cuSPARSE handle");
}

TEST_F(CusparseFixture, MatrixDescriptorsKeepTheirFields) {
    cusparseMatDescr_t d = nullptr;
    ASSERT_EQ(cusparseCreateMatDescr(&d), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(cusparseGetMatType(d), CUSPARSE_MATRIX_TYPE_GENERAL);
    EXPECT_EQ(cusparseGetMatIndexBase(d), CUSPARSE_INDEX_BASE_ZERO);
    EXPECT_EQ(cusparseSetMatType(d, CUSPARSE_MATRIX_TYPE_TRIANGULAR), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(cusparseSetMatFillMode(d, CUSPARSE_FILL_MODE_UPPER), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(cusparseSetMatDiagType(d, CUSPARSE_DIAG_TYPE_UNIT), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(cusparseSetMatIndexBase(d, CUSPARSE_INDEX_BASE_ONE), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(cusparseGetMatType(d), CUSPARSE_MATRIX_TYPE_TRIANGULAR);
    EXPECT_EQ(cusparseGetMatFillMode(d), CUSPARSE_FILL_MODE_UPPER);
    EXPECT_EQ(cusparseGetMatDiagType(d), CUSPARSE_DIAG_TYPE_UNIT);
    EXPECT_EQ(cusparseGetMatIndexBase(d), CUSPARSE_INDEX_BASE_ONE);
    EXPECT_EQ(cusparseDestroyMatDescr(d), CUSPARSE_STATUS_SUCCESS);
}

// A new descriptor's fill mode and diagonal type are not initialised:
// reading them before they are set aborts; once set they are read back.
TEST_F(CusparseFixture, NewDescriptorsLeaveFillModeAndDiagonalTypeUnset) {
    cusparseMatDescr_t d = nullptr;
    ASSERT_EQ(cusparseCreateMatDescr(&d), CUSPARSE_STATUS_SUCCESS);
    EXPECT_DEATH(cusparseGetMatFillMode(d),
                 "cusparseGetMatFillMode: the fill mode of descrA .* was never set");
    EXPECT_DEATH(cusparseGetMatDiagType(d),
                 "cusparseGetMatDiagType: the diagonal type of descrA .* was never set");
    ASSERT_EQ(cusparseSetMatFillMode(d, CUSPARSE_FILL_MODE_UPPER), CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cusparseSetMatDiagType(d, CUSPARSE_DIAG_TYPE_UNIT), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(cusparseGetMatFillMode(d), CUSPARSE_FILL_MODE_UPPER);
    EXPECT_EQ(cusparseGetMatDiagType(d), CUSPARSE_DIAG_TYPE_UNIT);
    EXPECT_EQ(cusparseDestroyMatDescr(d), CUSPARSE_STATUS_SUCCESS);
}

TEST_F(CusparseFixture, SparseMatrixAttributesDefaultToLowerNonUnit) {
    DeviceArray rowPtr(std::vector<int>{0, 0});
    cusparseSpMatDescr_t a = nullptr;
    ASSERT_EQ(cusparseCreateCsr(&a, 1, 1, 0, rowPtr.get(), nullptr, nullptr, CUSPARSE_INDEX_32I,
                                CUSPARSE_INDEX_32I, CUSPARSE_INDEX_BASE_ZERO, CUDA_R_64F),
              CUSPARSE_STATUS_SUCCESS);
    cusparseFillMode_t fill = CUSPARSE_FILL_MODE_UPPER;
    cusparseDiagType_t diag = CUSPARSE_DIAG_TYPE_UNIT;
    ASSERT_EQ(cusparseSpMatGetAttribute(a, CUSPARSE_SPMAT_FILL_MODE, &fill, sizeof fill),
              CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cusparseSpMatGetAttribute(a, CUSPARSE_SPMAT_DIAG_TYPE, &diag, sizeof diag),
              CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(fill, CUSPARSE_FILL_MODE_LOWER);
    EXPECT_EQ(diag, CUSPARSE_DIAG_TYPE_NON_UNIT);
    fill = CUSPARSE_FILL_MODE_UPPER;
    ASSERT_EQ(cusparseSpMatSetAttribute(a, CUSPARSE_SPMAT_FILL_MODE, &fill, sizeof fill),
              CUSPARSE_STATUS_SUCCESS);
    fill = CUSPARSE_FILL_MODE_LOWER;
    ASSERT_EQ(cusparseSpMatGetAttribute(a, CUSPARSE_SPMAT_FILL_MODE, &fill, sizeof fill),
              CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(fill, CUSPARSE_FILL_MODE_UPPER);
    EXPECT_EQ(cusparseSpMatSetAttribute(a, CUSPARSE_SPMAT_DIAG_TYPE, &diag, 1),
              CUSPARSE_STATUS_INVALID_VALUE);
    EXPECT_EQ(cusparseCreateCsr(&a, 1, 1, 0, rowPtr.get(), nullptr, nullptr, CUSPARSE_INDEX_64I,
                                CUSPARSE_INDEX_64I, CUSPARSE_INDEX_BASE_ZERO, CUDA_R_64F),
              CUSPARSE_STATUS_NOT_SUPPORTED);
    EXPECT_EQ(cusparseDestroySpMat(a), CUSPARSE_STATUS_SUCCESS);
}

// ---- SpMV ----

TYPED_TEST(CusparseTyped, ProductMatchesTheDenseProductForEveryOperationBaseAndScalars) {
    using T = TypeParam;
    const T nan = make<T>(std::numeric_limits<double>::quiet_NaN(), 0.0);
    const std::pair<T, T> scalars[] = {{make<T>(1, 0), make<T>(0, 0)},
                                       {make<T>(2.5, 0), make<T>(-0.5, 0)},
                                       {make<T>(0.5, 1), make<T>(1, -2)}};
    std::mt19937 rng(7);
    for (int base : {0, 1})
        for (cusparseOperation_t op : operationsOf<T>())
            for (const auto& [alpha, beta] : scalars) {
                SCOPED_TRACE("base " + std::to_string(base) + ", op " + std::to_string(op));
                // Unsorted rows with repeated columns, as the real routine allows.
                const Csr<T> a = randomUnsorted<T>(5, 7, base, rng);
                const bool plain = op == CUSPARSE_OPERATION_NON_TRANSPOSE;
                const std::vector<T> x = randomVector<T>(plain ? 7 : 5, rng);
                std::vector<T> y = randomVector<T>(plain ? 5 : 7, rng);
                // beta 0 must not read y.
                if (beta == T(0)) std::fill(y.begin(), y.end(), nan);
                DeviceProblem<T> d(a, x, y);
                ASSERT_EQ(runSpmv(this->handle, op, alpha, d, beta), CUSPARSE_STATUS_SUCCESS);
                expectNear(denseProduct(a, op, alpha, x, beta, y), d.y(), 10);
            }
}

// Every step of the product and the triangular solve refuses the conjugate
// transpose of real values, before it reads anything, and counts it; the
// complex types take it.
TYPED_TEST(CusparseTyped, TheConjugateTransposeIsRefusedForRealValuesOnly) {
    using T = TypeParam;
    const cusparseOperation_t c = CUSPARSE_OPERATION_CONJUGATE_TRANSPOSE;
    const cusparseStatus_t expected =
        isComplex<T> ? CUSPARSE_STATUS_SUCCESS : CUSPARSE_STATUS_INVALID_VALUE;
    std::mt19937 rng(19);
    const Csr<T> a = randomSorted<T>(4, 0, rng);
    DeviceProblem<T> d(a, randomVector<T>(4, rng), randomVector<T>(4, rng));
    const T one = make<T>(1, 0);
    DeviceArray buffer(4096);
    std::size_t bytes = 0;
    EXPECT_EQ(cusparseSpMV_bufferSize(this->handle, c, &one, d.matrix, d.vx, &one, d.vy,
                                      cudaTypeOf<T>(), CUSPARSE_SPMV_ALG_DEFAULT, &bytes),
              expected);
    EXPECT_EQ(cusparseSpMV(this->handle, c, &one, d.matrix, d.vx, &one, d.vy, cudaTypeOf<T>(),
                           CUSPARSE_SPMV_ALG_DEFAULT, buffer.get()),
              expected);
    cusparseSpSVDescr_t descr = nullptr;
    ASSERT_EQ(cusparseSpSV_createDescr(&descr), CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(cusparseSpSV_bufferSize(this->handle, c, &one, d.matrix, d.vx, d.vy, cudaTypeOf<T>(),
                                      CUSPARSE_SPSV_ALG_DEFAULT, descr, &bytes),
              expected);
    EXPECT_EQ(cusparseSpSV_analysis(this->handle, c, &one, d.matrix, d.vx, d.vy, cudaTypeOf<T>(),
                                    CUSPARSE_SPSV_ALG_DEFAULT, descr, buffer.get()),
              expected);
    if (!isComplex<T>) {
        // Refused before the missing analysis is noticed.
        EXPECT_EQ(cusparseSpSV_solve(this->handle, c, &one, d.matrix, d.vx, d.vy, cudaTypeOf<T>(),
                                     CUSPARSE_SPSV_ALG_DEFAULT, descr),
                  expected);
    }
    EXPECT_EQ(plixStandinCallCount("cusparse real conjugate transpose"), isComplex<T> ? 0 : 5);
    cusparseSpSV_destroyDescr(descr);
}

TEST_F(CusparseFixture, ProductReadsScalarsFromDeviceMemoryInDevicePointerMode) {
    std::mt19937 rng(3);
    const Csr<double> a = randomUnsorted<double>(4, 4, 0, rng);
    const std::vector<double> x = randomVector<double>(4, rng), y = randomVector<double>(4, rng);
    DeviceProblem<double> d(a, x, y);
    DeviceArray scalars(std::vector<double>{3.0, 0.5});
    ASSERT_EQ(cusparseSetPointerMode(handle, CUSPARSE_POINTER_MODE_DEVICE),
              CUSPARSE_STATUS_SUCCESS);
    const std::size_t bytes = 4096;
    DeviceArray buffer(bytes);
    ASSERT_EQ(cusparseSpMV(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, scalars.get<double>(),
                           d.matrix, d.vx, scalars.get<double>() + 1, d.vy, CUDA_R_64F,
                           CUSPARSE_SPMV_CSR_ALG1, buffer.get()),
              CUSPARSE_STATUS_SUCCESS);
    expectNear(denseProduct(a, CUSPARSE_OPERATION_NON_TRANSPOSE, 3.0, x, 0.5, y), d.y());
    const double alpha = 1, beta = 0;
    EXPECT_DEATH(cusparseSpMV(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, &alpha, d.matrix, d.vx,
                              &beta, d.vy, CUDA_R_64F, CUSPARSE_SPMV_ALG_DEFAULT, buffer.get()),
                 "cusparseSpMV: alpha .* is host memory");
}

TEST_F(CusparseFixture, ProductArgumentStatuses) {
    std::mt19937 rng(5);
    const Csr<double> a = randomUnsorted<double>(3, 4, 0, rng);
    DeviceProblem<double> d(a, randomVector<double>(4, rng), randomVector<double>(3, rng));
    const double one = 1;
    std::size_t bytes = 0;
    // x and y exchange their lengths for a transposed product.
    EXPECT_EQ(cusparseSpMV_bufferSize(handle, CUSPARSE_OPERATION_TRANSPOSE, &one, d.matrix, d.vx,
                                      &one, d.vy, CUDA_R_64F, CUSPARSE_SPMV_ALG_DEFAULT, &bytes),
              CUSPARSE_STATUS_INVALID_VALUE);
    EXPECT_EQ(
        cusparseSpMV_bufferSize(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, &one, d.matrix, d.vx,
                                &one, d.vy, CUDA_R_32F, CUSPARSE_SPMV_ALG_DEFAULT, &bytes),
        CUSPARSE_STATUS_NOT_SUPPORTED);
    EXPECT_EQ(cusparseSpMV_bufferSize(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, &one, d.matrix,
                                      d.vx, &one, d.vy, CUDA_R_64F, CUSPARSE_SPMV_COO_ALG1, &bytes),
              CUSPARSE_STATUS_NOT_SUPPORTED);
    // A null descriptor is one not initialised.
    EXPECT_EQ(cusparseSpMV_bufferSize(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, &one, nullptr, d.vx,
                                      &one, d.vy, CUDA_R_64F, CUSPARSE_SPMV_ALG_DEFAULT, &bytes),
              CUSPARSE_STATUS_NOT_INITIALIZED);
}

// Each refusal on its own fresh problem: y = A x with one thing wrong.
TEST_F(CusparseFixture, ProductRefusesWhatWouldCorruptOnADevice) {
    std::mt19937 rng(9);
    const Csr<double> a = randomUnsorted<double>(4, 4, 0, rng);
    const std::vector<double> x = randomVector<double>(4, rng);
    DeviceProblem<double> d(a, x, x);
    const double one = 1, zero = 0;
    std::size_t bytes = 0;
    // The transposed product, whose buffer is not empty.
    ASSERT_EQ(cusparseSpMV_bufferSize(handle, CUSPARSE_OPERATION_TRANSPOSE, &one, d.matrix, d.vx,
                                      &zero, d.vy, CUDA_R_64F, CUSPARSE_SPMV_ALG_DEFAULT, &bytes),
              CUSPARSE_STATUS_SUCCESS);
    ASSERT_GT(bytes, 1u);
    DeviceArray small(bytes - 1), buffer(bytes);
    auto spmv = [&](void* work) {
        cusparseSpMV(handle, CUSPARSE_OPERATION_TRANSPOSE, &one, d.matrix, d.vx, &zero, d.vy,
                     CUDA_R_64F, CUSPARSE_SPMV_ALG_DEFAULT, work);
    };
    EXPECT_DEATH(spmv(small.get()), "cusparseSpMV: externalBuffer .* run past the end");
    EXPECT_DEATH(spmv(nullptr), "cusparseSpMV: externalBuffer is a null pointer");
    std::vector<double> host(4);
    cusparseDnVecSetValues(d.vx, host.data());
    EXPECT_DEATH(spmv(buffer.get()), "cusparseSpMV: vecX values .* is host memory");
    cusparseDnVecSetValues(d.vx, d.dx.get());
    // A column index past the last column.
    std::vector<int> columns = a.colInd;
    columns[0] = 4;
    DeviceArray badColumns(columns);
    cusparseCsrSetPointers(d.matrix, d.rowPtr.get(), badColumns.get(), d.values.get());
    EXPECT_DEATH(spmv(buffer.get()), "cusparseSpMV: column index 4 at position 0 lies outside");
}

// ---- SpSV ----

struct TriangleCase {
    cusparseFillMode_t fill;
    cusparseDiagType_t diag;
};
const TriangleCase kTriangles[] = {{CUSPARSE_FILL_MODE_LOWER, CUSPARSE_DIAG_TYPE_NON_UNIT},
                                   {CUSPARSE_FILL_MODE_LOWER, CUSPARSE_DIAG_TYPE_UNIT},
                                   {CUSPARSE_FILL_MODE_UPPER, CUSPARSE_DIAG_TYPE_NON_UNIT},
                                   {CUSPARSE_FILL_MODE_UPPER, CUSPARSE_DIAG_TYPE_UNIT}};

// The triangle a solve uses, as a dense matrix.
template <class T>
std::vector<T> denseTriangle(const Csr<T>& a, TriangleCase t) {
    std::vector<T> d = a.dense();
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < a.cols; ++j) {
            T& e = d[static_cast<std::size_t>(i) * a.cols + j];
            if (i == j && t.diag == CUSPARSE_DIAG_TYPE_UNIT) e = T(1);
            if (t.fill == CUSPARSE_FILL_MODE_LOWER ? j > i : j < i) e = T(0);
        }
    return d;
}

template <class T>
void setTriangle(cusparseSpMatDescr_t a, TriangleCase t) {
    ASSERT_EQ(cusparseSpMatSetAttribute(a, CUSPARSE_SPMAT_FILL_MODE, &t.fill, sizeof t.fill),
              CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(cusparseSpMatSetAttribute(a, CUSPARSE_SPMAT_DIAG_TYPE, &t.diag, sizeof t.diag),
              CUSPARSE_STATUS_SUCCESS);
}

// Analysis and solve of op(T) y = alpha x with a buffer of the reported size.
template <class T>
struct Solve {
    Solve(cusparseHandle_t handle, cusparseOperation_t op, DeviceProblem<T>& d, T alpha)
        : handle(handle), op(op), d(d), alpha(alpha) {
        EXPECT_EQ(cusparseSpSV_createDescr(&descr), CUSPARSE_STATUS_SUCCESS);
        std::size_t bytes = 0;
        EXPECT_EQ(cusparseSpSV_bufferSize(handle, op, &alpha, d.matrix, d.vx, d.vy, cudaTypeOf<T>(),
                                          CUSPARSE_SPSV_ALG_DEFAULT, descr, &bytes),
                  CUSPARSE_STATUS_SUCCESS);
        // An empty buffer is passed as a null pointer.
        if (bytes) buffer = std::make_unique<DeviceArray>(bytes);
    }
    ~Solve() { cusparseSpSV_destroyDescr(descr); }
    cusparseStatus_t analyse() {
        return cusparseSpSV_analysis(handle, op, &alpha, d.matrix, d.vx, d.vy, cudaTypeOf<T>(),
                                     CUSPARSE_SPSV_ALG_DEFAULT, descr,
                                     buffer ? buffer->get() : nullptr);
    }
    cusparseStatus_t solve() {
        return cusparseSpSV_solve(handle, op, &alpha, d.matrix, d.vx, d.vy, cudaTypeOf<T>(),
                                  CUSPARSE_SPSV_ALG_DEFAULT, descr);
    }
    cusparseHandle_t handle;
    cusparseOperation_t op;
    DeviceProblem<T>& d;
    T alpha;
    cusparseSpSVDescr_t descr = nullptr;
    std::unique_ptr<DeviceArray> buffer;
};

TYPED_TEST(CusparseTyped, TriangularSolveSatisfiesItsTriangleForEveryViewOperationAndBase) {
    using T = TypeParam;
    std::mt19937 rng(11);
    const T alpha = make<T>(1.5, -0.5);
    for (int base : {0, 1})
        for (TriangleCase t : kTriangles)
            for (cusparseOperation_t op : operationsOf<T>()) {
                SCOPED_TRACE("base " + std::to_string(base) + ", fill " + std::to_string(t.fill) +
                             ", diag " + std::to_string(t.diag) + ", op " + std::to_string(op));
                const int n = 6;
                Csr<T> a = randomSorted<T>(n, base, rng);
                // The other triangle stored first in each row, out of order:
                // the solve ignores it.
                for (int i = 0; i < n; ++i) {
                    auto first = a.colInd.begin() + (a.rowPtr[i] - base);
                    auto last = a.colInd.begin() + (a.rowPtr[i + 1] - base);
                    std::vector<std::pair<int, T>> row;
                    for (auto c = first; c != last; ++c)
                        row.push_back({*c, a.values[c - a.colInd.begin()]});
                    std::stable_partition(row.begin(), row.end(), [&](const auto& e) {
                        const int j = e.first - base;
                        return t.fill == CUSPARSE_FILL_MODE_LOWER ? j > i : j < i;
                    });
                    std::reverse(row.begin(),
                                 std::find_if(row.begin(), row.end(), [&](const auto& e) {
                                     const int j = e.first - base;
                                     return t.fill == CUSPARSE_FILL_MODE_LOWER ? j <= i : j >= i;
                                 }));
                    for (std::size_t k = 0; k < row.size(); ++k) {
                        a.colInd[a.rowPtr[i] - base + k] = row[k].first;
                        a.values[a.rowPtr[i] - base + k] = row[k].second;
                    }
                }
                const std::vector<T> x = randomVector<T>(n, rng);
                std::vector<T> y(n, make<T>(std::numeric_limits<double>::quiet_NaN(), 0));
                DeviceProblem<T> d(a, x, y);
                setTriangle<T>(d.matrix, t);
                Solve<T> s(this->handle, op, d, alpha);
                ASSERT_EQ(s.analyse(), CUSPARSE_STATUS_SUCCESS);
                ASSERT_EQ(s.solve(), CUSPARSE_STATUS_SUCCESS);
                // The residual of op(T) y = alpha x, recomputed densely.
                const std::vector<T> dense = denseTriangle(a, t);
                const std::vector<T> sol = d.y();
                std::vector<T> lhs(n, T(0)), rhs(n);
                for (int i = 0; i < n; ++i) {
                    rhs[i] = alpha * x[i];
                    for (int j = 0; j < n; ++j) {
                        T e = op == CUSPARSE_OPERATION_NON_TRANSPOSE ? dense[i * n + j]
                                                                     : dense[j * n + i];
                        if (op == CUSPARSE_OPERATION_CONJUGATE_TRANSPOSE) e = conj(e);
                        lhs[i] += e * sol[j];
                    }
                }
                expectNear(rhs, lhs, 10);
            }
}

TEST_F(CusparseFixture, TriangularSolveRepeatsOnNewRightHandSidesWithOneAnalysis) {
    std::mt19937 rng(13);
    const int n = 5;
    const Csr<double> a = randomSorted<double>(n, 0, rng);
    DeviceProblem<double> d(a, randomVector<double>(n, rng), std::vector<double>(n));
    Solve<double> s(handle, CUSPARSE_OPERATION_TRANSPOSE, d, 1.0);
    ASSERT_EQ(s.analyse(), CUSPARSE_STATUS_SUCCESS);
    const std::vector<double> dense = denseTriangle(a, kTriangles[0]);
    for (int round = 0; round < 3; ++round) {
        const std::vector<double> x = randomVector<double>(n, rng);
        ASSERT_EQ(cudaMemcpy(d.dx.get(), x.data(), n * sizeof(double), cudaMemcpyHostToDevice),
                  cudaSuccess);
        ASSERT_EQ(s.solve(), CUSPARSE_STATUS_SUCCESS);
        const std::vector<double> y = d.y();
        std::vector<double> lhs(n, 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) lhs[i] += dense[j * n + i] * y[j];
        expectNear(x, lhs);
    }
    EXPECT_EQ(plixStandinCallCount("cusparseSpSV_analysis"), 1);
    EXPECT_EQ(plixStandinCallCount("cusparseSpSV_solve"), 3);
}

TEST_F(CusparseFixture, ANonUnitSolveDividesByAZeroDiagonalWithoutAStatus) {
    // Lower triangle of rows (0), (1, 1): the first unknown is x0 / 0.
    const Csr<double> a = Csr<double>::fromRows(2, {{{0, 0.0}}, {{0, 1.0}, {1, 1.0}}}, 0);
    DeviceProblem<double> d(a, std::vector<double>{1.0, 1.0}, std::vector<double>(2));
    Solve<double> s(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, d, 1.0);
    ASSERT_EQ(s.analyse(), CUSPARSE_STATUS_SUCCESS);
    ASSERT_EQ(s.solve(), CUSPARSE_STATUS_SUCCESS);
    const std::vector<double> y = d.y();
    EXPECT_TRUE(std::isinf(y[0]));
    EXPECT_FALSE(std::isfinite(y[1]));
}

TEST_F(CusparseFixture, TriangularSolveRefusesUnsortedTrianglesAndBrokenAnalyses) {
    const std::vector<double> x{1, 2, 3};
    // Row 2 stores its lower entries as columns 1, 0: not sorted.
    const Csr<double> unsorted = Csr<double>::fromRows(
        3, {{{0, 2.0}}, {{0, 1.0}, {1, 2.0}}, {{1, 1.0}, {0, 1.0}, {2, 2.0}}}, 0);
    const Csr<double> repeated =
        Csr<double>::fromRows(3, {{{0, 2.0}}, {{0, 1.0}, {0, 1.0}, {1, 2.0}}, {{2, 2.0}}}, 0);
    for (const Csr<double>* a : {&unsorted, &repeated}) {
        DeviceProblem<double> d(*a, x, x);
        Solve<double> s(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, d, 1.0);
        EXPECT_DEATH(s.analyse(),
                     "cusparseSpSV_analysis: row [12] of the solved triangle is not "
                     "sorted or holds a column twice");
    }
    // The same rows are fine for the upper triangle, which holds only diagonals.
    {
        DeviceProblem<double> d(unsorted, x, x);
        setTriangle<double>(d.matrix, {CUSPARSE_FILL_MODE_UPPER, CUSPARSE_DIAG_TYPE_NON_UNIT});
        Solve<double> s(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, d, 1.0);
        EXPECT_EQ(s.analyse(), CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(s.solve(), CUSPARSE_STATUS_SUCCESS);
        expectNear(std::vector<double>{0.5, 1.0, 1.5}, d.y());
    }
    std::mt19937 rng(17);
    const Csr<double> a = randomSorted<double>(3, 0, rng);
    DeviceProblem<double> d(a, x, x);
    Solve<double> s(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, d, 1.0);
    EXPECT_DEATH(s.solve(), "cusparseSpSV_solve: spsvDescr .* holds no analysis");
    ASSERT_EQ(s.analyse(), CUSPARSE_STATUS_SUCCESS);
    {
        Solve<double> other(handle, CUSPARSE_OPERATION_TRANSPOSE, d, 1.0);
        cusparseSpSV_destroyDescr(other.descr);
        other.descr = s.descr;  // solved with another operation than analysed
        EXPECT_DEATH(other.solve(), "differs from the analysis");
        other.descr = nullptr;
    }
    std::vector<double> changed = a.values;
    changed[0] += 1;
    ASSERT_EQ(cudaMemcpy(d.values.get(), changed.data(), changed.size() * sizeof(double),
                         cudaMemcpyHostToDevice),
              cudaSuccess);
    EXPECT_DEATH(s.solve(), "cusparseSpSV_solve: the arrays of matA changed since the analysis");
    ASSERT_EQ(cudaMemcpy(d.values.get(), a.values.data(), a.values.size() * sizeof(double),
                         cudaMemcpyHostToDevice),
              cudaSuccess);
    EXPECT_EQ(s.solve(), CUSPARSE_STATUS_SUCCESS);
    // The analysis buffer must live until the last solve.
    s.buffer->release();
    EXPECT_DEATH(s.solve(), "cusparseSpSV_solve: the analysis buffer .* released");
}

// The buffer sizes may be 0, and an empty buffer may be null: the
// non-transposed product and the unit-diagonal solve report 0.
TEST_F(CusparseFixture, BufferSizesMayBeZero) {
    std::mt19937 rng(23);
    const Csr<double> a = randomSorted<double>(4, 0, rng);
    DeviceProblem<double> d(a, randomVector<double>(4, rng), randomVector<double>(4, rng));
    const double one = 1;
    for (cusparseOperation_t op :
         {CUSPARSE_OPERATION_NON_TRANSPOSE, CUSPARSE_OPERATION_TRANSPOSE}) {
        std::size_t bytes = 7;
        ASSERT_EQ(cusparseSpMV_bufferSize(handle, op, &one, d.matrix, d.vx, &one, d.vy, CUDA_R_64F,
                                          CUSPARSE_SPMV_ALG_DEFAULT, &bytes),
                  CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(bytes == 0, op == CUSPARSE_OPERATION_NON_TRANSPOSE) << op;
    }
    ASSERT_EQ(runSpmv(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, one, d, 0.0),
              CUSPARSE_STATUS_SUCCESS);
    for (TriangleCase t : kTriangles) {
        setTriangle<double>(d.matrix, t);
        Solve<double> s(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, d, 1.0);
        EXPECT_EQ(s.buffer == nullptr, t.diag == CUSPARSE_DIAG_TYPE_UNIT);
        ASSERT_EQ(s.analyse(), CUSPARSE_STATUS_SUCCESS);
        ASSERT_EQ(s.solve(), CUSPARSE_STATUS_SUCCESS);
    }
}

// ---- csrilu02 ----

// ILU(0) by dense elimination restricted to the pattern.
template <class T>
std::vector<T> denseIlu0(const Csr<T>& a) {
    const int n = a.rows;
    std::vector<T> d = a.dense();
    std::vector<char> in(static_cast<std::size_t>(n) * n, 0);
    for (int i = 0; i < n; ++i)
        for (int p = a.rowPtr[i] - a.base; p < a.rowPtr[i + 1] - a.base; ++p)
            in[static_cast<std::size_t>(i) * n + a.colInd[p] - a.base] = 1;
    for (int i = 1; i < n; ++i)
        for (int k = 0; k < i; ++k) {
            if (!in[i * n + k]) continue;
            d[i * n + k] /= d[k * n + k];
            for (int j = k + 1; j < n; ++j)
                if (in[i * n + j] && in[k * n + j]) d[i * n + j] -= d[i * n + k] * d[k * n + j];
        }
    // Back to storage order.
    std::vector<T> values;
    for (int i = 0; i < n; ++i)
        for (int p = a.rowPtr[i] - a.base; p < a.rowPtr[i + 1] - a.base; ++p)
            values.push_back(d[i * n + a.colInd[p] - a.base]);
    return values;
}

template <class T>
cusparseStatus_t iluBufferSize(cusparseHandle_t h, int m, int nnz, cusparseMatDescr_t d, T* v,
                               const int* r, const int* c, csrilu02Info_t info, int* bytes) {
    if constexpr (std::is_same<T, float>::value)
        return cusparseScsrilu02_bufferSize(h, m, nnz, d, v, r, c, info, bytes);
    else if constexpr (std::is_same<T, double>::value)
        return cusparseDcsrilu02_bufferSize(h, m, nnz, d, v, r, c, info, bytes);
    else if constexpr (std::is_same<T, std::complex<float>>::value)
        return cusparseCcsrilu02_bufferSize(h, m, nnz, d, reinterpret_cast<cuComplex*>(v), r, c,
                                            info, bytes);
    else
        return cusparseZcsrilu02_bufferSize(h, m, nnz, d, reinterpret_cast<cuDoubleComplex*>(v), r,
                                            c, info, bytes);
}

template <class T>
cusparseStatus_t iluAnalysis(cusparseHandle_t h, int m, int nnz, cusparseMatDescr_t d, T* v,
                             const int* r, const int* c, csrilu02Info_t info, void* buffer) {
    const cusparseSolvePolicy_t p = CUSPARSE_SOLVE_POLICY_USE_LEVEL;
    if constexpr (std::is_same<T, float>::value)
        return cusparseScsrilu02_analysis(h, m, nnz, d, v, r, c, info, p, buffer);
    else if constexpr (std::is_same<T, double>::value)
        return cusparseDcsrilu02_analysis(h, m, nnz, d, v, r, c, info, p, buffer);
    else if constexpr (std::is_same<T, std::complex<float>>::value)
        return cusparseCcsrilu02_analysis(h, m, nnz, d, reinterpret_cast<cuComplex*>(v), r, c, info,
                                          p, buffer);
    else
        return cusparseZcsrilu02_analysis(h, m, nnz, d, reinterpret_cast<cuDoubleComplex*>(v), r, c,
                                          info, p, buffer);
}

template <class T>
cusparseStatus_t iluFactor(cusparseHandle_t h, int m, int nnz, cusparseMatDescr_t d, T* v,
                           const int* r, const int* c, csrilu02Info_t info, void* buffer) {
    const cusparseSolvePolicy_t p = CUSPARSE_SOLVE_POLICY_USE_LEVEL;
    if constexpr (std::is_same<T, float>::value)
        return cusparseScsrilu02(h, m, nnz, d, v, r, c, info, p, buffer);
    else if constexpr (std::is_same<T, double>::value)
        return cusparseDcsrilu02(h, m, nnz, d, v, r, c, info, p, buffer);
    else if constexpr (std::is_same<T, std::complex<float>>::value)
        return cusparseCcsrilu02(h, m, nnz, d, reinterpret_cast<cuComplex*>(v), r, c, info, p,
                                 buffer);
    else
        return cusparseZcsrilu02(h, m, nnz, d, reinterpret_cast<cuDoubleComplex*>(v), r, c, info, p,
                                 buffer);
}

// The three steps of the incomplete LU on a device copy of a.
template <class T>
struct Ilu0 {
    Ilu0(cusparseHandle_t handle, const Csr<T>& a)
        : handle(handle), a(a), rowPtr(a.rowPtr), colInd(a.colInd), values(a.values) {
        EXPECT_EQ(cusparseCreateMatDescr(&descr), CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(cusparseSetMatIndexBase(descr, static_cast<cusparseIndexBase_t>(a.base)),
                  CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(cusparseCreateCsrilu02Info(&info), CUSPARSE_STATUS_SUCCESS);
        int bytes = 0;
        EXPECT_EQ(iluBufferSize<T>(handle, a.rows, a.nnz(), descr, values.get<T>(),
                                   rowPtr.get<int>(), colInd.get<int>(), info, &bytes),
                  CUSPARSE_STATUS_SUCCESS);
        EXPECT_GT(bytes, 0);
        buffer = std::make_unique<DeviceArray>(static_cast<std::size_t>(bytes));
    }
    ~Ilu0() {
        cusparseDestroyCsrilu02Info(info);
        cusparseDestroyMatDescr(descr);
    }
    cusparseStatus_t analyse() {
        return iluAnalysis<T>(handle, a.rows, a.nnz(), descr, values.get<T>(), rowPtr.get<int>(),
                              colInd.get<int>(), info, buffer->get());
    }
    cusparseStatus_t factor() {
        return iluFactor<T>(handle, a.rows, a.nnz(), descr, values.get<T>(), rowPtr.get<int>(),
                            colInd.get<int>(), info, buffer->get());
    }
    // The zero-pivot query: its status and position.
    std::pair<cusparseStatus_t, int> zeroPivot() {
        int position = -7;
        cusparseStatus_t s = cusparseXcsrilu02_zeroPivot(handle, info, &position);
        return {s, position};
    }
    std::vector<T> result() const { return values.read<T>(a.values.size()); }

    cusparseHandle_t handle;
    const Csr<T>& a;
    DeviceArray rowPtr, colInd, values;
    cusparseMatDescr_t descr = nullptr;
    csrilu02Info_t info = nullptr;
    std::unique_ptr<DeviceArray> buffer;
};

TYPED_TEST(CusparseTyped, IncompleteLuMatchesDenseEliminationOnThePattern) {
    using T = TypeParam;
    std::mt19937 rng(19);
    for (int base : {0, 1}) {
        SCOPED_TRACE("base " + std::to_string(base));
        const Csr<T> a = randomSorted<T>(8, base, rng);
        Ilu0<T> ilu(this->handle, a);
        ASSERT_EQ(ilu.analyse(), CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(ilu.zeroPivot(), std::make_pair(CUSPARSE_STATUS_SUCCESS, -1));
        ASSERT_EQ(ilu.factor(), CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(ilu.zeroPivot(), std::make_pair(CUSPARSE_STATUS_SUCCESS, -1));
        expectNear(denseIlu0(a), ilu.result(), 10);
    }
}

TYPED_TEST(CusparseTyped, IncompleteLuOfTheSmallCases) {
    using T = TypeParam;
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<int, double>>> rows;
        std::vector<double> factors;
    };
    const Case cases[] = {
        {"2x2", {{{0, 4}, {1, 1}}, {{0, 2}, {1, 3}}}, {4, 1, 0.5, 2.5}},
        // Updates outside the pattern are dropped.
        {"dropped fill",
         {{{0, 1}, {1, 1}, {2, 1}}, {{0, 1}, {1, 1}}, {{0, 1}, {2, 1}}},
         {1, 1, 1, 1, 0, 1, 0}},
    };
    for (int base : {0, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", base " + std::to_string(base));
            std::vector<std::vector<std::pair<int, T>>> rows;
            for (const auto& r : c.rows) {
                rows.emplace_back();
                for (const auto& e : r) rows.back().push_back({e.first, make<T>(e.second, 0)});
            }
            const Csr<T> a = Csr<T>::fromRows(static_cast<int>(rows.size()), rows, base);
            Ilu0<T> ilu(this->handle, a);
            ASSERT_EQ(ilu.analyse(), CUSPARSE_STATUS_SUCCESS);
            ASSERT_EQ(ilu.factor(), CUSPARSE_STATUS_SUCCESS);
            std::vector<T> expected;
            for (double v : c.factors) expected.push_back(make<T>(v, 0));
            expectNear(expected, ilu.result());
        }
}

TEST_F(CusparseFixture, IncompleteLuReportsStructuralAndNumericalZeroPivotsInTheMatrixBase) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<int, double>>> rows;
        int afterAnalysis;  // zero-based row, -1: none
        int afterFactor;
        std::vector<double> factors;  // empty: not checked
    };
    const Case cases[] = {
        // Row 1 stores no diagonal: a structural zero, reported again after
        // the factorisation.
        {"missing diagonal", {{{0, 2}}, {{0, 1}}, {{2, 1}}}, 1, 1, {}},
        // The first pivot is zero and used by row 1.
        {"zero pivot used", {{{0, 0}, {1, 1}}, {{0, 1}, {1, 1}}}, -1, 0, {}},
        // u11 = 1 - 1 * 1 = 0 on the last row, which no row uses: reported,
        // and the factors are still those of the elimination.
        {"zero last pivot", {{{0, 1}, {1, 1}}, {{0, 1}, {1, 1}}}, -1, 1, {1, 1, 1, 0}},
    };
    for (int base : {0, 1})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", base " + std::to_string(base));
            const auto a = Csr<double>::fromRows(static_cast<int>(c.rows.size()), c.rows, base);
            Ilu0<double> ilu(handle, a);
            ASSERT_EQ(ilu.analyse(), CUSPARSE_STATUS_SUCCESS);
            auto expected = [&](int row) {
                return row < 0 ? std::make_pair(CUSPARSE_STATUS_SUCCESS, -1)
                               : std::make_pair(CUSPARSE_STATUS_ZERO_PIVOT, row + base);
            };
            EXPECT_EQ(ilu.zeroPivot(), expected(c.afterAnalysis));
            ASSERT_EQ(ilu.factor(), CUSPARSE_STATUS_SUCCESS);
            EXPECT_EQ(ilu.zeroPivot(), expected(c.afterFactor));
            if (!c.factors.empty()) expectNear(c.factors, ilu.result());
        }
}

TEST_F(CusparseFixture, IncompleteLuRefusesUnsortedRowsAndAMissingAnalysis) {
    const auto unsorted =
        Csr<double>::fromRows(3, {{{0, 1}}, {{2, 1}, {0, 1}, {1, 1}}, {{2, 1}}}, 0);
    const auto repeated =
        Csr<double>::fromRows(4, {{{0, 1}}, {{1, 1}}, {{2, 1}}, {{3, 1}, {3, 1}}}, 0);
    for (const Csr<double>* a : {&unsorted, &repeated}) {
        Ilu0<double> ilu(handle, *a);
        EXPECT_DEATH(ilu.analyse(),
                     "cusparseDcsrilu02_analysis: row [13] is not sorted or holds "
                     "a column twice");
    }
    const auto a = Csr<double>::fromRows(2, {{{0, 4}, {1, 1}}, {{0, 2}, {1, 3}}}, 0);
    Ilu0<double> ilu(handle, a);
    EXPECT_DEATH(ilu.factor(), "cusparseDcsrilu02: info .* holds no analysis");
    ASSERT_EQ(cusparseSetMatType(ilu.descr, CUSPARSE_MATRIX_TYPE_SYMMETRIC),
              CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(ilu.analyse(), CUSPARSE_STATUS_MATRIX_TYPE_NOT_SUPPORTED);
    ASSERT_EQ(cusparseSetMatType(ilu.descr, CUSPARSE_MATRIX_TYPE_GENERAL), CUSPARSE_STATUS_SUCCESS);
    DeviceArray small(16);
    EXPECT_DEATH(
        iluAnalysis<double>(handle, 2, 4, ilu.descr, ilu.values.get<double>(),
                            ilu.rowPtr.get<int>(), ilu.colInd.get<int>(), ilu.info, small.get()),
        "cusparseDcsrilu02_analysis: pBuffer .* run past the end");
}

// ---- Csr2cscEx2 ----

template <class T>
cusparseStatus_t transpose(cusparseHandle_t handle, const Csr<T>& a, DeviceArray& values,
                           DeviceArray& colPtr, DeviceArray& rowInd, cusparseAction_t action,
                           bool passValues = true) {
    DeviceArray rowPtr(a.rowPtr), colInd(a.colInd), csrValues(a.values);
    const void* in = passValues ? csrValues.get() : nullptr;
    void* out = passValues ? values.get() : nullptr;
    std::size_t bytes = 0;
    cusparseStatus_t s = cusparseCsr2cscEx2_bufferSize(
        handle, a.rows, a.cols, a.nnz(), in, rowPtr.get<int>(), colInd.get<int>(), out,
        colPtr.get<int>(), rowInd.get<int>(), cudaTypeOf<T>(), action,
        static_cast<cusparseIndexBase_t>(a.base), CUSPARSE_CSR2CSC_ALG1, &bytes);
    if (s != CUSPARSE_STATUS_SUCCESS) return s;
    DeviceArray buffer(bytes);
    return cusparseCsr2cscEx2(handle, a.rows, a.cols, a.nnz(), in, rowPtr.get<int>(),
                              colInd.get<int>(), out, colPtr.get<int>(), rowInd.get<int>(),
                              cudaTypeOf<T>(), action, static_cast<cusparseIndexBase_t>(a.base),
                              CUSPARSE_CSR2CSC_ALG_DEFAULT, buffer.get());
}

TYPED_TEST(CusparseTyped, ConversionToCscIsTheTransposeWithRowsAscendingInEachColumn) {
    using T = TypeParam;
    std::mt19937 rng(23);
    for (int base : {0, 1}) {
        SCOPED_TRACE("base " + std::to_string(base));
        const Csr<T> a = randomUnsorted<T>(6, 4, base, rng);
        const std::size_t nnz = a.values.size();
        DeviceArray values(nnz * sizeof(T)), colPtr(5 * sizeof(int)), rowInd(nnz * sizeof(int));
        ASSERT_EQ(transpose(this->handle, a, values, colPtr, rowInd, CUSPARSE_ACTION_NUMERIC),
                  CUSPARSE_STATUS_SUCCESS);
        // The CSC arrays read as the CSR arrays of the transpose.
        Csr<T> t;
        t.rows = a.cols;
        t.cols = a.rows;
        t.base = base;
        t.rowPtr = colPtr.read<int>(5);
        t.colInd = rowInd.read<int>(nnz);
        t.values = values.read<T>(nnz);
        const std::vector<T> d = a.dense(), dt = t.dense();
        for (int i = 0; i < a.rows; ++i)
            for (int j = 0; j < a.cols; ++j)
                EXPECT_EQ(d[i * a.cols + j], dt[j * a.rows + i]) << i << ", " << j;
        for (int j = 0; j < t.rows; ++j)
            for (int p = t.rowPtr[j] - base + 1; p < t.rowPtr[j + 1] - base; ++p)
                EXPECT_LE(t.colInd[p - 1], t.colInd[p]);
    }
}

TEST_F(CusparseFixture, ConversionReversesTheStorageOrderOfRepeatedEntries) {
    // Row 0: columns 2, 0, 2 (a repeat); row 1: columns 1, 0.
    for (int base : {0, 1}) {
        SCOPED_TRACE("base " + std::to_string(base));
        const auto a =
            Csr<double>::fromRows(3, {{{2, 1.0}, {0, 2.0}, {2, 3.0}}, {{1, 4.0}, {0, 5.0}}}, base);
        DeviceArray values(5 * sizeof(double)), colPtr(4 * sizeof(int)), rowInd(5 * sizeof(int));
        ASSERT_EQ(transpose(handle, a, values, colPtr, rowInd, CUSPARSE_ACTION_NUMERIC),
                  CUSPARSE_STATUS_SUCCESS);
        const std::vector<int> expectedPtr{0 + base, 2 + base, 3 + base, 5 + base};
        const std::vector<int> expectedRows{0 + base, 1 + base, 1 + base, 0 + base, 0 + base};
        EXPECT_EQ(colPtr.read<int>(4), expectedPtr);
        EXPECT_EQ(rowInd.read<int>(5), expectedRows);
        // The repeat of (0, 2) comes out in the reverse of its storage order.
        EXPECT_EQ(values.read<double>(5), (std::vector<double>{2, 5, 4, 3, 1}));
        // Symbolic: the pattern only; the values are neither read nor written.
        DeviceArray untouched(std::vector<double>(5, -1.0));
        DeviceArray colPtr2(4 * sizeof(int)), rowInd2(5 * sizeof(int));
        ASSERT_EQ(
            transpose(handle, a, untouched, colPtr2, rowInd2, CUSPARSE_ACTION_SYMBOLIC, false),
            CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(colPtr2.read<int>(4), expectedPtr);
        EXPECT_EQ(rowInd2.read<int>(5), expectedRows);
        EXPECT_EQ(untouched.read<double>(5), std::vector<double>(5, -1.0));
    }
}

TEST_F(CusparseFixture, ConversionRefusals) {
    const auto a = Csr<double>::fromRows(2, {{{1, 1.0}}, {{0, 2.0}}}, 0);
    DeviceArray values(2 * sizeof(double)), colPtr(3 * sizeof(int)), rowInd(2 * sizeof(int));
    DeviceArray shortPtr(2 * sizeof(int));
    EXPECT_DEATH(transpose(handle, a, values, shortPtr, rowInd, CUSPARSE_ACTION_NUMERIC),
                 "cusparseCsr2cscEx2: cscColPtr .* run past the end");
    std::size_t bytes = 0;
    EXPECT_EQ(
        cusparseCsr2cscEx2_bufferSize(handle, -1, 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, CUDA_R_64F, CUSPARSE_ACTION_NUMERIC,
                                      CUSPARSE_INDEX_BASE_ZERO, CUSPARSE_CSR2CSC_ALG1, &bytes),
        CUSPARSE_STATUS_INVALID_VALUE);
}

// ---- injection and counters ----

TEST_F(CusparseFixture, InjectedStatusesReturnWithoutRunningTheCall) {
    std::mt19937 rng(29);
    const Csr<double> a = randomSorted<double>(4, 0, rng);
    const std::vector<double> x = randomVector<double>(4, rng), y = randomVector<double>(4, rng);
    DeviceProblem<double> d(a, x, y);

    plixStandinInject("cusparseSpMV", 2, CUSPARSE_STATUS_EXECUTION_FAILED);
    EXPECT_EQ(runSpmv(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, 1.0, d, 0.0),
              CUSPARSE_STATUS_SUCCESS);
    const std::vector<double> product = d.y();
    ASSERT_EQ(cudaMemcpy(d.dy.get(), y.data(), 4 * sizeof(double), cudaMemcpyHostToDevice),
              cudaSuccess);
    EXPECT_EQ(runSpmv(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, 1.0, d, 0.0),
              CUSPARSE_STATUS_EXECUTION_FAILED);
    EXPECT_EQ(d.y(), y);
    EXPECT_EQ(runSpmv(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, 1.0, d, 0.0),
              CUSPARSE_STATUS_SUCCESS);
    EXPECT_EQ(d.y(), product);
    EXPECT_EQ(plixStandinCallCount("cusparseSpMV"), 3);
    EXPECT_EQ(plixStandinCallCount("cusparseSpMV_bufferSize"), 3);

    plixStandinInject("cusparseCreate", 1, CUSPARSE_STATUS_ALLOC_FAILED);
    cusparseHandle_t h = nullptr;
    EXPECT_EQ(cusparseCreate(&h), CUSPARSE_STATUS_ALLOC_FAILED);
    EXPECT_EQ(h, nullptr);

    plixStandinInject("cusparseSpSV_analysis", 1, CUSPARSE_STATUS_ALLOC_FAILED);
    {
        Solve<double> s(handle, CUSPARSE_OPERATION_NON_TRANSPOSE, d, 1.0);
        EXPECT_EQ(s.analyse(), CUSPARSE_STATUS_ALLOC_FAILED);
        // A failed analysis leaves the descriptor without one.
        EXPECT_DEATH(s.solve(), "holds no analysis");
    }

    plixStandinInject("cusparseDcsrilu02", 1, CUSPARSE_STATUS_INTERNAL_ERROR);
    {
        Ilu0<double> ilu(handle, a);
        ASSERT_EQ(ilu.analyse(), CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(ilu.factor(), CUSPARSE_STATUS_INTERNAL_ERROR);
        EXPECT_EQ(ilu.result(), a.values);
    }

    struct Entry {
        const char* name;
        std::function<cusparseStatus_t()> call;
    };
    cusparseDnVecDescr_t v = nullptr;
    cusparseSpSVDescr_t s = nullptr;
    csrilu02Info_t info = nullptr;
    cusparseMatDescr_t m = nullptr;
    const Entry entries[] = {
        {"cusparseCreateDnVec", [&] { return cusparseCreateDnVec(&v, 0, nullptr, CUDA_R_64F); }},
        {"cusparseSpSV_createDescr", [&] { return cusparseSpSV_createDescr(&s); }},
        {"cusparseCreateCsrilu02Info", [&] { return cusparseCreateCsrilu02Info(&info); }},
        {"cusparseCreateMatDescr", [&] { return cusparseCreateMatDescr(&m); }},
        {"cusparseSetPointerMode",
         [&] { return cusparseSetPointerMode(handle, CUSPARSE_POINTER_MODE_HOST); }},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        const long before = plixStandinCallCount(e.name);
        plixStandinInject(e.name, 1, CUSPARSE_STATUS_ALLOC_FAILED);
        EXPECT_EQ(e.call(), CUSPARSE_STATUS_ALLOC_FAILED);
        EXPECT_EQ(e.call(), CUSPARSE_STATUS_SUCCESS);
        EXPECT_EQ(plixStandinCallCount(e.name), before + 2);
    }
    EXPECT_EQ(v != nullptr && s != nullptr && info != nullptr && m != nullptr, true);
    cusparseDestroyDnVec(v);
    cusparseSpSV_destroyDescr(s);
    cusparseDestroyCsrilu02Info(info);
    cusparseDestroyMatDescr(m);
}

}  // namespace
