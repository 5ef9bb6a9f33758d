// Host kernels refuse operands that live in device memory.
#include <functional>
#include <vector>

#include "HostTestUtil.h"
#include "host/HostCsrMatrix.h"
#include "host/HostDenseMatrix.h"
#include "host/HostVector.h"

namespace {

using namespace hosttest;
using namespace Iterative;

// Host memory that claims to be on the device: a kernel that read it through
// the checked accessor would be a kernel that dereferences device pointers.
template <class T>
struct DeviceClaimingVector : HostVectorRef<T> {
    using HostVectorRef<T>::HostVectorRef;
    Location location() const override { return Location::cuda; }
    std::string name() const override { return "on device"; }
};

TEST(OperandLocation, HostKernelsRefuseDeviceOperandsAndWriteNothing) {
    using T = double;
    std::vector<T> hs = {1, 2}, ds = {7, 8}, out = {-1, -1};
    HostVectorRef<T> h(2, hs.data(), 1), o(2, out.data(), 1);
    DeviceClaimingVector<T> d(2, ds.data(), 1);
    // [2 1; 0 3]
    std::vector<T> a = {2, 1, 3};
    std::vector<int> rowPtr = {0, 2, 3}, colInd = {0, 1, 1};
    HostCsrMatrixRef<T> csr(2, 2, 3, a.data(), rowPtr.data(), colInd.data(), IndexBase::zero);
    HostDenseMatrixAlloc<T> dense(2, 2, IndexBase::zero);
    MatrixFree<T> onHost(
        Location::host, 2, 2, [](char, const T*, T*, void*) {}, nullptr);

    const std::string refused = "vector on device is not in host memory";
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"axpy from device", [&] { o.axpy(T(1), d); }},
        {"copy from device", [&] { o.copy(d); }},
        {"dot with device", [&] { h.dot(d); }},
        {"aypx from device", [&] { o.aypx(T(2), d); }},
        {"device vector's own fill", [&] { d.fill(T(0)); }},
        {"device vector's own scale", [&] { d.scale(T(2)); }},
        {"csr product of a device x",
         [&] { csr.multiply(Operation::nonTranspose, T(1), d, T(0), o); }},
        {"csr product into a device y",
         [&] { csr.multiply(Operation::nonTranspose, T(1), h, T(0), d); }},
        {"csr solve into a device y",
         [&] {
             csr.triangularSolve(FillMode::upper, Operation::nonTranspose, DiagonalType::nonUnit, h,
                                 d);
         }},
        {"dense product of a device x",
         [&] { dense.multiply(Operation::nonTranspose, T(1), d, T(0), o); }},
        {"host callback given a device x",
         [&] { onHost.multiply(Operation::nonTranspose, T(1), d, T(0), o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectLibraryError(c.call, plixSparseInternalError, refused);
        EXPECT_EQ(out, (std::vector<T>{-1, -1}));
        EXPECT_EQ(ds, (std::vector<T>{7, 8}));
    }
    // The same operands on the host are accepted.
    csr.multiply(Operation::nonTranspose, T(1), h, T(0), o);
    EXPECT_EQ(out, (std::vector<T>{4, 6}));
}

TEST(OperandLocation, AccessorsAnswerTheirOwnLocation) {
    std::vector<float> v = {1};
    HostVectorRef<float> h(1, v.data(), 1);
    DeviceClaimingVector<float> d(1, v.data(), 1);
    EXPECT_EQ(hostData(h), v.data());
    EXPECT_EQ(deviceData(static_cast<Vector<float>&>(d)), v.data());
    expectLibraryError([&] { deviceData(h); }, plixSparseInternalError,
                       "vector " + h.name() + " is not in device memory");
}

}  // namespace
