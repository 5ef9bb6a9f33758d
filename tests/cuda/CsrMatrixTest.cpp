// Device CSR matrices against the host ones: products, triangular solves and
// transposes; their caches, interface details and lifecycle.
#include "cuda/CsrTestSupport.h"

#include <algorithm>
#include <utility>

#include "core/Complex.h"
#include "core/Exceptions.h"

namespace {

using namespace csrtest;
using Iterative::CsrMatrix;
using Iterative::CudaCsrMatrix;
using Iterative::CudaCsrMatrixAlloc;
using Iterative::CudaCsrMatrixRef;
using Iterative::DiagonalType;
using Iterative::FillMode;
using Iterative::IndexBase;

const Operation kOperations[] = {Operation::nonTranspose, Operation::transpose,
                                 Operation::conjugateTranspose};

template <class T>
class CsrMatrixTest : public DeviceTest {
protected:
    // y := alpha op(A) x + beta y on the host.
    std::vector<T> hostProduct(Csr<T>& a, Operation op, T alpha, const std::vector<T>& x, T beta,
                               std::vector<T> y) {
        auto host = a.host();
        Iterative::HostVectorRef<T> hx(a.n, x.data(), 1), hy(a.n, y.data(), 1);
        host->multiply(op, alpha, hx, beta, hy);
        return y;
    }
    std::vector<T> deviceProduct(const Iterative::Matrix<T>& a, Operation op, T alpha,
                                 const std::vector<T>& x, T beta, const std::vector<T>& y) {
        auto dx = this->upload(x);
        auto dy = this->upload(y);
        a.multiply(op, alpha, *dx, beta, *dy);
        return download<T>(*dy);
    }
};
TYPED_TEST_SUITE(CsrMatrixTest, ValueTypes);

TYPED_TEST(CsrMatrixTest, ProductEqualsHostForEveryOperationAndScalars) {
    using T = TypeParam;
    const T nan = value<T>(std::nan(""), std::nan(""));
    const std::pair<T, T> scalars[] = {{T(1), T(0)},
                                       {value<T>(2.5, -0.5), value<T>(-1, 0.25)},
                                       {value<T>(-0.75, 1), T(1)},
                                       {T(0), value<T>(0.5, 0.5)}};
    for (int base : {0, 1}) {
        for (auto& [name, a] : testMatrices<T>(base, true)) {
            auto device = this->upload(a);
            const std::vector<T> x = randomVector<T>(a.n, 3);
            const std::vector<T> y = randomVector<T>(a.n, 4);
            for (Operation op : kOperations) {
                for (const auto& [alpha, beta] : scalars) {
                    const std::vector<T> expected = this->hostProduct(a, op, alpha, x, beta, y);
                    // beta 0 writes y without reading it.
                    const std::vector<T> start = beta == T(0) ? std::vector<T>(a.n, nan) : y;
                    const std::vector<T> got =
                        this->deviceProduct(*device, op, alpha, x, beta, start);
                    EXPECT_LE(relativeDifference(got, expected), tolerance<T>())
                        << name << " base " << base << " op " << op.value();
                }
            }
        }
    }
}

TYPED_TEST(CsrMatrixTest, TriangularSolveOfEveryViewEqualsHost) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        for (auto& [name, messy] : testMatrices<T>(base, false)) {
            Csr<T> a = sortedDominant(messy);
            auto host = a.host();
            auto device = this->upload(a);
            const std::vector<T> x = randomVector<T>(a.n, 5);
            for (FillMode fill : {FillMode(FillMode::lower), FillMode(FillMode::upper)}) {
                for (DiagonalType diag :
                     {DiagonalType(DiagonalType::unit), DiagonalType(DiagonalType::nonUnit)}) {
                    auto hostView = host->view(fill, diag);
                    auto deviceView = device->view(fill, diag);
                    for (Operation op : kOperations) {
                        std::vector<T> expected(a.n);
                        Iterative::HostVectorRef<T> hx(a.n, x.data(), 1),
                            hy(a.n, expected.data(), 1);
                        hostView->triangularSolve(fill, op, diag, hx, hy);
                        auto dx = this->upload(x);
                        auto dy = this->upload(std::vector<T>(a.n, T(0)));
                        // The arguments other than op are not consulted.
                        deviceView->triangularSolve(FillMode(FillMode::upper), op,
                                                    DiagonalType(DiagonalType::nonUnit), *dx, *dy);
                        EXPECT_LE(relativeDifference(download<T>(*dy), expected), tolerance<T>())
                            << name << " base " << base << " fill " << fill.value() << " diag "
                            << diag.value() << " op " << op.value();
                    }
                }
            }
        }
    }
}

