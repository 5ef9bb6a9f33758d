// fill above the kernels' parallel threshold: with one thread and with the
// team, it writes storage elements 0 .. size-1 and nothing past them, as a
// small fill does.
#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "Threads.h"
#include "host/HostVector.h"

namespace {

template <class T>
void checkLargeFill(int threads) {
    constexpr int n = 300007;  // not a multiple of any team's share
    const T guard = T(-2);
    for (int increment : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads, increment " << increment);
        std::vector<T> storage(2 * n + 3, guard);
        Iterative::HostVectorRef<T> v(n, storage.data(), increment);
        plixtest::withThreads(threads, [&] { v.fill(T(3)); });
        int wrong = 0;
        for (int i = 0; i < n; ++i) wrong += storage[i] != T(3);
        for (int i = n; i < int(storage.size()); ++i) wrong += storage[i] != guard;
        EXPECT_EQ(wrong, 0);

        Iterative::HostVectorAlloc<T> owned(n, 1);
        plixtest::withThreads(threads, [&] { owned.fill(T(5)); });
        wrong = 0;
        for (int i = 0; i < n; ++i) wrong += owned.data()[i] != T(5);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(LargeFill, WritesExactlyTheFirstSizeElementsWithOneThreadAndTheTeam) {
    for (int threads : {1, plixtest::allThreads()}) {
        checkLargeFill<double>(threads);
        checkLargeFill<std::complex<float>>(threads);
    }
}

}  // namespace
