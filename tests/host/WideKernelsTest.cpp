// The AVX2 twins of the level-1 and product kernels give the baseline's
// results bit for bit: every kernel, every value type, on one thread and on
// the team, contiguous and strided, sizes with and without a tail.
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "Threads.h"
#include "host/BlockReach.h"
#include "host/SparseKit.h"

namespace {

using namespace hosttest;

// Everything a kernel reads or writes: the vectors, a 7-point grid matrix
// with random entries (zero-based, ascending columns), and scalar results.
template <class T>
struct State {
    // Number of rows, the cube of the grid edge m: m = 9 gives 729.
    int n = 0;
    // The first seven have n elements; h has 8 and holds the coefficients for gramSchmidt and
    // axpyMany.
    std::vector<T> x, y, u, v, w, z, d, h;
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;
    // The scalar results start at zero, so a kernel that leaves one alone leaves equal bytes in
    // both states.
    T s1{}, s2{};
    Real<T> r1{};

    // The seed settles the vectors and the matrix values alike, so a failing case can be repeated.
    State(int m, unsigned seed) : n(m * m * m) {
        std::mt19937 rng(seed);
        for (auto* a : {&x, &y, &u, &v, &w, &z, &d}) {
            a->resize(n);
            for (T& e : *a) e = randomValue<T>(rng);
        }
        h.resize(8);
        for (T& e : h) e = randomValue<T>(rng);
        rowPtr.push_back(0);
        // Listed in ascending order, which is what makes the columns of each row ascend. Only the
        // matrix bounds limit them, so the last row of a grid line is also linked to the next
        // line: with m = 9, row 8 has column 9.
        const int offsets[] = {-m * m, -m, -1, 0, 1, m, m * m};
        for (int i = 0; i < n; ++i) {
            for (int o : offsets) {
                const int j = i + o;
                if (j < 0 || j >= n) continue;
                colInd.push_back(j);
                // The shift by 7 sets the diagonal apart from the purely random neighbours.
                values.push_back(o == 0 ? T(7) + randomValue<T>(rng) : randomValue<T>(rng));
            }
            rowPtr.push_back(static_cast<int>(colInd.size()));
        }
    }
    // The end of row i is the start of row i + 1, so the kernels that take separate start and end
    // arrays can share rowPtr.
    const int* rowEnd() const { return rowPtr.data() + 1; }

