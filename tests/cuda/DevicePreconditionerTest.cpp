// Preconditioner operators built from device CSR matrices against the ones
// the host builds from the same matrix: entry by entry, and applied.
#include "cuda/CsrTestSupport.h"

#include "core/Exceptions.h"

namespace {

using namespace csrtest;
using Iterative::CudaCsrMatrixAlloc;
using Iterative::CudaCsrMatrixRef;
using Iterative::DiagonalType;
using Iterative::FillMode;
using Iterative::IndexBase;
using Iterative::Matrix;

const Operation kOperations[] = {Operation::nonTranspose, Operation::transpose,
                                 Operation::conjugateTranspose};

template <class T>
class DevicePreconditionerTest : public DeviceTest {
protected:
    // Same structure, values within rounding.
    void expectSameOperator(const Csr<T>& got, const Csr<T>& expected, const std::string& what) {
        EXPECT_EQ(got.n, expected.n) << what;
        EXPECT_EQ(got.base, expected.base) << what;
        EXPECT_EQ(got.rowPtr, expected.rowPtr) << what;
        EXPECT_EQ(got.colInd, expected.colInd) << what;
        EXPECT_LE(relativeDifference(got.values, expected.values), tolerance<T>()) << what;
    }

    // op(M) x on both sides, for the three operations.
    void expectSameApplication(const Matrix<T>& device, const Matrix<T>& host,
                               const std::string& what) {
        const int n = host.rows();
        const std::vector<T> x = randomVector<T>(n, 17);
        for (Operation op : kOperations) {
            std::vector<T> expected(n);
            Iterative::HostVectorRef<T> hx(n, x.data(), 1), hy(n, expected.data(), 1);
            host.multiply(op, T(1), hx, T(0), hy);
            auto dx = this->upload(x);
            auto dy = this->upload(std::vector<T>(n, T(0)));
            device.multiply(op, T(1), *dx, T(0), *dy);
            EXPECT_LE(relativeDifference(download<T>(*dy), expected), tolerance<T>())
                << what << " op " << op.value();
        }
    }

    // The two triangular solves of an ILU0 application, each view on its own.
    void expectSameFactorSolves(const Matrix<T>& device, const Matrix<T>& host,
                                const std::string& what) {
        const int n = host.rows();
        const std::vector<T> x = randomVector<T>(n, 19);
        const std::pair<FillMode, DiagonalType> views[] = {
            {FillMode::lower, DiagonalType::unit}, {FillMode::upper, DiagonalType::nonUnit}};
        for (const auto& [fill, diag] : views) {
            auto hv = host.view(fill, diag);
            auto dv = device.view(fill, diag);
            for (Operation op : kOperations) {
                std::vector<T> expected(n);
                Iterative::HostVectorRef<T> hx(n, x.data(), 1), hy(n, expected.data(), 1);
                hv->triangularSolve(fill, op, diag, hx, hy);
                auto dx = this->upload(x);
                auto dy = this->upload(std::vector<T>(n, T(0)));
                dv->triangularSolve(fill, op, diag, *dx, *dy);
                EXPECT_LE(relativeDifference(download<T>(*dy), expected), tolerance<T>())
                    << what << " fill " << fill.value() << " op " << op.value();
            }
        }
    }