template <class T>
std::pair<double, double> parts(const T& v) {
    if constexpr (Iterative::IsComplex<T>::value) return {double(v.real()), double(v.imag())};
    else return {double(v), 0.0};
}

// Within each row, the values of a run of repeated columns in ascending
// order: cuSPARSE's conversion does not say in which order it leaves them.
template <class T>
Csr<T> repeatsSorted(Csr<T> c) {
    const int base = c.rowPtr[0];
    for (int i = 0; i < c.n; ++i) {
        int p = c.rowPtr[i] - base;
        const int end = c.rowPtr[i + 1] - base;
        while (p < end) {
            int q = p + 1;
            while (q < end && c.colInd[q] == c.colInd[p]) ++q;
            std::sort(c.values.begin() + p, c.values.begin() + q,
                      [](const T& a, const T& b) { return parts(a) < parts(b); });
            p = q;
        }
    }
    return c;
}

TYPED_TEST(CsrMatrixTest, TransposeAndConjugateTransposeEqualHostTransposeCsr) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        auto matrices = testMatrices<T>(base, false);
        for (auto& entry : matrices) entry.second = sortedDominant(entry.second);
        // Unsorted rows keep their order within a column; repeated columns
        // come in an order of cuSPARSE's choosing.
        for (auto& entry : testMatrices<T>(base, true))
            matrices.push_back({entry.first + " as stored", entry.second});
        for (auto& [name, a] : matrices) {
            auto device = this->upload(a);
            for (bool conjugate : {false, true}) {
                Csr<T> expected = a;
                Iterative::transposeCsr(a.n, a.nnz(), base, a.values.data(), a.rowPtr.data(),
                                        a.colInd.data(), expected.values.data(),
                                        expected.rowPtr.data(), expected.colInd.data(), conjugate);
                auto t = device->transpose(conjugate);
                auto& csr = dynamic_cast<CudaCsrMatrix<T>&>(*t);
                EXPECT_EQ(csr.indexBase().value(), base);
                const Csr<T> got = download<T>(csr);
                EXPECT_EQ(got.rowPtr, expected.rowPtr) << name;
                EXPECT_EQ(got.colInd, expected.colInd) << name;
                EXPECT_EQ(repeatsSorted(got).values, repeatsSorted(expected).values)
                    << name << " conjugate " << conjugate;
            }
        }
    }
}

TYPED_TEST(CsrMatrixTest, ComplexTransposeConjugatesOnlyWhenAsked) {
    using T = TypeParam;
    // 1 + 2i at (0, 1).
    Csr<T> a = fromRows<T>(2, 0, {{{0, T(1)}, {1, value<T>(1, 2)}}, {{1, T(1)}}});
    auto device = this->upload(a);
    const Csr<T> plain = download<T>(dynamic_cast<CsrMatrix<T>&>(*device->transpose(false)));
    const Csr<T> conj = download<T>(dynamic_cast<CsrMatrix<T>&>(*device->transpose(true)));
    EXPECT_EQ(plain.values[1], value<T>(1, 2));
    EXPECT_EQ(conj.values[1], Iterative::conjugate(value<T>(1, 2)));
    EXPECT_EQ(conj.colInd[1], 0);
}