    // Compares bytes rather than values, so 0.0 and -0.0 count as different and NaNs with the same
    // bits as equal. The sizes are compared first because memcmp trusts the length of the left
    // side. The matrix arrays and d take no part in the comparison.
    bool operator==(const State& o) const {
        auto same = [](const auto& a, const auto& b) {
            return a.size() == b.size() &&
                   std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
        };
        return same(x, o.x) && same(y, o.y) && same(u, o.u) && same(v, o.v) && same(w, o.w) &&
               same(z, o.z) && same(h, o.h) && std::memcmp(&s1, &o.s1, sizeof s1) == 0 &&
               std::memcmp(&s2, &o.s2, sizeof s2) == 0 && std::memcmp(&r1, &o.r1, sizeof r1) == 0;
    }
};

// Callback through which gramSchmidt and axpyMany reach basis vector i. The void pointer has to
// lead to an array of const T*, as the cast cannot check it.
template <class T>
const T* basisAt(const void* basis, int i) {
    return static_cast<const T* const*>(basis)[i];
}

template <class T>
using Kernel = std::function<void(State<T>&)>;

// Lists the kernels by name, each wrapped with fixed arguments so that it needs nothing but a
// State. The wrappers outlive this call, so they capture a and b by value; general points to a
// string literal, which lives as long as the program.
template <class T>
std::vector<std::pair<const char*, Kernel<T>>> kernels() {
    namespace K = SparseKit;
    // Both factors are exact in binary, so float and double kernels get the same numbers.
    const T a = T(0.75), b = T(-1.25);
    // Matrix descriptor in the MKL layout: G in the first place for a general matrix, C in the
    // fourth for zero-based indices.
    const char* general = "G  C  ";
    return {
        {"axpy", [=](State<T>& s) { K::axpy(s.n, a, s.x.data(), 1, s.y.data(), 1); }},
        {"axpy strided", [=](State<T>& s) { K::axpy(s.n / 2, a, s.x.data(), 2, s.y.data(), -1); }},
        {"copy", [=](State<T>& s) { K::copy(s.n / 3, s.x.data(), -3, s.y.data(), 1); }},
        {"scal", [=](State<T>& s) { K::scal(s.n, a, s.x.data(), 1); }},
        {"aypx", [=](State<T>& s) { K::aypx(s.n, a, s.x.data(), 1, s.y.data(), 1); }},
        {"aypx strided", [=](State<T>& s) { K::aypx(s.n / 2, a, s.x.data(), -2, s.y.data(), 2); }},
        {"dot", [=](State<T>& s) { s.s1 = K::dot(s.n, s.x.data(), 1, s.y.data(), 1); }},
        {"dot strided",
         [=](State<T>& s) { s.s1 = K::dot(s.n / 2, s.x.data(), 2, s.y.data(), -1); }},
        {"nrm2", [=](State<T>& s) { s.r1 = K::nrm2(s.n, s.x.data(), 1); }},
        {"nrm2 strided", [=](State<T>& s) { s.r1 = K::nrm2(s.n / 3, s.x.data(), 3); }},
        {"axpyPair",
         [=](State<T>& s) {
             K::axpyPair(s.n, a, s.x.data(), s.y.data(), b, s.u.data(), s.v.data());
         }},
        {"axpyAypx",
         [=](State<T>& s) { K::axpyAypx(s.n, a, s.x.data(), b, s.u.data(), s.y.data()); }},
        {"dotPair",
         [=](State<T>& s) { K::dotPair(s.n, s.x.data(), s.y.data(), s.u.data(), s.s1, s.s2); }},
        {"axpyDot",
         [=](State<T>& s) { s.s1 = K::axpyDot(s.n, a, s.x.data(), s.y.data(), s.u.data()); }},
        {"axpyNrm2", [=](State<T>& s) { s.r1 = K::axpyNrm2(s.n, a, s.x.data(), s.y.data()); }},
        {"axpyPairNrm2",
         [=](State<T>& s) {
             // The norm goes to r1, which is real even when T is complex.
             s.r1 = K::axpyPairNrm2(s.n, a, s.x.data(), s.y.data(), b, s.u.data(), s.v.data());
         }},
        {"axpyPairNrm2Dot",
         [=](State<T>& s) {
             // Yields two scalars, the return value in r1 and the last argument in s1, and
             // operator== covers both.
             s.r1 = K::axpyPairNrm2Dot(s.n, a, s.x.data(), s.y.data(), b, s.u.data(), s.v.data(),
                                       s.w.data(), s.s1);
         }},
        {"axpyPairNrm2DiagDot",
         [=](State<T>& s) {
             s.r1 = K::axpyPairNrm2DiagDot(s.n, a, s.x.data(), s.y.data(), b, s.u.data(),
                                           s.v.data(), s.d.data(), s.z.data(), s.s1);
         }},
        {"gramSchmidt",
         [=](State<T>& s) {
             const T* basis[] = {s.x.data(), s.u.data(), s.v.data(), s.w.data()};
             s.r1 = K::gramSchmidt<T>(s.n, 3, basisAt<T>, basis, s.h.data(), s.y.data(), true);
         }},
        {"axpyMany",
         [=](State<T>& s) {
             // The coefficients come from the random h of a fresh state, so this entry does not
             // depend on gramSchmidt having run before.
             const T* basis[] = {s.x.data(), s.u.data(), s.v.data()};
             K::axpyMany<T>(s.n, 3, s.h.data(), basisAt<T>, basis, s.y.data());
         }},
        {"csrmv N",
         [=](State<T>& s) {
             // The factor b is not zero, so the old contents of y take part in the result.
             K::csrmv('N', s.n, s.n, a, general, s.values.data(), s.colInd.data(), s.rowPtr.data(),
                      s.rowEnd(), s.x.data(), b, s.y.data());
         }},
        {"csrmv C lower",
         [=](State<T>& s) {
             // Conjugate transpose of a triangular matrix: T, L, N and C stand for triangular,
             // lower, non-unit diagonal and zero-based. The zero factor drops the old contents of
             // y.
             K::csrmv('C', s.n, s.n, a, "TLNC  ", s.values.data(), s.colInd.data(), s.rowPtr.data(),
                      s.rowEnd(), s.x.data(), T(0), s.y.data());
         }},
        {"diagmv", [=](State<T>& s) { K::diagmv(s.n, a, s.d.data(), s.x.data(), b, s.y.data()); }},
        {"csrmvDot",
         [=](State<T>& s) {
             s.s1 = K::csrmvDot(s.n, a, general, s.values.data(), s.colInd.data(), s.rowPtr.data(),
                                s.rowEnd(), s.x.data(), T(0), s.y.data(), s.w.data());
         }},
        {"diagmvDot",
         [=](State<T>& s) {
             s.s1 = K::diagmvDot(s.n, a, s.d.data(), s.x.data(), b, s.y.data(), s.w.data());
         }},
        {"csrmvDotPair",
         [=](State<T>& s) {
             // Returns nothing; its two results arrive through s1 and s2.
             K::csrmvDotPair(s.n, general, s.values.data(), s.colInd.data(), s.rowPtr.data(),
                             s.rowEnd(), s.x.data(), s.y.data(), s.u.data(), s.s1, s.s2);
         }},
        {"aypxCsrmvDot",
         [=](State<T>& s) {
             // findBlockReach has to fill reach from the matrix pattern before aypxCsrmvDot uses
             // it. Both run under the same kernel setting, as reach is built anew on each call.
             SparseKit::BlockReach reach;
             K::findBlockReach(s.n, general, s.colInd.data(), s.rowPtr.data(), s.rowEnd(), reach);
             s.s1 = K::aypxCsrmvDot(s.n, b, s.z.data(), s.x.data(), general, s.values.data(),
                                    s.colInd.data(), s.rowPtr.data(), s.rowEnd(), s.y.data(),
                                    s.w.data(), reach);
         }},
        {"csrmvDiagDot",
         [=](State<T>& s) {
             s.s1 = K::csrmvDiagDot(s.n, general, s.values.data(), s.colInd.data(), s.rowPtr.data(),
                                    s.rowEnd(), s.x.data(), s.y.data(), s.d.data(), s.z.data(),
                                    s.w.data());
         }},
    };
}

template <class T>
class WideKernels : public ::testing::Test {
protected:
    // The setting outlasts a test, so it is put back even after a failed one; otherwise later
    // tests could run on the baseline kernels.
    void TearDown() override { SparseKit::useWideKernels(true); }
};
TYPED_TEST_SUITE(WideKernels, ValueTypes);

TYPED_TEST(WideKernels, GiveTheBaselineBits) {
    using T = TypeParam;
    // Without wide kernels both runs would take the same code and the comparison would hold
    // without testing anything.
    if (!SparseKit::wideKernels()) GTEST_SKIP() << "no AVX2 kernels on this build or processor";
    // 9^3 stays on the calling thread, 17^3 has a tail and few blocks,
    // 40^3 takes the whole team.
    for (int m : {9, 17, 40}) {
        for (int threads : {1, plixtest::allThreads()}) {
            for (const auto& [name, kernel] : kernels<T>()) {
                // wide is a copy, so both runs start from the same bits. A new pair for each
                // kernel keeps the output of one out of the input of the next.
                State<T> baseline(m, 7u * m), wide = baseline;
                plixtest::withThreads(threads, [&] {
                    // The setting is switched on the calling side, between the two runs and not
                    // during one; the second switch also leaves the wide kernels on for the next
                    // round.
                    SparseKit::useWideKernels(false);
                    kernel(baseline);
                    SparseKit::useWideKernels(true);
                    kernel(wide);
                });
                EXPECT_TRUE(wide == baseline) << name << " m " << m << " threads " << threads;
            }
        }
    }
}

}  // namespace