    static const Iterative::CsrMatrix<T>& csr(const std::shared_ptr<Matrix<T>>& m) {
        return dynamic_cast<const Iterative::CsrMatrix<T>&>(*m);
    }
};
TYPED_TEST_SUITE(DevicePreconditionerTest, ValueTypes);

// Rows that store a diagonal twice (2, then 0), a zero diagonal, none, a
// complex diagonal 0 + 2i, and -4; entries outside the diagonal blocks.
template <class T>
Csr<T> jacobiFixture(int base) {
    return fromRows<T>(7, base,
                       {{{0, T(2)}, {3, T(1)}, {0, T(0)}},
                        {{1, T(0)}, {2, T(5)}},
                        {{0, T(1)}, {6, T(2)}},
                        {{3, value<T>(0, 2)}, {2, T(1)}},
                        {{4, T(-4)}, {5, T(1)}},
                        {{6, T(3)}, {5, T(2)}, {5, T(1)}},
                        {{6, T(1)}, {0, T(7)}}});
}

TYPED_TEST(DevicePreconditionerTest, JacobiOperatorEqualsHostAndKnownValues) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        auto matrices = testMatrices<T>(base, true);
        matrices.push_back({"fixture", jacobiFixture<T>(base)});
        for (auto& [name, a] : matrices) {
            auto host = a.host();
            auto device = this->upload(a);
            auto h = host->jacobiPreconditioner();
            auto d = device->jacobiPreconditioner();
            this->expectSameOperator(download<T>(this->csr(d)), hostArrays<T>(this->csr(h)), name);
            this->expectSameApplication(*d, *h, name);
        }
        Csr<T> fixture = jacobiFixture<T>(base);
        const Csr<T> got = download<T>(this->csr(this->upload(fixture)->jacobiPreconditioner()));
        EXPECT_EQ(got.values[0], T(0.5));  // the zero stored after 2 is skipped
        EXPECT_EQ(got.values[1], T(1));    // a zero diagonal
        EXPECT_EQ(got.values[2], T(1));    // no diagonal
        EXPECT_EQ(got.values[4], T(-0.25));
        if constexpr (Iterative::IsComplex<T>::value) EXPECT_EQ(got.values[3], value<T>(0, -0.5));
    }
}

TYPED_TEST(DevicePreconditionerTest, BlockJacobiOperatorEqualsHostForEveryBlockSize) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        auto matrices = testMatrices<T>(base, true);
        matrices.push_back({"fixture", jacobiFixture<T>(base)});
        for (auto& [name, messy] : matrices) {
            // A whole-matrix block is inverted without pivoting: keep it well posed.
            for (bool dominant : {false, true}) {
                Csr<T> a = dominant ? sortedDominant(messy) : messy;
                auto host = a.host();
                auto device = this->upload(a);
                std::vector<int> sizes{1, 3, 5};
                if (dominant) sizes.push_back(a.n);
                for (int blockSize : sizes) {
                    const std::string what = name + " block " + std::to_string(blockSize);
                    auto h = host->blockJacobiPreconditioner(blockSize);
                    auto d = device->blockJacobiPreconditioner(blockSize);
                    this->expectSameOperator(download<T>(this->csr(d)), hostArrays<T>(this->csr(h)),
                                             what);
                    this->expectSameApplication(*d, *h, what);
                }
            }
        }
    }
}

TYPED_TEST(DevicePreconditionerTest, BlockJacobiLayoutOfAShortLastBlock) {
    using T = TypeParam;
    Csr<T> a = jacobiFixture<T>(1);
    const Csr<T> got = download<T>(this->csr(this->upload(a)->blockJacobiPreconditioner(5)));
    EXPECT_EQ(got.rowPtr, (std::vector<int>{1, 6, 11, 16, 21, 26, 28, 30}));
    EXPECT_EQ(got.nnz(), 29);
    for (int c : got.colInd) EXPECT_LE(c, 7);
    // Block size 1 takes the last stored diagonal (0 after 2): a zero pivot, identity.
    const Csr<T> ones = download<T>(this->csr(this->upload(a)->blockJacobiPreconditioner(1)));
    EXPECT_EQ(ones.values[0], T(1));
    // One block of width 2 = [[2, 1], [1, 1]] inverts to [[1, -1], [-1, 2]].
    Csr<T> b = fromRows<T>(2, 0, {{{0, T(2)}, {1, T(1)}}, {{0, T(1)}, {1, T(1)}}});
    const Csr<T> inv = download<T>(this->csr(this->upload(b)->blockJacobiPreconditioner(10)));
    EXPECT_LE(relativeDifference(inv.values, std::vector<T>{T(1), T(-1), T(-1), T(2)}),
              tolerance<T>());
}

TYPED_TEST(DevicePreconditionerTest, Ilu0FactorsAndTheirSolvesEqualHost) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        for (auto& [name, messy] : testMatrices<T>(base, false)) {
            Csr<T> a = sortedDominant(messy);
            auto host = a.host();
            auto device = this->upload(a);
            auto h = host->ilu0Preconditioner();
            auto d = device->ilu0Preconditioner();
            this->expectSameOperator(download<T>(this->csr(d)), hostArrays<T>(this->csr(h)), name);
            this->expectSameFactorSolves(*d, *h, name);
            // The source is unchanged.
            EXPECT_EQ(download<T>(*device).values, a.values) << name;
        }
    }
}

