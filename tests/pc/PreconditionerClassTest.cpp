// The preconditioner classes over CSR matrices and vectors of each platform.
#include <memory>

#include "PcTestUtil.h"
#include "api/Context.h"
#include "host/HostCsrMatrix.h"
#include "host/HostPlatform.h"
#include "host/HostVector.h"
#include "pc/Preconditioners.h"
#include "Platforms.h"

using namespace pctest;
using namespace Iterative;

namespace {

// One handle for the whole program; the classes never read it.
Context& context() {
    static Context* c = Context::create();
    return *c;
}

// Hermitian positive definite tridiagonal matrix of order 5: its ILU0 is exact,
// and the pattern of A^4 is full, so both approximate inverses are exact too.
template <class T>
std::vector<T> tridiagonal(int n) {
    std::vector<T> a(n * n, T(0));
    for (int i = 0; i < n; ++i) {
        a[i * n + i] = T(4.0 + i);
        if (i + 1 < n) {
            a[i * n + i + 1] = value<T>(-1.0, 0.75);
            a[(i + 1) * n + i] = conjugate(value<T>(-1.0, 0.75));
        }
    }
    return a;
}

// A CSR matrix loaded on a platform of the running test's kind.
template <class T>
struct System {
    Csr<T> a;
    std::vector<T> x, b;
    std::unique_ptr<Platform> owned = plixtest::makePlatform(&context());
    Platform& platform = *owned;
    std::shared_ptr<Matrix<T>> matrix;
    explicit System(const Csr<T>& csr) : a(csr), x(csr.n), b(csr.n) {
        const plixSparseCsrOptions options{a.base};
        CsrDataFormat<T> data(&options, a.n, a.nnz(), a.values.data(), a.rowPtr.data(),
                              a.colInd.data(), x.data(), b.data());
        platform.loadData(data);
        matrix = platform.matrix<T>();
    }
};

// Dense image of op(M^-1), one apply per unit vector.
template <class T>
std::vector<T> applied(Preconditioner& p, Operation op, int n) {
    auto platform = plixtest::makePlatform(&context());
    auto in = platform->newVector<T>(n), out = platform->newVector<T>(n);
    std::vector<T> m(n * n);
    for (int j = 0; j < n; ++j) {
        std::vector<T> unit(n, T(0));
        unit[j] = T(1);
        plixtest::writeVector(*in, unit);
        out->fill(T(-9));
        p.apply(op, *in, *out);
        const std::vector<T> column = plixtest::readVector(*out);
        for (int i = 0; i < n; ++i) m[i * n + j] = column[i];
    }
    return m;
}

template <class T>
std::vector<T> transposed(int n, const std::vector<T>& a) {
    std::vector<T> t(a.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) t[j * n + i] = a[i * n + j];
    return t;
}

template <class T>
void expectTransposedApplies(Preconditioner& p, int n, const std::string& what) {
    const auto m = applied<T>(p, Operation::nonTranspose, n);
    expectNear(applied<T>(p, Operation::transpose, n), transposed(n, m), 10 * tolerance<T>(),
               what + " transpose");
    expectNear(applied<T>(p, Operation::conjugateTranspose, n), adjoint(n, m), 10 * tolerance<T>(),
               what + " conjugate transpose");
}

}  // namespace

template <class Case>
class PreconditionerClass : public plixtest::OnEachPlatform<Case> {};
TYPED_TEST_SUITE(PreconditionerClass, plixtest::OnEveryPlatform<ValueTypes>,
                 plixtest::PlatformCaseNames);