// The copy made by hybridMatrix keeps the values of that moment and serves
// the non-transposed products only.
TYPED_TEST(CsrMatrixTest, HybridCopyServesNonTransposedProductsWithLoadTimeValues) {
    using T = TypeParam;
    Csr<T> a = randomMatrix<T>(40, 5, 21, 1, true);
    Csr<T> changed = a;
    for (auto& v : changed.values) v = v * value<T>(-2, 1);
    auto device = this->upload(a);
    device->hybridMatrix();
    ASSERT_TRUE(device->hasHybridMatrix());
    // The live arrays now hold other values.
    Iterative::copyCsrToDevice(*changed.host(), *device);
    const std::vector<T> x = randomVector<T>(a.n, 6);
    const std::vector<T> y = randomVector<T>(a.n, 7);
    const T alpha = value<T>(1.5, 0.5), beta = value<T>(0.5, -1);
    for (Operation op : kOperations) {
        Csr<T>& expectedMatrix = op == Operation::nonTranspose ? a : changed;
        const std::vector<T> expected = this->hostProduct(expectedMatrix, op, alpha, x, beta, y);
        EXPECT_LE(relativeDifference(this->deviceProduct(*device, op, alpha, x, beta, y), expected),
                  tolerance<T>())
            << "op " << op.value();
    }
}

TYPED_TEST(CsrMatrixTest, IndexBaseNameAndLocationOfAllThreeForms) {
    using T = TypeParam;
    for (int base : {0, 1}) {
        Csr<T> a = randomMatrix<T>(6, 3, 1, base, false);
        auto alloc = this->upload(a);
        auto shaped =
            std::make_shared<CudaCsrMatrixAlloc<T>>(this->context(), 6, 6, 4, IndexBase(base));
        auto ref = std::make_shared<CudaCsrMatrixRef<T>>(this->context(), 6, 6, a.nnz(),
                                                         alloc->values(), alloc->rowPtr(),
                                                         alloc->colInd(), IndexBase(base));
        auto view = alloc->view(FillMode(FillMode::lower), DiagonalType(DiagonalType::unit));
        const std::vector<const Iterative::Matrix<T>*> all{alloc.get(), shaped.get(), ref.get(),
                                                           view.get()};
        for (const Iterative::Matrix<T>* m : all) {
            EXPECT_EQ(m->name(), "cuda csr matrix");
            EXPECT_EQ(m->location(), Iterative::Location::cuda);
            EXPECT_EQ(dynamic_cast<const CsrMatrix<T>&>(*m).indexBase().value(), base);
            try {
                m->formatCheck();
                ADD_FAILURE() << "formatCheck returned";
            } catch (const Iterative::PlixSparseException& e) {
                EXPECT_EQ(e.status(), plixSparseFeatureNotImplemented);
                EXPECT_EQ(e.message(), "format check");
            }
        }
        EXPECT_EQ(ref->values(), alloc->values());
        EXPECT_EQ(view->rows(), 6);
    }
}

TYPED_TEST(CsrMatrixTest, EmptyMatricesMultiplyTransposeAndCopy) {
    using T = TypeParam;
    // nnz 0: y := beta y.
    Csr<T> empty = fromRows<T>(3, 1, {{}, {}, {}});
    auto device = this->upload(empty);
    EXPECT_EQ(download<T>(*device).rowPtr, std::vector<int>(4, 1));
    const std::vector<T> x = randomVector<T>(3, 8), y = randomVector<T>(3, 9);
    for (Operation op : kOperations) {
        std::vector<T> expected = y;
        for (auto& v : expected) v *= T(2);
        EXPECT_LE(relativeDifference(this->deviceProduct(*device, op, T(1), x, T(2), y), expected),
                  tolerance<T>());
    }
    const Csr<T> t = download<T>(dynamic_cast<CsrMatrix<T>&>(*device->transpose(true)));
    EXPECT_EQ(t.rowPtr, std::vector<int>(4, 1));
    // rows 0: one row offset.
    Csr<T> none = fromRows<T>(0, 0, {});
    auto zero = this->upload(none);
    EXPECT_EQ(download<T>(*zero).rowPtr, std::vector<int>{0});
    const std::vector<T> nothing;
    EXPECT_TRUE(
        this->deviceProduct(*zero, Operation::nonTranspose, T(1), nothing, T(0), nothing).empty());
    EXPECT_EQ(download<T>(dynamic_cast<CsrMatrix<T>&>(*zero->transpose(false))).rowPtr,
              std::vector<int>{0});
}

