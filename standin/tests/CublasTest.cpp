// cuBLAS level 1 against references written out in the test.
#include "StandinFixture.h"

#include <cublas_v2.h>

#include <cmath>
#include <complex>
#include <random>
#include <thread>

namespace {

using Z = std::complex<double>;

class CublasTest : public StandinTest {
protected:
    void SetUp() override {
        StandinTest::SetUp();
        ASSERT_EQ(cublasCreate(&handle), CUBLAS_STATUS_SUCCESS);
    }
    void TearDown() override {
        if (handle) {
            EXPECT_EQ(cublasDestroy(handle), CUBLAS_STATUS_SUCCESS);
        }
        EXPECT_EQ(plixStandinLiveAllocations(-1), 0);
        StandinTest::TearDown();
    }

    static std::vector<double> randomReals(std::size_t n, unsigned seed) {
        std::mt19937 gen(seed);
        std::uniform_real_distribution<double> dist(-2, 2);
        std::vector<double> v(n);
        for (double& x : v) x = dist(gen);
        return v;
    }
    static std::vector<cuDoubleComplex> randomComplex(std::size_t n, unsigned seed) {
        std::vector<double> re = randomReals(2 * n, seed);
        std::vector<cuDoubleComplex> v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = make_cuDoubleComplex(re[2 * i], re[2 * i + 1]);
        return v;
    }
    // Position of element i of n at increment inc (negative: from the end).
    static std::size_t at(int n, int inc, int i) {
        return std::size_t((inc < 0 ? std::ptrdiff_t(1 - n) * inc : 0) + std::ptrdiff_t(i) * inc);
    }
    static Z z(cuDoubleComplex v) { return Z(cuCreal(v), cuCimag(v)); }