// Host and device refuse the same matrices with the same status and text, and
// accept the same ones with the same factors.
TYPED_TEST(DevicePreconditionerTest, Ilu0RefusesWhatTheHostRefuses) {
    using T = TypeParam;
    using Rows = std::vector<std::vector<std::pair<int, T>>>;
    struct Case {
        const char* what;
        int n;
        Rows rows;
    };
    const Case cases[] = {
        {"zero pivot used", 2, {{{0, T(0)}, {1, T(1)}}, {{0, T(1)}, {1, T(1)}}}},
        {"last pivot zero", 2, {{{0, T(1)}, {1, T(1)}}, {{0, T(1)}, {1, T(1)}}}},
        {"zero pivot nobody uses",
         3,
         {{{0, T(0)}, {2, T(1)}}, {{1, T(2)}}, {{1, T(1)}, {2, T(3)}}}},
        {"upper triangle with a zero diagonal",
         3,
         {{{0, T(1)}, {1, T(1)}}, {{1, T(0)}, {2, T(1)}}, {{2, T(1)}}}},
        {"missing diagonal", 3, {{{0, T(1)}}, {{0, T(1)}, {2, T(1)}}, {{2, T(1)}}}},
        {"empty row", 2, {{{0, T(1)}}, {}}},
        {"unsorted row",
         3,
         {{{0, T(4)}, {1, T(1)}}, {{2, T(1)}, {0, T(1)}, {1, T(4)}}, {{2, T(4)}}}},
        {"repeated column",
         4,
         {{{0, T(4)}}, {{1, T(4)}, {3, T(1)}, {3, T(1)}}, {{2, T(4)}}, {{3, T(4)}}}},
        {"zero pivot before an unsorted row",
         3,
         {{{0, T(0)}, {1, T(1)}}, {{0, T(1)}, {1, T(1)}}, {{2, T(1)}, {0, T(1)}}}},
        {"missing diagonal after an unsorted row",
         3,
         {{{1, T(1)}, {0, T(1)}}, {{1, T(1)}}, {{0, T(1)}}}},
        {"no rows", 0, {}},
    };
    for (int base : {0, 1}) {
        for (const Case& c : cases) {
            Csr<T> a = fromRows<T>(c.n, base, c.rows);
            auto host = a.host();
            auto device = this->upload(a);
            std::shared_ptr<Matrix<T>> h, d;
            const auto expected =
                this->atBoundary([&](Iterative::Context&) { h = host->ilu0Preconditioner(); });
            const auto got =
                this->atBoundary([&](Iterative::Context&) { d = device->ilu0Preconditioner(); });
            EXPECT_EQ(got.status, expected.status) << c.what;
            EXPECT_EQ(got.text, expected.text) << c.what;
            if (expected.status == plixSparseNoError && got.status == plixSparseNoError)
                this->expectSameOperator(download<T>(this->csr(d)), hostArrays<T>(this->csr(h)),
                                         c.what);
        }
    }
    // The texts themselves.
    Csr<T> zero = fromRows<T>(2, 0, {{{0, T(0)}, {1, T(1)}}, {{0, T(1)}, {1, T(1)}}});
    auto device = this->upload(zero);
    const auto outcome =
        this->atBoundary([&](Iterative::Context&) { device->ilu0Preconditioner(); });
    EXPECT_EQ(outcome.status, plixSparsePreconditionerError);
    EXPECT_EQ(outcome.text,
              "preconditioner error: input matrix has an explicit zero on the diagonal");
}

