// Triangular solves of the sparse kit on one array holding strict L, D and strict U.
#include <cstring>

#include "HostTestUtil.h"
#include "host/Mkl.h"

namespace {

using namespace hosttest;

template <class T>
struct CombinedLu {
    int n;
    std::vector<int> rowPtr, colInd;
    std::vector<T> values;

    // Row entries in a shuffled order, a split diagonal entry in row 1, a
    // duplicated off-diagonal entry in row 4.
    CombinedLu(int size, int base) : n(size) {
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> coin(0, 2);
        rowPtr.push_back(base);
        for (int i = 0; i < n; ++i) {
            std::vector<std::pair<int, T>> row;
            for (int j = 0; j < n; ++j) {
                if (j == i) {
                    const T d = fromParts<T>(3.0 + i % 3, i % 2 ? 0.5 : -0.5);
                    if (i == 1) {
                        row.push_back({j, d * T(0.25)});
                        row.push_back({j, d * T(0.75)});
                    } else {
                        row.push_back({j, d});
                    }
                } else if (coin(rng) != 0) {
                    row.push_back({j, randomValue<T>(rng)});
                }
            }
            if (i == 4) row.push_back({0, randomValue<T>(rng)});
            std::shuffle(row.begin(), row.end(), rng);
            for (auto& [j, v] : row) {
                colInd.push_back(j + base);
                values.push_back(v);
            }
            rowPtr.push_back(base + static_cast<int>(colInd.size()));
        }
    }

    Dense triangle(bool lower, bool unit, int base) const {
        Dense d(n, n);
        for (int i = 0; i < n; ++i) {
            for (int p = rowPtr[i] - base; p < rowPtr[i + 1] - base; ++p) {
                const int j = colInd[p] - base;
                if (j == i ? unit : (lower ? j > i : j < i)) continue;
                d.at(i, j) += widen(values[p]);
            }
            if (unit) d.at(i, i) = 1;
        }
        return d;
    }

    // The same arrays with NaN wherever the named view must not look.
    std::vector<T> poisoned(bool lower, bool unit, int base) const {
        std::vector<T> v = values;
        for (int i = 0; i < n; ++i)
            for (int p = rowPtr[i] - base; p < rowPtr[i + 1] - base; ++p) {
                const int j = colInd[p] - base;
                if (j == i ? unit : (lower ? j > i : j < i)) v[p] = nanValue<T>();
            }
        return v;
    }
};

template <class T>
class KitTriangular : public ::testing::Test {};
TYPED_TEST_SUITE(KitTriangular, ValueTypes);

TYPED_TEST(KitTriangular, SolvesTheNamedTriangleAndNeverReadsTheRest) {
    using T = TypeParam;
    const int n = 8;
    for (int base : {0, 1}) {
        CombinedLu<T> a(n, base);
        for (char fill : {'L', 'U'}) {
            for (char diag : {'N', 'U'}) {
                for (char op : {'N', 'T', 'C'}) {
                    const bool lower = fill == 'L', unit = diag == 'U';
                    const char descr[4] = {'T', fill, diag, base ? 'F' : 'C'};
                    const std::string what = std::string("fill ") + fill + " diag " + diag +
                                             " op " + op + " base " + std::to_string(base);
                    std::mt19937 rng(7);
                    std::vector<T> x(n);
                    for (auto& v : x) v = randomValue<T>(rng);
                    const T alpha = fromParts<T>(2.0, 1.0);
                    std::vector<Wide> wx(n);
                    for (int i = 0; i < n; ++i) wx[i] = widen(x[i]);
                    const auto expected =
                        denseSolve(op, a.triangle(lower, unit, base), widen(alpha), wx);

                    std::vector<T> y(n, nanValue<T>());
                    Mkl::csrsv(op, n, alpha, descr, a.values.data(), a.rowPtr.data(),
                               a.colInd.data(), x.data(), y.data());
                    for (int i = 0; i < n; ++i) expectNear(y[i], expected[i], tolerance<T>(), what);

                    const std::vector<T> poison = a.poisoned(lower, unit, base);
                    std::vector<T> yPoison(n, nanValue<T>());
                    Mkl::csrsv(op, n, alpha, descr, poison.data(), a.rowPtr.data(), a.colInd.data(),
                               x.data(), yPoison.data());
                    EXPECT_EQ(0, std::memcmp(y.data(), yPoison.data(), n * sizeof(T))) << what;

                    // In place: x and y the same array.
                    std::vector<T> inPlace = x;
                    Mkl::csrsv(op, n, alpha, descr, a.values.data(), a.rowPtr.data(),
                               a.colInd.data(), inPlace.data(), inPlace.data());
                    EXPECT_EQ(0, std::memcmp(y.data(), inPlace.data(), n * sizeof(T))) << what;
                }
            }
        }
    }
}

}  // namespace