    cublasHandle_t handle = nullptr;
};

struct Strides {
    int n, incx, incy;
};
const Strides kStrides[] = {{1, 1, 1}, {7, 1, 1}, {5, 2, 3}, {6, -1, 1}, {4, 2, -3}, {3, -2, -2}};

std::size_t span(int n, int inc) { return n <= 0 ? 1 : std::size_t(n - 1) * std::abs(inc) + 1; }

TEST_F(CublasTest, DaxpyCopyDotOverIncrements) {
    for (const Strides& s : kStrides) {
        std::vector<double> x = randomReals(span(s.n, s.incx), 1),
                            y = randomReals(span(s.n, s.incy), 2);
        double* dx = upload(x);
        double* dy = upload(y);
        const double alpha = 0.75;
        // dot before the update, against the sum written out
        long double want = 0;
        for (int i = 0; i < s.n; ++i)
            want += (long double)x[at(s.n, s.incx, i)] * y[at(s.n, s.incy, i)];
        double got = 0;
        ASSERT_EQ(cublasDdot(handle, s.n, dx, s.incx, dy, s.incy, &got), CUBLAS_STATUS_SUCCESS);
        EXPECT_NEAR(got, double(want), 1e-14) << s.n << " " << s.incx << " " << s.incy;
        ASSERT_EQ(cublasDaxpy(handle, s.n, &alpha, dx, s.incx, dy, s.incy), CUBLAS_STATUS_SUCCESS);
        std::vector<double> ref = y;
        for (int i = 0; i < s.n; ++i) ref[at(s.n, s.incy, i)] += alpha * x[at(s.n, s.incx, i)];
        EXPECT_EQ(download(dy, y.size()), ref);
        ASSERT_EQ(cublasDcopy(handle, s.n, dx, s.incx, dy, s.incy), CUBLAS_STATUS_SUCCESS);
        for (int i = 0; i < s.n; ++i) ref[at(s.n, s.incy, i)] = x[at(s.n, s.incx, i)];
        EXPECT_EQ(download(dy, y.size()), ref);
        cudaFree(dx);
        cudaFree(dy);
    }
}

TEST_F(CublasTest, ZdotcConjugatesTheFirstVector) {
    // v = (i), x = (1): x^H v = i and v^H x = -i.
    std::vector<cuDoubleComplex> v{make_cuDoubleComplex(0, 1)}, x{make_cuDoubleComplex(1, 0)};
    cuDoubleComplex* dv = upload(v);
    cuDoubleComplex* dx = upload(x);
    cuDoubleComplex r;
    ASSERT_EQ(cublasZdotc(handle, 1, dx, 1, dv, 1, &r), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(z(r), Z(0, 1));
    ASSERT_EQ(cublasZdotc(handle, 1, dv, 1, dx, 1, &r), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(z(r), Z(0, -1));
    cudaFree(dv);
    cudaFree(dx);

    for (const Strides& s : kStrides) {
        std::vector<cuDoubleComplex> a = randomComplex(span(s.n, s.incx), 3);
        std::vector<cuDoubleComplex> b = randomComplex(span(s.n, s.incy), 4);
        cuDoubleComplex* da = upload(a);
        cuDoubleComplex* db = upload(b);
        Z want = 0;
        for (int i = 0; i < s.n; ++i)
            want += std::conj(z(a[at(s.n, s.incx, i)])) * z(b[at(s.n, s.incy, i)]);
        ASSERT_EQ(cublasZdotc(handle, s.n, da, s.incx, db, s.incy, &r), CUBLAS_STATUS_SUCCESS);
        EXPECT_NEAR(std::abs(z(r) - want), 0, 1e-13);
        cudaFree(da);
        cudaFree(db);
    }
}

TEST_F(CublasTest, SingleAndComplexRoutines) {
    const int n = 9;
    std::vector<double> re = randomReals(4 * n, 5);
    std::vector<float> fx(n), fy(n);
    std::vector<cuComplex> cx(n), cy(n);
    for (int i = 0; i < n; ++i) {
        fx[i] = float(re[i]);
        fy[i] = float(re[n + i]);
        cx[i] = make_cuComplex(float(re[2 * n + i]), float(re[3 * n + i]));
        cy[i] = make_cuComplex(float(re[i]), float(re[3 * n + i]));
    }
    float* dfx = upload(fx);
    float* dfy = upload(fy);
    cuComplex* dcx = upload(cx);
    cuComplex* dcy = upload(cy);

    double sdot = 0, snorm = 0, cnorm = 0;
    std::complex<double> cdot = 0;
    for (int i = 0; i < n; ++i) {
        sdot += double(fx[i]) * fy[i];
        snorm += double(fx[i]) * fx[i];
        std::complex<double> a(cuCrealf(cx[i]), cuCimagf(cx[i])),
            b(cuCrealf(cy[i]), cuCimagf(cy[i]));
        cdot += std::conj(a) * b;
        cnorm += std::norm(a);
    }
    float f = 0;
    ASSERT_EQ(cublasSdot(handle, n, dfx, 1, dfy, 1, &f), CUBLAS_STATUS_SUCCESS);
    EXPECT_NEAR(f, sdot, 1e-5);
    ASSERT_EQ(cublasSnrm2(handle, n, dfx, 1, &f), CUBLAS_STATUS_SUCCESS);
    EXPECT_NEAR(f, std::sqrt(snorm), 1e-5);
    ASSERT_EQ(cublasScnrm2(handle, n, dcx, 1, &f), CUBLAS_STATUS_SUCCESS);
    EXPECT_NEAR(f, std::sqrt(cnorm), 1e-5);
    cuComplex c;
    ASSERT_EQ(cublasCdotc(handle, n, dcx, 1, dcy, 1, &c), CUBLAS_STATUS_SUCCESS);
    EXPECT_NEAR(cuCrealf(c), cdot.real(), 1e-5);
    EXPECT_NEAR(cuCimagf(c), cdot.imag(), 1e-5);

    const cuComplex calpha = make_cuComplex(0.5f, -1.0f);
    ASSERT_EQ(cublasCaxpy(handle, n, &calpha, dcx, 1, dcy, 1), CUBLAS_STATUS_SUCCESS);
    std::vector<cuComplex> gotc = download(dcy, n);
    for (int i = 0; i < n; ++i) {
        std::complex<float> want = std::complex<float>(0.5f, -1.0f) *
                                       std::complex<float>(cuCrealf(cx[i]), cuCimagf(cx[i])) +
                                   std::complex<float>(cuCrealf(cy[i]), cuCimagf(cy[i]));
        EXPECT_NEAR(cuCrealf(gotc[i]), want.real(), 1e-6);
        EXPECT_NEAR(cuCimagf(gotc[i]), want.imag(), 1e-6);
    }
    ASSERT_EQ(cublasCcopy(handle, n, dcx, 1, dcy, 1), CUBLAS_STATUS_SUCCESS);
    gotc = download(dcy, n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(cuCrealf(gotc[i]), cuCrealf(cx[i]));

    const float falpha = -2;
    ASSERT_EQ(cublasSaxpy(handle, n, &falpha, dfx, 1, dfy, 1), CUBLAS_STATUS_SUCCESS);
    ASSERT_EQ(cublasScopy(handle, n, dfy, 1, dfx, 1), CUBLAS_STATUS_SUCCESS);
    std::vector<float> gotf = download(dfx, n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(gotf[i], fy[i] + falpha * fx[i]);

    cudaFree(dfx);
    cudaFree(dfy);
    cudaFree(dcx);
    cudaFree(dcy);
}

// A single-precision sum loses what a double one would keep: a term below half
// an ulp of the running sum is lost, and a norm's squares never overflow.
TEST_F(CublasTest, SinglePrecisionDotAndNormAccumulateInSinglePrecision) {
    const float big = 16777216.0f;  // 2^24: adding 1 rounds back to it
    std::vector<float> x{big, 1.0f, 1.0f, -big}, ones(4, 1.0f);
    float* dx = upload(x);
    float* dones = upload(ones);
    float f = -1;
    ASSERT_EQ(cublasSdot(handle, 4, dx, 1, dones, 1, &f), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(f, 0.0f);  // 2 in double
    std::vector<cuComplex> cx{make_cuComplex(big, 0.5f), make_cuComplex(1, 0), make_cuComplex(1, 0),
                              make_cuComplex(-big, 0.5f)};
    std::vector<cuComplex> cones(4, make_cuComplex(1, 0));
    cuComplex* dcx = upload(cx);
    cuComplex* dcones = upload(cones);
    cuComplex c = make_cuComplex(-1, -1);
    ASSERT_EQ(cublasCdotc(handle, 4, dcones, 1, dcx, 1, &c), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(cuCrealf(c), 0.0f);  // 2 in double
    EXPECT_EQ(cuCimagf(c), 1.0f);

    // 1 and 64 entries of 2^-12: each square is 2^-24, below half an ulp of 1.
    std::vector<float> small(65, 1.0f / 4096);
    small[0] = 1;
    float* dsmall = upload(small);
    ASSERT_EQ(cublasSnrm2(handle, 65, dsmall, 1, &f), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(f, 1.0f);  // 1 + 2^-19 in double
    std::vector<cuComplex> csmall(33, make_cuComplex(1.0f / 4096, 1.0f / 4096));
    csmall[0] = make_cuComplex(1, 0);
    cuComplex* dcsmall = upload(csmall);
    ASSERT_EQ(cublasScnrm2(handle, 33, dcsmall, 1, &f), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(f, 1.0f);
    // Squares past the float range: the norm is still finite.
    std::vector<float> huge{3e30f, -4e30f};
    float* dhuge = upload(huge);
    ASSERT_EQ(cublasSnrm2(handle, 2, dhuge, 1, &f), CUBLAS_STATUS_SUCCESS);
    EXPECT_FLOAT_EQ(f, 5e30f);
    for (void* p : {(void*)dx, (void*)dones, (void*)dcx, (void*)dcones, (void*)dsmall,
                    (void*)dcsmall, (void*)dhuge})
        cudaFree(p);
}

TEST_F(CublasTest, ScalAndNrm2SkipNonPositiveIncrements) {
    std::vector<double> x{3, -4, 12, 1};
    double* dx = upload(x);
    double r = -1;
    ASSERT_EQ(cublasDnrm2(handle, 2, dx, 1, &r), CUBLAS_STATUS_SUCCESS);
    EXPECT_DOUBLE_EQ(r, 5);
    ASSERT_EQ(cublasDnrm2(handle, 2, dx, 2, &r), CUBLAS_STATUS_SUCCESS);
    EXPECT_DOUBLE_EQ(r, std::sqrt(9.0 + 144.0));
    for (int inc : {0, -1}) {
        r = -1;
        ASSERT_EQ(cublasDnrm2(handle, 2, dx, inc, &r), CUBLAS_STATUS_SUCCESS);
        EXPECT_EQ(r, 0);
    }
    const double two = 2;
    ASSERT_EQ(cublasDscal(handle, 2, &two, dx, 2), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(download(dx, 4), (std::vector<double>{6, -4, 24, 1}));
    ASSERT_EQ(cublasDscal(handle, 4, &two, dx, -1), CUBLAS_STATUS_SUCCESS);
    ASSERT_EQ(cublasDscal(handle, 4, &two, dx, 0), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(download(dx, 4), (std::vector<double>{6, -4, 24, 1}));
    const float half = 0.5f;
    ASSERT_EQ(cublasSscal(handle, 0, &half, nullptr, 1), CUBLAS_STATUS_SUCCESS);
    cudaFree(dx);
}

TEST_F(CublasTest, ComplexScaling) {
    std::vector<cuDoubleComplex> x{make_cuDoubleComplex(1, 2), make_cuDoubleComplex(-3, 0.5)};
    cuDoubleComplex* dx = upload(x);
    const cuDoubleComplex i = make_cuDoubleComplex(0, 1);
    ASSERT_EQ(cublasZscal(handle, 2, &i, dx, 1), CUBLAS_STATUS_SUCCESS);
    std::vector<cuDoubleComplex> got = download(dx, 2);
    EXPECT_EQ(z(got[0]), Z(-2, 1));
    EXPECT_EQ(z(got[1]), Z(-0.5, -3));
    const double three = 3;
    ASSERT_EQ(cublasZdscal(handle, 2, &three, dx, 1), CUBLAS_STATUS_SUCCESS);
    got = download(dx, 2);
    EXPECT_EQ(z(got[0]), Z(-6, 3));
    double norm = 0;
    ASSERT_EQ(cublasDznrm2(handle, 2, dx, 1, &norm), CUBLAS_STATUS_SUCCESS);
    EXPECT_NEAR(norm, std::sqrt(36.0 + 9.0 + 2.25 + 81.0), 1e-14);

    std::vector<cuComplex> c{make_cuComplex(1, -1)};
    cuComplex* dc = upload(c);
    const float minusOne = -1;
    ASSERT_EQ(cublasCsscal(handle, 1, &minusOne, dc, 1), CUBLAS_STATUS_SUCCESS);
    const cuComplex ci = make_cuComplex(0, 1);
    ASSERT_EQ(cublasCscal(handle, 1, &ci, dc, 1), CUBLAS_STATUS_SUCCESS);
    std::vector<cuComplex> gotc = download(dc, 1);
    EXPECT_EQ(cuCrealf(gotc[0]), -1.0f);  // i * (-1 + i) = -1 - i
    EXPECT_EQ(cuCimagf(gotc[0]), -1.0f);
    cudaFree(dx);
    cudaFree(dc);
}

TEST_F(CublasTest, EmptyVectorsGiveZero) {
    double r = -1;
    ASSERT_EQ(cublasDdot(handle, 0, nullptr, 1, nullptr, 1, &r), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(r, 0);
    r = -1;
    ASSERT_EQ(cublasDnrm2(handle, -3, nullptr, 1, &r), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(r, 0);
    cuDoubleComplex c = make_cuDoubleComplex(5, 5);
    ASSERT_EQ(cublasZdotc(handle, 0, nullptr, 1, nullptr, 1, &c), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(z(c), Z(0, 0));
    const double one = 1;
    EXPECT_EQ(cublasDaxpy(handle, 0, &one, nullptr, 1, nullptr, 1), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(cublasDcopy(handle, -1, nullptr, 1, nullptr, 1), CUBLAS_STATUS_SUCCESS);
}

TEST_F(CublasTest, DevicePointerModeTakesScalarsAndResultsOnTheDevice) {
    cublasPointerMode_t mode;
    ASSERT_EQ(cublasGetPointerMode(handle, &mode), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(mode, CUBLAS_POINTER_MODE_HOST);
    ASSERT_EQ(cublasSetPointerMode(handle, CUBLAS_POINTER_MODE_DEVICE), CUBLAS_STATUS_SUCCESS);
    std::vector<double> x{1, 2, 2}, scalars{10, 0};
    double* dx = upload(x);
    double* ds = upload(scalars);
    ASSERT_EQ(cublasDnrm2(handle, 3, dx, 1, ds + 1), CUBLAS_STATUS_SUCCESS);
    ASSERT_EQ(cublasDscal(handle, 3, ds, dx, 1), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(download(dx, 3), (std::vector<double>{10, 20, 20}));
    EXPECT_EQ(download(ds, 2), (std::vector<double>{10, 3}));
    ASSERT_EQ(cublasSetPointerMode(handle, CUBLAS_POINTER_MODE_HOST), CUBLAS_STATUS_SUCCESS);
    cudaFree(dx);
    cudaFree(ds);
}

TEST_F(CublasTest, StreamIsRemembered) {
    cudaStream_t s = nullptr, got = reinterpret_cast<cudaStream_t>(1);
    ASSERT_EQ(cublasGetStream(handle, &got), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(got, nullptr);
    ASSERT_EQ(cudaStreamCreate(&s), cudaSuccess);
    ASSERT_EQ(cublasSetStream(handle, s), CUBLAS_STATUS_SUCCESS);
    ASSERT_EQ(cublasGetStream(handle, &got), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(got, s);
    ASSERT_EQ(cublasSetStream(handle, nullptr), CUBLAS_STATUS_SUCCESS);
    ASSERT_EQ(cudaStreamDestroy(s), cudaSuccess);
}

TEST_F(CublasTest, InjectionAndCounts) {
    std::vector<double> x{1, 2};
    double* dx = upload(x);
    plixStandinInject("cublasDscal_v2", 1, CUBLAS_STATUS_EXECUTION_FAILED);
    const double two = 2;
    EXPECT_EQ(cublasDscal(handle, 2, &two, dx, 1), CUBLAS_STATUS_EXECUTION_FAILED);
    EXPECT_EQ(download(dx, 2), x);
    EXPECT_EQ(cublasDscal(handle, 2, &two, dx, 1), CUBLAS_STATUS_SUCCESS);
    EXPECT_EQ(plixStandinCallCount("cublasDscal_v2"), 2);
    EXPECT_EQ(plixStandinCallCount("cublasCreate_v2"), 1);  // the fixture's

    plixStandinInject("cublasCreate_v2", 1, CUBLAS_STATUS_ALLOC_FAILED);
    cublasHandle_t other = nullptr;
    EXPECT_EQ(cublasCreate(&other), CUBLAS_STATUS_ALLOC_FAILED);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(cublasDdot(nullptr, 1, dx, 1, dx, 1, nullptr), CUBLAS_STATUS_NOT_INITIALIZED);
    cudaFree(dx);
}

TEST_F(CublasTest, NoDeviceNoHandle) {
    plixStandinSetDevices(nullptr, 0);
    cublasHandle_t other = nullptr;
    EXPECT_EQ(cublasCreate(&other), CUBLAS_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(other, nullptr);
    reset();
}

using CublasDeathTest = CublasTest;

TEST_F(CublasDeathTest, MisuseAborts) {
    std::vector<double> x(4, 1.0), host(4, 1.0);
    double* dx = upload(x);
    const double one = 1;
    double r = 0;
    EXPECT_DEATH(cublasDaxpy(handle, 4, &one, host.data(), 1, dx, 1),
                 "cublasDaxpy_v2: x 0x[0-9a-f]+ is host memory, not device memory");
    EXPECT_DEATH(cublasDdot(handle, 3, dx, 2, dx, 1, &r),
                 "cublasDdot_v2: x 0x[0-9a-f]+: 40 bytes run past the end of its allocation");
    EXPECT_DEATH(cublasDaxpy(handle, 3, &one, dx, -2, dx, 1),
                 "cublasDaxpy_v2: x 0x[0-9a-f]+: 40 bytes run past");
    EXPECT_DEATH(cublasDnrm2(handle, 4, dx, 1, dx),
                 "cublasDnrm2_v2: result 0x[0-9a-f]+ .* is device memory");
    EXPECT_DEATH(cublasDscal(handle, 4, dx, dx, 1),
                 "cublasDscal_v2: scalar 0x[0-9a-f]+ .* is device memory");
    cudaFree(dx);
    cublasHandle_t dead = nullptr;
    ASSERT_EQ(cublasCreate(&dead), CUBLAS_STATUS_SUCCESS);
    ASSERT_EQ(cublasDestroy(dead), CUBLAS_STATUS_SUCCESS);
    EXPECT_DEATH(cublasDnrm2(dead, 1, nullptr, 1, &r),
                 "cublasDnrm2_v2: handle 0x[0-9a-f]+ is not a live cuBLAS handle");
}

TEST_F(CublasDeathTest, HandleOfAnotherDevice) {
    ASSERT_EQ(cublasDestroy(handle), CUBLAS_STATUS_SUCCESS);
    handle = nullptr;
    plixStandinDevice two[2] = {{"A", 7, 5, {0, 0, 0}, 0}, {"B", 7, 5, {0, 0, 0}, 0}};
    plixStandinSetDevices(two, 2);
    cublasHandle_t h = nullptr;
    ASSERT_EQ(cublasCreate(&h), CUBLAS_STATUS_SUCCESS);
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    double r = 0;
    EXPECT_DEATH(cublasDnrm2(h, 0, nullptr, 1, &r),
                 "cublasDnrm2_v2: handle 0x[0-9a-f]+ belongs to device 0, but device 1 is current");
    // The release may happen on any device.
    EXPECT_EQ(cublasDestroy(h), CUBLAS_STATUS_SUCCESS);
}

}  // namespace