TYPED_TEST(PreconditionerClass, ExactOperatorsAndTheirTransposedApplies) {
    using T = typename TypeParam::Value;
    const int n = 5;
    const auto dense = tridiagonal<T>(n);
    const plixSparseBlockjacobiOptions wholeBlock{8};
    const plixSparseAinvOptions ainvOptions{3, 0.0};
    const plixSparseFainvOptions fainvOptions{3, 0.0};
    struct Case {
        std::shared_ptr<Preconditioner> p;
        std::vector<int> bases;
    } cases[] = {
        {std::make_shared<BlockJacobi>(&wholeBlock), {0, 1}},
        {std::make_shared<Ilu0>(nullptr), {0, 1}},
        {std::make_shared<Ainv>(&ainvOptions), {0}},
        {std::make_shared<FactorizedAinv>(&fainvOptions), {0}},
    };
    for (auto& c : cases)
        for (int base : c.bases) {
            System<T> s(fromDense(n, dense, base));
            c.p->prepare(context(), s.platform, static_cast<Matrix<T>&>(*s.matrix));
            EXPECT_TRUE(c.p->isReady());
            const std::string what = c.p->name() + ", base " + std::to_string(base);
            expectIdentity(n, multiply(n, applied<T>(*c.p, Operation::nonTranspose, n), dense),
                           200 * tolerance<T>(), what);
            expectTransposedApplies<T>(*c.p, n, what);
        }
}

TYPED_TEST(PreconditionerClass, JacobiAppliesTheInverseDiagonal) {
    using T = typename TypeParam::Value;
    const int n = 5;
    const auto dense = tridiagonal<T>(n);
    System<T> s(fromDense(n, dense, 1));
    Jacobi p(nullptr);
    p.prepare(context(), s.platform, static_cast<Matrix<T>&>(*s.matrix));
    std::vector<T> expected(n * n, T(0));
    for (int i = 0; i < n; ++i) expected[i * n + i] = T(1) / dense[i * n + i];
    expectNear(applied<T>(p, Operation::nonTranspose, n), expected, tolerance<T>(), "jacobi");
    expectTransposedApplies<T>(p, n, "jacobi");
}

// A new matrix followed by a new set-up replaces the operator.
TYPED_TEST(PreconditionerClass, SetupAgainBuildsTheNewOperator) {
    using T = typename TypeParam::Value;
    const int n = 5;
    auto first = tridiagonal<T>(n);
    auto second = first;
    for (int i = 0; i < n; ++i) second[i * n + i] *= T(3);
    Ilu0 p(nullptr);
    for (const auto& dense : {first, second}) {
        System<T> s(fromDense(n, dense));
        p.prepare(context(), s.platform, static_cast<Matrix<T>&>(*s.matrix));
        expectIdentity(n, multiply(n, applied<T>(p, Operation::nonTranspose, n), dense),
                       200 * tolerance<T>(), "ilu0");
    }
}

TEST(PreconditionerClassNames, NamesAndOptionDefaults) {
    const plixSparseBlockjacobiOptions twelve{12};
    EXPECT_EQ(Jacobi(nullptr).name(), "jacobi");
    EXPECT_EQ(BlockJacobi(nullptr).name(), "block jacobi (n=5)");
    EXPECT_EQ(BlockJacobi(nullptr).options().blockSize, 5);
    EXPECT_EQ(BlockJacobi(&twelve).name(), "block jacobi (n=12)");
    EXPECT_EQ(Ilu0(nullptr).name(), "ilu0");
    const plixSparseUserDefinedOptions none{};
    EXPECT_EQ(UserDefinedPreconditioner(&none, nullptr).name(), "user defined");
    for (int pattern : {0, 1, 2, 3, 4, -1}) {
        const plixSparseAinvOptions a{pattern, 0.5};
        EXPECT_EQ(Ainv(&a).name(), "approximate inverse");
    }
    const std::pair<int, const char*> fainv[] = {
        {0, "factorized approximate inverse"},
        {1, "factorized approximate inverse (AA pattern)"},
        {2, "factorized approximate inverse (AAA pattern)"},
        {3, "factorized approximate inverse (AAAA pattern)"},
        {4, "factorized approximate inverse"},
        {-1, "factorized approximate inverse"},
    };
    for (const auto& f : fainv) {
        const plixSparseFainvOptions o{f.first, 0.0};
        EXPECT_EQ(FactorizedAinv(&o).name(), f.second);
    }
    EXPECT_EQ(FactorizedAinv(nullptr).options().pattern, 0);
    EXPECT_EQ(FactorizedAinv(nullptr).options().dropTolerance, 0.0);
    EXPECT_EQ(Ainv(nullptr).options().pattern, 0);
}

