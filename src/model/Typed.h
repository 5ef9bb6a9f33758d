#pragma once
// One object per value type, side by side in the order float, double,
// Complex<float>, Complex<double>.
#include <memory>

#include "model/Matrix.h"
#include "model/Vector.h"

namespace Iterative {

template <template <class> class Obj>
struct TypedHolder {
    // Members are released from the last type to the first.
    std::shared_ptr<Obj<float>> f;
    std::shared_ptr<Obj<double>> d;
    std::shared_ptr<Obj<plix::Complex<float>>> c;
    std::shared_ptr<Obj<plix::Complex<double>>> z;

    template <class T>
    std::shared_ptr<Obj<T>>& get();
};

template <>
template <>
inline std::shared_ptr<Matrix<float>>& TypedHolder<Matrix>::get<float>() {
    return f;
}
template <>
template <>
inline std::shared_ptr<Matrix<double>>& TypedHolder<Matrix>::get<double>() {
    return d;
}
template <>
template <>
inline std::shared_ptr<Matrix<plix::Complex<float>>>&
TypedHolder<Matrix>::get<plix::Complex<float>>() {
    return c;
}
template <>
template <>
inline std::shared_ptr<Matrix<plix::Complex<double>>>&
TypedHolder<Matrix>::get<plix::Complex<double>>() {
    return z;
}
template <>
template <>
inline std::shared_ptr<Vector<float>>& TypedHolder<Vector>::get<float>() {
    return f;
}
template <>
template <>
inline std::shared_ptr<Vector<double>>& TypedHolder<Vector>::get<double>() {
    return d;
}
template <>
template <>
inline std::shared_ptr<Vector<plix::Complex<float>>>&
TypedHolder<Vector>::get<plix::Complex<float>>() {
    return c;
}
template <>
template <>
inline std::shared_ptr<Vector<plix::Complex<double>>>&
TypedHolder<Vector>::get<plix::Complex<double>>() {
    return z;
}

using TypedMatrices = TypedHolder<Matrix>;
using TypedVectors = TypedHolder<Vector>;

}  // namespace Iterative