TYPED_TEST(CsrMatrixTest, RefLeavesViewedArraysAndMirrorIsTheHostMatrix) {
    using T = TypeParam;
    Csr<T> a = randomMatrix<T>(12, 4, 2, 0, true);
    auto host = a.host();
    auto owner = std::make_shared<CudaCsrMatrixAlloc<T>>(this->context(), host);
    EXPECT_EQ(&owner->hostMirror(), host.get());
    // A change to the host arrays shows through the mirror.
    a.values[0] = value<T>(42, 1);
    EXPECT_EQ(owner->hostMirror().values()[0], value<T>(42, 1));
    {
        auto ref = std::make_shared<CudaCsrMatrixRef<T>>(this->context(), a.n, a.n, a.nnz(),
                                                         owner->values(), owner->rowPtr(),
                                                         owner->colInd(), IndexBase::zero);
        const std::vector<T> x = randomVector<T>(a.n, 1), y(a.n, T(0));
        this->deviceProduct(*ref, Operation::transpose, T(1), x, T(0), y);
    }
    const Csr<T> after = download<T>(*owner);
    EXPECT_EQ(after.colInd, a.colInd);
    EXPECT_EQ(after.rowPtr, a.rowPtr);
    EXPECT_EQ(after.values[1], a.values[1]);
}

// A matrix made from device data has no mirror until asked; the copy is made
// once and kept.
TYPED_TEST(CsrMatrixTest, HostMirrorOfDeviceDataIsCopiedOnce) {
    using T = TypeParam;
    Csr<T> a = randomMatrix<T>(9, 3, 5, 1, true);
    auto source = this->upload(a);
    CudaCsrMatrixRef<T> ref(this->context(), a.n, a.n, a.nnz(), source->values(), source->rowPtr(),
                            source->colInd(), IndexBase::one);
    Iterative::HostCsrMatrix<T>& mirror = ref.hostMirror();
    EXPECT_EQ(&ref.hostMirror(), &mirror);
    const Csr<T> got = hostArrays<T>(mirror);
    EXPECT_EQ(got.rowPtr, a.rowPtr);
    EXPECT_EQ(got.colInd, a.colInd);
    EXPECT_EQ(got.values, a.values);
    EXPECT_EQ(mirror.indexBase(), IndexBase::one);
}

TYPED_TEST(CsrMatrixTest, DestroyedAfterItsHandle) {
    using T = TypeParam;
    Csr<T> a = randomMatrix<T>(10, 3, 4, 0, false);
    std::shared_ptr<Iterative::Matrix<T>> view;
    std::shared_ptr<CudaCsrMatrixAlloc<T>> m;
    {
        Iterative::Context* other = Iterative::Context::create();
        m = std::make_shared<CudaCsrMatrixAlloc<T>>(*other, a.host());
        view = m->view(FillMode(FillMode::lower), DiagonalType(DiagonalType::unit));
        auto x = this->upload(randomVector<T>(a.n, 1));
        auto y = this->upload(std::vector<T>(a.n, T(0)));
        m->multiply(Operation::nonTranspose, T(1), *x, T(0), *y);
        view->triangularSolve(FillMode(FillMode::lower), Operation::transpose,
                              DiagonalType(DiagonalType::unit), *x, *y);
        Iterative::Context::destroy(other->handle());
    }
    view.reset();
    m.reset();
    SUCCEED();
}

#if defined(PLIX_GPU_EMULATED)

class Counters {
public:
    Counters() { plixStandinResetCallCounts(); }
    long calls(const char* entry) const { return plixStandinCallCount(entry); }
};

