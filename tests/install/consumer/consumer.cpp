// Solves a small nonsymmetric system with BiCGSTAB through a plan, from C++,
// and checks the solution against the known one.
#include <plix_sparse.h>

#include <cmath>
#include <cstdio>
#include <vector>

int main() {
    const int n = 40;
    std::vector<int> rowPtr(1, 0), colInd;
    std::vector<double> a;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            colInd.push_back(i - 1);
            a.push_back(-1.5);
        }
        colInd.push_back(i);
        a.push_back(4.0);
        if (i < n - 1) {
            colInd.push_back(i + 1);
            a.push_back(-0.5);
        }
        rowPtr.push_back(static_cast<int>(colInd.size()));
    }
    std::vector<double> exact(n), b(n, 0.0), x(n, 0.0);
    for (int i = 0; i < n; ++i) exact[i] = std::sin(0.3 * i) + 0.05 * i;
    for (int i = 0; i < n; ++i)
        for (int k = rowPtr[i]; k < rowPtr[i + 1]; ++k) b[i] += a[k] * exact[colInd[k]];

    plixSparseHandle h = nullptr;
    plixSparsePlan plan = nullptr;
    plixSparseConfig config;
    plixSparseResult result;
    int failures = 0;
    if (plixSparseCreate(&h) != plixSparseNoError) {
        std::fprintf(stderr, "plixSparseCreate failed\n");
        return 1;
    }
    plixSparseConfigInit(h, &config);
    config.relativeTolerance = 1e-12;
    plixSparseCreatePlan(h, &plan);
    failures += plixSparseSetDcsrData(h, plan, nullptr, n, static_cast<int>(a.size()), a.data(),
                                      rowPtr.data(), colInd.data(), x.data(), b.data()) != 0;
    failures += plixSparseSetBicgstabSolver(h, plan, nullptr) != 0;
    failures += plixSparseSetJacobiPreconditioner(h, plan, nullptr) != 0;
    const plixSparseStatus status = plixSparseExecutePlan(h, plan, &config, &result);
    char text[256];
    plixSparseGetLastStatusString(h, text, sizeof text);
    std::printf("consumer: status %d: %s\n", static_cast<int>(status), text);
    failures += status != plixSparseNoError;
    double err = 0;
    for (int i = 0; i < n; ++i) err = std::fmax(err, std::fabs(x[i] - exact[i]));
    if (!(err < 1e-9)) {
        std::fprintf(stderr, "consumer: max error %g\n", err);
        ++failures;
    }
    failures += plixSparseDestroyPlan(plan) != 0;
    failures += plixSparseDestroy(h) != 0;
    return failures ? 1 : 0;
}
