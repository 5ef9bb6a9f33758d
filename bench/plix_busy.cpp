// A busy neighbour: keeps THREADS cores computing for SECONDS (or until killed).
//
//   plix_busy THREADS SECONDS
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3 || std::atoi(argv[1]) < 1 || std::atof(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: plix_busy THREADS SECONDS\n");
        return 2;
    }
    const int threads = std::atoi(argv[1]);
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
    std::atomic<double> sink{0};
    std::vector<std::thread> team;
    for (int t = 0; t < threads; ++t)
        team.emplace_back([&, t] {
            double v = 1.0 + t;
            while (std::chrono::steady_clock::now() < end)
                for (int k = 0; k < 100000; ++k) v = v * 1.0000001 + 1e-9;
            sink.store(v, std::memory_order_relaxed);
        });
    for (std::thread& t : team) t.join();
    return sink.load() > 0 ? 0 : 1;
}