// Descriptor, buffers and analyses are each made once, at first use.
TYPED_TEST(CsrMatrixTest, CachesAreMadeOnceOverManyProductsAndSolves) {
    using T = TypeParam;
    Csr<T> a = sortedDominant(randomMatrix<T>(30, 4, 3, 0, false));
    auto device = this->upload(a);
    auto view = device->view(FillMode(FillMode::upper), DiagonalType(DiagonalType::nonUnit));
    auto x = this->upload(randomVector<T>(a.n, 1));
    auto y = this->upload(std::vector<T>(a.n, T(0)));
    Counters counters;
    for (int round = 0; round < 5; ++round) {
        for (Operation op : kOperations) {
            device->multiply(op, T(1), *x, T(0), *y);
            view->triangularSolve(FillMode(FillMode::upper), op,
                                  DiagonalType(DiagonalType::nonUnit), *x, *y);
        }
    }
    // One product and one analysis per operation cuSPARSE is given: on real
    // values the conjugate transpose is the transpose and shares its entries.
    const int operations = Iterative::IsComplex<T>::value ? 3 : 2;
    EXPECT_EQ(counters.calls("cusparseCreateCsr"), 2);  // one per matrix
    EXPECT_EQ(counters.calls("cusparseSpMV_bufferSize"), operations);
    EXPECT_EQ(counters.calls("cusparseSpMV"), 15);
    EXPECT_EQ(counters.calls("cusparseSpSV_analysis"), operations);
    EXPECT_EQ(counters.calls("cusparseSpSV_solve"), 15);
    // Buffers of the products and analyses; nothing after the first round.
    EXPECT_EQ(counters.calls("cudaMalloc"), 2 * operations);
}

TYPED_TEST(CsrMatrixTest, HybridCopyIsMadeOnceAndUsedForNonTransposedProductsOnly) {
    using T = TypeParam;
    Csr<T> a = randomMatrix<T>(20, 4, 3, 0, true);
    auto device = this->upload(a);
    auto x = this->upload(randomVector<T>(a.n, 1));
    auto y = this->upload(std::vector<T>(a.n, T(0)));
    Counters counters;
    device->hybridMatrix();
    device->hybridMatrix();
    EXPECT_EQ(counters.calls("cusparseCreateCsr"), 1);
    EXPECT_EQ(counters.calls("cudaMalloc"), 3);
    for (int round = 0; round < 4; ++round)
        device->multiply(Operation::nonTranspose, T(1), *x, T(0), *y);
    EXPECT_EQ(counters.calls("cusparseCreateCsr"), 1);
    EXPECT_EQ(counters.calls("cusparseSpMV_bufferSize"), 1);
    device->multiply(Operation::transpose, T(1), *x, T(0), *y);
    EXPECT_EQ(counters.calls("cusparseCreateCsr"), 2);  // the live arrays' own descriptor
}

TYPED_TEST(CsrMatrixTest, FailedAnalysisLeavesNoCacheAndTheNextSolveRetries) {
    using T = TypeParam;
    Csr<T> a = sortedDominant(randomMatrix<T>(15, 3, 8, 1, false));
    auto device = this->upload(a);
    auto view = device->view(FillMode(FillMode::lower), DiagonalType(DiagonalType::nonUnit));
    auto x = this->upload(randomVector<T>(a.n, 1));
    auto y = this->upload(std::vector<T>(a.n, T(0)));
    plixStandinInject("cusparseSpSV_analysis", 1, CUSPARSE_STATUS_INTERNAL_ERROR);
    const long live = plixStandinLiveAllocations(-1);
    const auto outcome = this->atBoundary([&](Iterative::Context&) {
        view->triangularSolve(FillMode(FillMode::lower), Operation::transpose,
                              DiagonalType(DiagonalType::nonUnit), *x, *y);
    });
    EXPECT_EQ(outcome.status, plixSparseRuntimeError);
    EXPECT_EQ(outcome.text, "cusparse runtime error: 7");
    EXPECT_EQ(plixStandinLiveAllocations(-1), live);
    Counters counters;
    view->triangularSolve(FillMode(FillMode::lower), Operation::transpose,
                          DiagonalType(DiagonalType::nonUnit), *x, *y);
    EXPECT_EQ(counters.calls("cusparseSpSV_analysis"), 1);
}