TEST(PreconditionerClassOptions, ValidationAndNullRecords) {
    for (int size : {0, -3}) {
        const plixSparseBlockjacobiOptions o{size};
        BlockJacobi p(&o);
        const auto e = libraryError([&] { p.validateOptions(); });
        EXPECT_EQ(e.first, 3);
        EXPECT_EQ(e.second, "precondOpts.blockSize > 0");
    }
    const plixSparseAinvOptions odd{-5, -1.0};
    EXPECT_NO_THROW(Ainv(&odd).validateOptions());
    const plixSparseBlockjacobiOptions one{1};
    EXPECT_NO_THROW(BlockJacobi(&one).validateOptions());
    const auto e = libraryError([] { UserDefinedPreconditioner(nullptr, nullptr); });
    EXPECT_EQ(e.first, 3);
    EXPECT_EQ(e.second, "precondOpts != 0");
}

TEST(PreconditionerClassErrors, SetupFailuresLeaveThePreconditionerNotReady) {
    const plixSparseAinvOptions ainv{0, 0.0};
    const plixSparseFainvOptions fainv{0, 0.0};
    const auto oneBased = fromDense<double>(2, {2, 1, 1, 2}, 1);
    const auto noDiagonal = fromRows<double>(2, {{{1, 1.0}}, {{0, 1.0}, {1, 1.0}}});
    struct Case {
        std::shared_ptr<Preconditioner> p;
        Csr<double> a;
        int status;
        const char* text;
    } cases[] = {
        {std::make_shared<Ainv>(&ainv), oneBased, 6, "spai preconditioning"},
        {std::make_shared<FactorizedAinv>(&fainv), oneBased, 6, "factorized spai preconditioning"},
        {std::make_shared<Ilu0>(nullptr), noDiagonal, 2,
         "input matrix is missing a diagonal element"},
        {std::make_shared<FactorizedAinv>(&fainv), noDiagonal, 2,
         "input matrix is missing diagonal"},
    };
    for (auto& c : cases) {
        System<double> s(c.a);
        const auto e = libraryError(
            [&] { c.p->prepare(context(), s.platform, static_cast<Matrix<double>&>(*s.matrix)); });
        EXPECT_EQ(e.first, c.status) << c.p->name();
        EXPECT_EQ(e.second, c.text) << c.p->name();
        EXPECT_FALSE(c.p->isReady()) << c.p->name();
    }
}

namespace {
void identityMultiply(char, const float* in, float* out, void*) {
    out[0] = in[0];
    out[1] = in[1];
}
}  // namespace

TEST(PreconditionerClassErrors, MatrixFreeDataHasNoBuilders) {
    MatrixFree<float> matrix(Location::host, 2, 2, identityMultiply, nullptr);
    HostPlatform platform(&context(), nullptr);
    const plixSparseAinvOptions ainv{0, 0.0};
    const plixSparseFainvOptions fainv{0, 0.0};
    const std::pair<std::shared_ptr<Preconditioner>, const char*> cases[] = {
        {std::make_shared<Jacobi>(nullptr), "jacobi preconditioner"},
        {std::make_shared<BlockJacobi>(nullptr), "block jacobi preconditioner"},
        {std::make_shared<Ilu0>(nullptr), "ilu0 preconditioner"},
        {std::make_shared<Ainv>(&ainv), "ainv preconditioner"},
        {std::make_shared<FactorizedAinv>(&fainv), "factorized ainv preconditioner"},
    };
    for (const auto& c : cases) {
        const auto e = libraryError([&] { c.first->prepare(context(), platform, matrix); });
        EXPECT_EQ(e.first, 6);
        EXPECT_EQ(e.second, c.second);
        EXPECT_FALSE(c.first->isReady());
    }
    const plixSparseUserDefinedOptions none{};
    UserDefinedPreconditioner user(&none, nullptr);
    user.prepare(context(), platform, matrix);
    EXPECT_TRUE(user.isReady());
}

