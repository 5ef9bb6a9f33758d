#pragma once
// Backend interface: loads the caller's data per format and value type,
// delivers the solution and makes work vectors.
#include <memory>
#include <string>

#include "core/DataFormat.h"
#include "model/Matrix.h"
#include "model/Typed.h"
#include "model/Vector.h"

namespace Iterative {

#define PLIX_PLATFORM_TYPED_OPS(T)                                                    \
    virtual void loadData(CooDataFormat<T>& data) = 0;                                \
    virtual void loadData(CsrDataFormat<T>& data) = 0;                                \
    virtual void loadData(CscDataFormat<T>& data) = 0;                                \
    virtual void loadData(MatrixFreeDataFormat<T>& data);                             \
    virtual void storeSolution(CooDataFormat<T>& data) = 0;                           \
    virtual void storeSolution(CsrDataFormat<T>& data) = 0;                           \
    virtual void storeSolution(CscDataFormat<T>& data) = 0;                           \
    virtual void storeSolution(MatrixFreeDataFormat<T>&) {}                           \
    /* Called by the execute driver right before every solve (after any load). */     \
    virtual void beforeSolve(DataFormat<T>&) {}                                       \
    virtual std::shared_ptr<Vector<T>> createVector(T* typeTag, int n) = 0;           \
    /* A zero-filled work vector of a solve, and its return when the solve ends: */   \
    /* a platform may keep the returned ones for its next solves. */                  \
    virtual std::shared_ptr<Vector<T>> takeWorkVector(T* typeTag, int n) {            \
        return createVector(typeTag, n);                                              \
    }                                                                                 \
    virtual void giveWorkVector(std::shared_ptr<Vector<T>>) noexcept {}               \
    virtual std::shared_ptr<CsrMatrix<T>> createCsrMatrix(T* typeTag, int n, int nnz, \
                                                          IndexBase base) = 0;

class Platform {
public:
    virtual ~Platform() = default;
    virtual std::string name() const = 0;
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_PLATFORM_TYPED_OPS)

    bool loaded = false;
    TypedMatrices matrices;
    TypedVectors x;
    TypedVectors b;

    template <class T>
    std::shared_ptr<Matrix<T>>& matrix() {
        return matrices.get<T>();
    }
    template <class T>
    std::shared_ptr<Vector<T>>& solution() {
        return x.get<T>();
    }
    template <class T>
    std::shared_ptr<Vector<T>>& rhs() {
        return b.get<T>();
    }
    template <class T>
    std::shared_ptr<Vector<T>> newVector(int n) {
        return createVector(static_cast<T*>(nullptr), n);
    }
};
#undef PLIX_PLATFORM_TYPED_OPS

}  // namespace Iterative