TYPED_TEST(CsrMatrixTest, DestroyedWithAnotherDeviceCurrent) {
    using T = TypeParam;
    gputest::useDevices({{"first", 7, 5, {0, 0, 0}, 0}, {"second", 7, 5, {0, 0, 0}, 0}});
    Csr<T> a = randomMatrix<T>(8, 3, 4, 0, false);
    auto m = this->upload(a);
    auto x = this->upload(randomVector<T>(a.n, 1));
    auto y = this->upload(std::vector<T>(a.n, T(0)));
    m->multiply(Operation::transpose, T(1), *x, T(0), *y);
    EXPECT_GT(plixStandinLiveAllocations(0), 0);
    ASSERT_EQ(cudaSetDevice(1), cudaSuccess);
    m.reset();
    x.reset();
    y.reset();
    int current = -1;
    EXPECT_EQ(cudaGetDevice(&current), cudaSuccess);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(plixStandinLiveAllocations(0), 0);
    cudaSetDevice(0);
}

TYPED_TEST(CsrMatrixTest, PendingErrorFailsTheNextConstructionBeforeAnyAllocation) {
    using T = TypeParam;
    Csr<T> a = randomMatrix<T>(8, 3, 4, 0, false);
    gputest::leavePendingLaunchError();
    Counters counters;
    // The error is the calling thread's: construct here, not on the worker.
    try {
        CudaCsrMatrixAlloc<T> m(this->context(), a.host());
        ADD_FAILURE() << "constructed with an error pending";
    } catch (const cudalib::CudaRuntimeException& e) {
        EXPECT_EQ(e.status(), cudaErrorInvalidConfiguration);
        EXPECT_STREQ(e.what(), cudaGetErrorString(cudaErrorInvalidConfiguration));
    }
    EXPECT_EQ(counters.calls("cudaMalloc"), 0);
    EXPECT_EQ(plixStandinLiveAllocations(-1), 0);
}

// Each allocation and each copy of a construction from host data, failed in turn.
TYPED_TEST(CsrMatrixTest, InjectedFailureDuringConstructionLeavesNothingAllocated) {
    using T = TypeParam;
    Csr<T> a = randomMatrix<T>(8, 3, 4, 1, false);
    struct Case {
        const char* entry;
        long nth;
        cudaError_t status;
        plixSparseStatus expected;
        const char* prefix;
    };
    const Case cases[] = {
        {"cudaMalloc", 1, cudaErrorMemoryAllocation, plixSparseInsufficientMemory,
         "insufficient memory: "},
        {"cudaMalloc", 2, cudaErrorMemoryAllocation, plixSparseInsufficientMemory,
         "insufficient memory: "},
        {"cudaMalloc", 3, cudaErrorMemoryAllocation, plixSparseInsufficientMemory,
         "insufficient memory: "},
        {"cudaMalloc", 3, cudaErrorInvalidValue, plixSparseRuntimeError, "cuda runtime error: "},
        {"cudaMemcpy", 1, cudaErrorInvalidValue, plixSparseRuntimeError, "cuda runtime error: "},
        {"cudaMemcpy", 2, cudaErrorInvalidDevicePointer, plixSparseRuntimeError,
         "cuda runtime error: "},
        {"cudaMemcpy", 3, cudaErrorInvalidValue, plixSparseRuntimeError, "cuda runtime error: "},
    };
    for (const Case& c : cases) {
        plixStandinClearInjections();
        plixStandinInject(c.entry, c.nth, c.status);
        const auto outcome = this->atBoundary(
            [&](Iterative::Context& context) { CudaCsrMatrixAlloc<T> m(context, a.host()); });
        EXPECT_EQ(outcome.status, c.expected) << c.entry << " " << c.nth;
        EXPECT_EQ(outcome.text, std::string(c.prefix) + cudaGetErrorString(c.status));
        EXPECT_EQ(plixStandinLiveAllocations(-1), 0) << c.entry << " " << c.nth;
        // The runtime keeps the failure as the worker's last error.
        this->atBoundary([](Iterative::Context&) { cudaGetLastError(); });
    }
}

#endif  // PLIX_GPU_EMULATED

}  // namespace
