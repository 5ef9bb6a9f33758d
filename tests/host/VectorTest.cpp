// Vector interface defaults and host vectors.
#include <omp.h>

#include <climits>
#include <memory>
#include <new>
#include <vector>

#include "HostTestUtil.h"
#include "host/HostVector.h"
#include "host/Mkl.h"
#include "host/VectorStore.h"

namespace {

using namespace hosttest;
using Iterative::HostVectorAlloc;
using Iterative::HostVectorRef;

template <class T>
class HostVectors : public ::testing::Test {};
TYPED_TEST_SUITE(HostVectors, ValueTypes);

TYPED_TEST(HostVectors, OperationsMatchElementwiseArithmetic) {
    using T = TypeParam;
    const int n = 50000;  // large enough for the parallel paths
    std::mt19937 rng(1);
    std::vector<T> xs(n), ys(n);
    for (auto& v : xs) v = randomValue<T>(rng);
    for (auto& v : ys) v = randomValue<T>(rng);
    HostVectorRef<T> x(n, xs.data(), 1), y(n, ys.data(), 1);
    const T alpha = fromParts<T>(0.75, -1.25);

    Wide dotExpected = 0;
    long double sq = 0;
    for (int i = 0; i < n; ++i) {
        dotExpected += std::conj(widen(xs[i])) * widen(ys[i]);
        sq += std::norm(widen(ys[i]));
    }
    // this.dot(x) conjugates x.
    expectNear(y.dot(x), dotExpected, tolerance<T>(), "dot");
    expectNear(T(y.nrm2()), Wide(std::sqrt(sq)), tolerance<T>(), "nrm2");

    const std::vector<T> y0 = ys;
    y.axpy(alpha, x);
    for (int i = 0; i < n; i += 997)
        expectNear(ys[i], widen(alpha) * widen(xs[i]) + widen(y0[i]), tolerance<T>(), "axpy");
    y.copy(x);
    EXPECT_EQ(ys, xs);
    y.scale(alpha);
    for (int i = 0; i < n; i += 997)
        expectNear(ys[i], widen(alpha) * widen(xs[i]), tolerance<T>(), "scale");
}

TYPED_TEST(HostVectors, DotConjugatesItsArgument) {
    using T = TypeParam;
    if constexpr (Iterative::IsComplex<T>::value) {
        std::vector<T> a = {T(1, 1)}, b = {T(0, 1)};
        HostVectorRef<T> self(1, a.data(), 1), x(1, b.data(), 1);
        EXPECT_EQ(self.dot(x), T(1, -1));
        EXPECT_EQ(x.dot(self), T(1, 1));
        EXPECT_EQ(Mkl::dot(1, b.data(), 1, std::vector<T>{T(1)}.data(), 1), T(0, -1));
    }
}

TYPED_TEST(HostVectors, AypxScalesThenAdds) {
    using T = TypeParam;
    std::vector<T> a = {T(1), T(2)}, b = {T(10), T(20)};
    HostVectorRef<T> self(2, a.data(), 1), x(2, b.data(), 1);
    self.aypx(T(3), x);
    EXPECT_EQ(a, (std::vector<T>{T(13), T(26)}));
}

TYPED_TEST(HostVectors, EmptyVectorsHoldNoStorageAndGiveZero) {
    using T = TypeParam;
    HostVectorAlloc<T> v(0, 1), w(0, 1);
    EXPECT_EQ(v.data(), nullptr);
    v.fill(T(3));
    v.axpy(T(2), w);
    v.copy(w);
    v.scale(T(2));
    EXPECT_EQ(v.dot(w), T(0));
    EXPECT_EQ(v.nrm2(), 0);
}

TYPED_TEST(HostVectors, StorageStartsZeroAndFillIgnoresTheIncrement) {
    using T = TypeParam;
    HostVectorAlloc<T> v(3, 2);
    EXPECT_EQ(v.size(), 3);
    EXPECT_EQ(v.increment(), 2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v.data()[i], T(0));
    v.fill(T(7));
    const std::vector<T> expected = {T(7), T(7), T(7), T(0), T(0), T(0)};
    EXPECT_EQ(std::vector<T>(v.data(), v.data() + 6), expected);
    EXPECT_EQ(v.element(4), v.data() + 4);

    auto d = v.duplicate();
    EXPECT_EQ(d->size(), 3);
    EXPECT_EQ(d->increment(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->data()[i], T(0));
    EXPECT_EQ(d->name(), "host vector");
    EXPECT_EQ(d->location(), Iterative::Location(Iterative::Location::host));
}

TYPED_TEST(HostVectors, RefSeesTheCallersArrayAndLeavesItAlive) {
    using T = TypeParam;
    std::vector<T> caller = {T(1), T(2), T(3)};
    {
        HostVectorRef<T> v(3, caller.data(), 1);
        v.scale(T(2));
        EXPECT_EQ(caller[2], T(6));
        const T* readOnly = caller.data();
        HostVectorRef<T> b(3, readOnly, 1);
        EXPECT_EQ(b.data(), caller.data());
    }
    EXPECT_EQ(caller, (std::vector<T>{T(2), T(4), T(6)}));
}

TYPED_TEST(HostVectors, UnaddressableSizesAreOutOfMemory) {
    using T = TypeParam;
    EXPECT_THROW(HostVectorAlloc<T>(-1, 1), std::bad_alloc);
    EXPECT_THROW(HostVectorAlloc<T>(1, -1), std::bad_alloc);
    // 2^31 - 1 elements with increment 2^31 - 1: beyond any address space of T.
    EXPECT_THROW(HostVectorAlloc<T>(INT_MAX, INT_MAX), std::bad_alloc);
}

TYPED_TEST(HostVectors, NormIsSafeAgainstOverflowAndUnderflow) {
    using T = TypeParam;
    using R = Real<T>;
    for (R scale : {std::numeric_limits<R>::max() / 8, std::numeric_limits<R>::min() * 4}) {
        std::vector<T> v = {T(3 * scale), T(4 * scale)};
        const R norm = Mkl::nrm2(2, v.data(), 1);
        EXPECT_NEAR(norm / scale, 5, 1e-5) << scale;
    }
}

// A vector kind that only answers the abstract operations.
template <class T>
struct BareVector : Iterative::Vector<T> {
    int size() const override { return 0; }
    int increment() const override { return 1; }
    Iterative::Location location() const override { return Iterative::Location::host; }
    T* data() override { return nullptr; }
    const T* data() const override { return nullptr; }
    std::string name() const override { return "bare"; }
};

// A vector of a store takes back the storage an earlier one of its size gave
// back, and starts zero-filled all the same, whatever that one left in it.
TYPED_TEST(HostVectors, StoredStorageComesBackZeroed) {
    using T = TypeParam;
    auto store = std::make_shared<Iterative::VectorStore>();
    const T* first = nullptr;
    for (int n : {7, 100000}) {
        {
            HostVectorAlloc<T> v(n, 1, store);
            first = v.data();
            for (int i = 0; i < n; ++i) v.data()[i] = fromParts<T>(3.5, -2.0);
        }
        HostVectorAlloc<T> again(n, 1, store);
        EXPECT_EQ(again.data(), first) << n;
        int nonZero = 0;
        for (int i = 0; i < n; ++i) nonZero += again.data()[i] != T(0);
        EXPECT_EQ(nonZero, 0) << n;
        // Another size gets storage of its own.
        HostVectorAlloc<T> other(n + 1, 1, store);
        EXPECT_NE(other.data(), again.data());
    }
}

// The store keeps the latest blocks up to its limit and frees the older ones
// (the sanitizer build sees a block lost or freed twice).
TEST(VectorStore, KeepsTheLatestBlocksOfEachSize) {
    Iterative::VectorStore store;
    auto block = [](std::size_t bytes) {
        return ::operator new(bytes, std::align_val_t(Iterative::kStorageAlignment));
    };
    EXPECT_EQ(store.take(64), nullptr);
    void* a = block(64);
    void* b = block(64);
    store.give(a, 64);
    store.give(b, 64);
    store.give(nullptr, 64);
    EXPECT_EQ(store.take(128), nullptr);
    EXPECT_EQ(store.take(64), b);
    EXPECT_EQ(store.take(64), a);
    EXPECT_EQ(store.take(64), nullptr);
    std::vector<void*> given;
    for (std::size_t i = 0; i < Iterative::VectorStore::kMaxBlocks + 3; ++i) {
        given.push_back(block(256));
        store.give(given.back(), 256);
    }
    // The three oldest were freed; the rest come back latest first.
    for (std::size_t i = given.size(); i-- > 3;) EXPECT_EQ(store.take(256), given[i]);
    EXPECT_EQ(store.take(256), nullptr);
    Iterative::releaseStorage(a);
    Iterative::releaseStorage(b);
    for (std::size_t i = 3; i < given.size(); ++i) Iterative::releaseStorage(given[i]);
}

TEST(VectorInterface, DefaultsAreNotImplemented) {
    BareVector<double> v, w;
    struct Case {
        std::function<void()> call;
        const char* text;
    };
    const Case cases[] = {
        {[&] { v.fill(1); }, "vector fill"},
        {[&] { v.duplicate(); }, "vector duplicate"},
        {[&] { v.axpy(1, w); }, "vector axpy"},
        {[&] { v.copy(w); }, "vector copy"},
        {[&] { v.dot(w); }, "vector dot"},
        {[&] { v.nrm2(); }, "vector nrm2"},
        {[&] { v.scale(2); }, "vector scale"},
        {[&] { v.aypx(2, w); }, "vector scale"},  // aypx starts with scale
    };
    for (const Case& c : cases) expectLibraryError(c.call, plixSparseFeatureNotImplemented, c.text);
}

}  // namespace