namespace {

struct Calls {
    std::string letters;
    std::vector<void*> data;
};
Calls calls;

template <class T>
void record(char op, const T* in, T* out, void* userData) {
    calls.letters += op;
    calls.data.push_back(userData);
    out[0] = in[1];
    out[1] = in[0];
}

template <class T>
void expectUserApplies(UserDefinedPreconditioner& p, void* userData) {
    calls = Calls();
    HostVectorAlloc<T> in(2, 1), out(2, 1);
    in.data()[0] = T(3);
    in.data()[1] = T(5);
    for (Operation op :
         {Operation::nonTranspose, Operation::transpose, Operation::conjugateTranspose}) {
        p.apply(op, in, out);
        EXPECT_EQ(out.data()[0], T(5));
        EXPECT_EQ(out.data()[1], T(3));
    }
    EXPECT_EQ(calls.letters, "NTC");
    EXPECT_EQ(calls.data, std::vector<void*>(3, userData));
}

}  // namespace

TEST(UserDefined, CallbacksGetTheLetterAndTheCallersPointer) {
    plixSparseUserDefinedOptions o{};
    o.singleApply = record<float>;
    o.doubleApply = record<double>;
    o.singleComplexApply = record<plixSparseFloatComplex>;
    o.doubleComplexApply = record<plixSparseDoubleComplex>;
    int token = 0;
    for (void* userData : {static_cast<void*>(&token), static_cast<void*>(nullptr)}) {
        UserDefinedPreconditioner p(&o, userData);
        expectUserApplies<float>(p, userData);
        expectUserApplies<double>(p, userData);
        expectUserApplies<plix::Complex<float>>(p, userData);
        expectUserApplies<plix::Complex<double>>(p, userData);
    }
}

TEST(UserDefined, NullCallbackFailsAtApply) {
    plixSparseUserDefinedOptions o{};
    o.singleApply = record<float>;
    UserDefinedPreconditioner p(&o, nullptr);
    HostVectorAlloc<double> d(2, 1), dOut(2, 1);
    HostVectorAlloc<plix::Complex<float>> c(2, 1), cOut(2, 1);
    HostVectorAlloc<plix::Complex<double>> z(2, 1), zOut(2, 1);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { p.apply(Operation::nonTranspose, d, dOut); },
         "invalid function pointer to double precision application function"},
        {[&] { p.apply(Operation::nonTranspose, c, cOut); },
         "invalid function pointer to single precision complex application function"},
        {[&] { p.apply(Operation::transpose, z, zOut); },
         "invalid function pointer to double precision complex application function"},
    };
    for (const auto& k : cases) {
        const auto e = libraryError(k.first);
        EXPECT_EQ(e.first, 2);
        EXPECT_EQ(e.second, k.second);
    }
    plixSparseUserDefinedOptions none{};
    UserDefinedPreconditioner q(&none, nullptr);
    HostVectorAlloc<float> f(2, 1), fOut(2, 1);
    const auto e = libraryError([&] { q.apply(Operation::nonTranspose, f, fOut); });
    EXPECT_EQ(e.first, 2);
    EXPECT_EQ(e.second, "invalid function pointer to single precision application function");
}

// A tolerance that is zero, negative or not a number keeps every entry.
TEST(ApproximateInverseOptions, NonPositiveDropToleranceKeepsEverything) {
    const int n = 5;
    const auto dense = tridiagonal<double>(n);
    auto operatorWith = [&](double tol) {
        System<double> s(fromDense(n, dense));
        const plixSparseAinvOptions o{1, tol};
        Ainv p(&o);
        p.prepare(context(), s.platform, static_cast<Matrix<double>&>(*s.matrix));
        return applied<double>(p, Operation::nonTranspose, n);
    };
    const auto kept = operatorWith(0.0);
    int nonZeros = 0;
    for (double v : kept) nonZeros += v != 0.0;
    EXPECT_EQ(nonZeros, 19);  // the pattern of A^2: bandwidth 2
    for (double tol : {-1.0, std::nan("")}) EXPECT_EQ(operatorWith(tol), kept);
    // A large tolerance leaves the diagonal alone.
    const auto dropped = operatorWith(1e3);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i == j) EXPECT_EQ(dropped[i * n + j], kept[i * n + j]);
            else EXPECT_EQ(dropped[i * n + j], 0.0);
}
