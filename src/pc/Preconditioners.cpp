#include "pc/Preconditioners.h"

#include <memory>

#include "core/Defaults.h"
#include "core/Exceptions.h"
#include "model/Platform.h"

namespace Iterative {

namespace {

// The product arguments alpha = 1 and beta = 0 of the value type.
template <class T>
T one() {
    return T(1);
}
template <class T>
T zero() {
    return T(0);
}

}  // namespace

// Jacobi, block Jacobi, approximate inverse: out := op(M) in, one product.

Jacobi::Jacobi(const plixSparseJacobiOptions* opts)
    : options_(copyOrDefault(opts, initJacobiOptions)) {}
std::string Jacobi::name() const { return "jacobi"; }
void Jacobi::validateOptions() {}
template <class T>
void Jacobi::setupT(Context&, Platform&, Matrix<T>& matrix) {
    operators_.get<T>() = matrix.jacobiPreconditioner();
}
template <class T>
void Jacobi::applyT(Operation op, const Vector<T>& in, Vector<T>& out) {
    operators_.get<T>()->multiply(op, one<T>(), in, zero<T>(), out);
}

BlockJacobi::BlockJacobi(const plixSparseBlockjacobiOptions* opts)
    : options_(copyOrDefault(opts, initBlockjacobiOptions)) {}
std::string BlockJacobi::name() const {
    return "block jacobi (n=" + std::to_string(options_.blockSize) + ")";
}
void BlockJacobi::validateOptions() {
    if (options_.blockSize <= 0) throwArgumentError("precondOpts.blockSize > 0");
}
template <class T>
void BlockJacobi::setupT(Context&, Platform&, Matrix<T>& matrix) {
    operators_.get<T>() = matrix.blockJacobiPreconditioner(options_.blockSize);
}
template <class T>
void BlockJacobi::applyT(Operation op, const Vector<T>& in, Vector<T>& out) {
    operators_.get<T>()->multiply(op, one<T>(), in, zero<T>(), out);
}

Ainv::Ainv(const plixSparseAinvOptions* opts) : options_(copyOrDefault(opts, initAinvOptions)) {}
std::string Ainv::name() const { return "approximate inverse"; }
void Ainv::validateOptions() {}
template <class T>
void Ainv::setupT(Context&, Platform&, Matrix<T>& matrix) {
    operators_.get<T>() = matrix.ainvPreconditioner(options_);
}
template <class T>
void Ainv::applyT(Operation op, const Vector<T>& in, Vector<T>& out) {
    operators_.get<T>()->multiply(op, one<T>(), in, zero<T>(), out);
}

// ILU0: out := (L U)^-1 in, or op(U)^-1 then op(L)^-1 for a transposed op.

Ilu0::Ilu0(const plixSparseIlu0Options* opts) : options_(copyOrDefault(opts, initIlu0Options)) {}
std::string Ilu0::name() const { return "ilu0"; }
void Ilu0::validateOptions() {}
template <class T>
void Ilu0::setupT(Context&, Platform& platform, Matrix<T>& matrix) {
    auto& factors = factors_.get<T>();
    factors = matrix.ilu0Preconditioner();
    lowerFactors_.get<T>() = factors->view(FillMode::lower, DiagonalType::unit);
    upperFactors_.get<T>() = factors->view(FillMode::upper, DiagonalType::nonUnit);
    workVectors_.get<T>() = platform.newVector<T>(matrix.cols());
}
template <class T>
void Ilu0::applyT(Operation op, const Vector<T>& in, Vector<T>& out) {
    const Matrix<T>& lower = *lowerFactors_.get<T>();
    const Matrix<T>& upper = *upperFactors_.get<T>();
    Vector<T>& w = *workVectors_.get<T>();
    if (op == Operation::nonTranspose) {
        // w = L^-1 in, out = U^-1 w
        lower.triangularSolve(FillMode::lower, op, DiagonalType::unit, in, w);
        upper.triangularSolve(FillMode::upper, op, DiagonalType::nonUnit, w, out);
    } else {
        // w = op(U)^-1 in, out = op(L)^-1 w
        upper.triangularSolve(FillMode::upper, op, DiagonalType::nonUnit, in, w);
        lower.triangularSolve(FillMode::lower, op, DiagonalType::unit, w, out);
    }
}

// Factorized approximate inverse: out := G^H G in, or op(G) op(G^H) in.

FactorizedAinv::FactorizedAinv(const plixSparseFainvOptions* opts)
    : options_(copyOrDefault(opts, initFainvOptions)) {}
std::string FactorizedAinv::name() const {
    switch (options_.pattern) {
        case 1: return "factorized approximate inverse (AA pattern)";
        case 2: return "factorized approximate inverse (AAA pattern)";
        case 3: return "factorized approximate inverse (AAAA pattern)";
        default: return "factorized approximate inverse";
    }
}
void FactorizedAinv::validateOptions() {}
template <class T>
void FactorizedAinv::setupT(Context&, Platform& platform, Matrix<T>& matrix) {
    auto& g = factors_.get<T>();
    g = matrix.factorizedAinvPreconditioner(options_);
    adjointFactors_.get<T>() = g->transpose(true);
    workVectors_.get<T>() = platform.newVector<T>(matrix.cols());
}
template <class T>
void FactorizedAinv::applyT(Operation op, const Vector<T>& in, Vector<T>& out) {
    const Matrix<T>& g = *factors_.get<T>();
    const Matrix<T>& gh = *adjointFactors_.get<T>();
    Vector<T>& w = *workVectors_.get<T>();
    if (op == Operation::nonTranspose) {
        // w = G in, out = G^H w
        g.multiply(op, one<T>(), in, zero<T>(), w);
        gh.multiply(op, one<T>(), w, zero<T>(), out);
    } else {
        // w = op(G^H) in, out = op(G) w
        gh.multiply(op, one<T>(), in, zero<T>(), w);
        g.multiply(op, one<T>(), w, zero<T>(), out);
    }
}

// User defined: the caller's function of the value type, given the operation
// letter and the caller's pointer as they are.

UserDefinedPreconditioner::UserDefinedPreconditioner(const plixSparseUserDefinedOptions* opts,
                                                     void* userData)
    : options_(), userData_(userData) {
    if (!opts) throwArgumentError("precondOpts != 0");
    options_ = *opts;
}

namespace {

template <class T>
struct UserApply;
template <>
struct UserApply<float> {
    static plixSparseSApplyFunction get(const plixSparseUserDefinedOptions& o) {
        return o.singleApply;
    }
    static constexpr const char* missing =
        "invalid function pointer to single precision application function";
    using C = float;
};
template <>
struct UserApply<double> {
    static plixSparseDApplyFunction get(const plixSparseUserDefinedOptions& o) {
        return o.doubleApply;
    }
    static constexpr const char* missing =
        "invalid function pointer to double precision application function";
    using C = double;
};
template <>
struct UserApply<plix::Complex<float>> {
    static plixSparseCApplyFunction get(const plixSparseUserDefinedOptions& o) {
        return o.singleComplexApply;
    }
    static constexpr const char* missing =
        "invalid function pointer to single precision complex application function";
    using C = plixSparseFloatComplex;
};
template <>
struct UserApply<plix::Complex<double>> {
    static plixSparseZApplyFunction get(const plixSparseUserDefinedOptions& o) {
        return o.doubleComplexApply;
    }
    static constexpr const char* missing =
        "invalid function pointer to double precision complex application function";
    using C = plixSparseDoubleComplex;
};

}  // namespace

template <class T>
void UserDefinedPreconditioner::applyT(Operation op, const Vector<T>& in, Vector<T>& out) {
    using Binding = UserApply<T>;
    const auto f = Binding::get(options_);
    if (!f) throwPreconditionerError(Binding::missing);
    using C = typename Binding::C;
    f(toMkl(op), reinterpret_cast<const C*>(in.data()), reinterpret_cast<C*>(out.data()),
      userData_);
}

// Every typed set-up and apply is reachable through the virtual overrides,
// whose bodies may be emitted in any translation unit.
#define PLIX_INSTANTIATE(Class, T)                                   \
    template void Class::setupT<T>(Context&, Platform&, Matrix<T>&); \
    template void Class::applyT<T>(Operation, const Vector<T>&, Vector<T>&);
#define PLIX_INSTANTIATE_ALL(T)         \
    PLIX_INSTANTIATE(Jacobi, T)         \
    PLIX_INSTANTIATE(BlockJacobi, T)    \
    PLIX_INSTANTIATE(Ainv, T)           \
    PLIX_INSTANTIATE(Ilu0, T)           \
    PLIX_INSTANTIATE(FactorizedAinv, T) \
    template void UserDefinedPreconditioner::applyT<T>(Operation, const Vector<T>&, Vector<T>&);
PLIX_FOR_EACH_VALUE_TYPE(PLIX_INSTANTIATE_ALL)
#undef PLIX_INSTANTIATE_ALL
#undef PLIX_INSTANTIATE

}  // namespace Iterative