TYPED_TEST(DevicePreconditionerTest, ApproximateInversesThroughTheHostMirrorEqualHost) {
    using T = TypeParam;
    plixSparseAinvOptions ainv[2] = {{1, 0.0}, {0, 0.05}};
    plixSparseFainvOptions fainv[2] = {{1, 0.0}, {2, 0.01}};
    for (auto& [name, messy] : testMatrices<T>(0, false)) {
        if (messy.n > 100) continue;  // the host builders' cost, not the device's
        Csr<T> a = sortedDominant(messy);
        auto host = a.host();
        // From host data (the mirror is the host matrix) and from device data.
        auto fromHost = std::make_shared<CudaCsrMatrixAlloc<T>>(this->context(), host);
        CudaCsrMatrixRef<T> fromDevice(this->context(), a.n, a.n, a.nnz(), fromHost->values(),
                                       fromHost->rowPtr(), fromHost->colInd(), IndexBase::zero);
        const std::vector<const Iterative::CudaCsrMatrix<T>*> sources{fromHost.get(), &fromDevice};
        for (int k = 0; k < 2; ++k) {
            for (bool factorized : {false, true}) {
                const std::string what =
                    name + (factorized ? " fainv " : " ainv ") + std::to_string(k);
                std::shared_ptr<Matrix<T>> h;
                const auto expected = this->atBoundary([&](Iterative::Context&) {
                    h = factorized ? host->factorizedAinvPreconditioner(fainv[k])
                                   : host->ainvPreconditioner(ainv[k]);
                });
                for (const Iterative::CudaCsrMatrix<T>* source : sources) {
                    std::shared_ptr<Matrix<T>> d;
                    const auto got = this->atBoundary([&](Iterative::Context&) {
                        d = factorized ? source->factorizedAinvPreconditioner(fainv[k])
                                       : source->ainvPreconditioner(ainv[k]);
                    });
                    // The host's refusals (a factor that does not exist) pass through.
                    EXPECT_EQ(got.status, expected.status) << what;
                    EXPECT_EQ(got.text, expected.text) << what;
                    if (!h || !d) continue;
                    this->expectSameOperator(download<T>(this->csr(d)), hostArrays<T>(this->csr(h)),
                                             what);
                    this->expectSameApplication(*d, *h, what);
                }
            }
        }
        EXPECT_EQ(&fromHost->hostMirror(), host.get());
    }
    // One-based matrices are refused as on the host.
    Csr<T> one = sortedDominant(randomMatrix<T>(8, 3, 1, 1, false));
    auto device = this->upload(one);
    auto outcome =
        this->atBoundary([&](Iterative::Context&) { device->ainvPreconditioner(ainv[0]); });
    EXPECT_EQ(outcome.status, plixSparseFeatureNotImplemented);
    EXPECT_EQ(outcome.text, "feature not implemented: spai preconditioning");
    outcome = this->atBoundary(
        [&](Iterative::Context&) { device->factorizedAinvPreconditioner(fainv[0]); });
    EXPECT_EQ(outcome.text, "feature not implemented: factorized spai preconditioning");
}

TYPED_TEST(DevicePreconditionerTest, OrderZeroAndOversizedOperators) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        Csr<T> none = fromRows<T>(0, base, {});
        auto device = this->upload(none);
        EXPECT_EQ(download<T>(this->csr(device->jacobiPreconditioner())).rowPtr,
                  std::vector<int>{base});
        EXPECT_EQ(download<T>(this->csr(device->blockJacobiPreconditioner(3))).rowPtr,
                  std::vector<int>{base});
        EXPECT_EQ(download<T>(this->csr(device->ilu0Preconditioner())).rowPtr,
                  std::vector<int>{base});
    }
    // 100000 blocks of 100000: the entry count exceeds int; refused before
    // anything is allocated or read.
    CudaCsrMatrixRef<T> huge(this->context(), 100000, 100000, 0, nullptr, nullptr, nullptr,
                             IndexBase::zero);
    auto outcome =
        this->atBoundary([&](Iterative::Context&) { huge.blockJacobiPreconditioner(100000); });
    EXPECT_EQ(outcome.status, plixSparseInsufficientMemory);
    outcome = this->atBoundary([&](Iterative::Context&) { huge.blockJacobiPreconditioner(0); });
    EXPECT_EQ(outcome.status, plixSparseArgumentError);
    EXPECT_EQ(outcome.text, "argument error: precondOpts.blockSize > 0");
}

#if defined(PLIX_GPU_EMULATED)

TYPED_TEST(DevicePreconditionerTest, OrderZeroLaunchesNothing) {
    using T = TypeParam;
    Csr<T> none = fromRows<T>(0, 1, {});
    auto device = this->upload(none);
    plixStandinResetCallCounts();
    device->jacobiPreconditioner();
    device->blockJacobiPreconditioner(4);
    EXPECT_EQ(plixStandinCallCount("launch"), 0);
}

// Scratch allocation and each launch failed in turn: the Parts' statuses and texts, nothing left.
TYPED_TEST(DevicePreconditionerTest, FailedScratchAndLaunchesLeaveNothingAllocated) {
    using T = TypeParam;
    Csr<T> a = randomMatrix<T>(30, 4, 9, 0, true);
    auto device = this->upload(a);
    const long live = plixStandinLiveAllocations(-1);
    struct Case {
        const char* what;
        const char* entry;
        long nth;
        cudaError_t status;
        bool block;
        plixSparseStatus expected;
        const char* prefix;
    };
    const Case cases[] = {
        {"scratch", "cudaMalloc", 4, cudaErrorMemoryAllocation, true, plixSparseInsufficientMemory,
         "insufficient memory: "},
        {"extraction launch", "launch", 1, cudaErrorLaunchOutOfResources, true,
         plixSparseRuntimeError, "cuda runtime error: "},
        {"inversion launch", "launch", 2, cudaErrorInvalidConfiguration, true,
         plixSparseRuntimeError, "cuda runtime error: "},
        {"jacobi launch", "launch", 1, cudaErrorLaunchOutOfResources, false, plixSparseRuntimeError,
         "cuda runtime error: "},
        {"jacobi allocation", "cudaMalloc", 2, cudaErrorMemoryAllocation, false,
         plixSparseInsufficientMemory, "insufficient memory: "},
    };
    for (const Case& c : cases) {
        plixStandinClearInjections();
        plixStandinInject(c.entry, c.nth, c.status);
        const auto outcome = this->atBoundary([&](Iterative::Context&) {
            if (c.block) device->blockJacobiPreconditioner(3);
            else device->jacobiPreconditioner();
        });
        EXPECT_EQ(outcome.status, c.expected) << c.what;
        EXPECT_EQ(outcome.text, std::string(c.prefix) + cudaGetErrorString(c.status)) << c.what;
        EXPECT_EQ(plixStandinLiveAllocations(-1), live) << c.what;
        // The runtime keeps the failure as the worker's last error.
        this->atBoundary([](Iterative::Context&) { cudaGetLastError(); });
    }
}

// The mirror of device data is stored only after its copy succeeded, and
// copied once.
TYPED_TEST(DevicePreconditionerTest, HostMirrorIsKeptOnlyAfterItsCopySucceeded) {
    using T = TypeParam;
    Csr<T> a = sortedDominant(randomMatrix<T>(20, 4, 10, 0, false));
    auto owner = this->upload(a);
    CudaCsrMatrixRef<T> source(this->context(), a.n, a.n, a.nnz(), owner->values(), owner->rowPtr(),
                               owner->colInd(), IndexBase::zero);
    const plixSparseAinvOptions options{0, 0.0};
    plixStandinInject("cudaMemcpy", 2, cudaErrorInvalidValue);
    auto outcome =
        this->atBoundary([&](Iterative::Context&) { source.ainvPreconditioner(options); });
    EXPECT_EQ(outcome.status, plixSparseRuntimeError);
    this->atBoundary([](Iterative::Context&) { cudaGetLastError(); });
    plixStandinResetCallCounts();
    std::shared_ptr<Matrix<T>> first, second;
    outcome =
        this->atBoundary([&](Iterative::Context&) { first = source.ainvPreconditioner(options); });
    EXPECT_EQ(outcome.status, plixSparseNoError);
    EXPECT_EQ(plixStandinCallCount("cudaMemcpy"), 6);  // the mirror, then the result
    plixStandinResetCallCounts();
    second = source.ainvPreconditioner(options);
    EXPECT_EQ(plixStandinCallCount("cudaMemcpy"), 3);  // the result only
    EXPECT_EQ(hostArrays<T>(source.hostMirror()).values, a.values);
    this->expectSameOperator(download<T>(this->csr(first)),
                             hostArrays<T>(this->csr(a.host()->ainvPreconditioner(options))),
                             "after a failed mirror");
}

#endif  // PLIX_GPU_EMULATED

}  // namespace
