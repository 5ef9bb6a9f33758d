// plixSparseConfigInit and the option initialisers: every field gets its
// default, nothing outside the record is written, failures leave it alone.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "core/Defaults.h"

namespace {

constexpr unsigned char kJunk = 0xA5;

// One record kind: its exported initialiser (type-erased), its size and the
// record as the defaults table gives it, built over junk so that padding
// bytes stay junk.
struct RecordCase {
    std::string name;
    std::size_t size;
    std::function<plixSparseStatus(plixSparseHandle, void*)> init;
    std::function<void(void*)> internalInit;
    std::vector<unsigned char> expected;
    std::string nullMessage;
};

template <class R>
RecordCase makeCase(const std::string& name, plixSparseStatus (*init)(plixSparseHandle, R*),
                    void (*internalInit)(R*), void (*fillExpected)(R&),
                    const char* nullMessage = "opts != 0") {
    RecordCase c;
    c.name = name;
    c.size = sizeof(R);
    c.init = [init](plixSparseHandle h, void* p) { return init(h, static_cast<R*>(p)); };
    c.internalInit = [internalInit](void* p) { internalInit(static_cast<R*>(p)); };
    c.expected.assign(sizeof(R), kJunk);
    R* r = reinterpret_cast<R*>(c.expected.data());
    fillExpected(*r);
    c.nullMessage = nullMessage;
    return c;
}

std::vector<RecordCase> allRecords() {
    using namespace Iterative;
    return {
        makeCase<plixSparseConfig>(
            "config", plixSparseConfigInit, initConfig,
            [](plixSparseConfig& r) {
                r.relativeTolerance = 1e-6;
                r.absoluteTolerance = 1e-50;
                r.divergenceTolerance = 100000.0;
                r.maxIterations = 10000;
                r.maxRuntime = 0.0;
                r.residualVector = nullptr;
                r.useInitialGuess = 0;
                r.useBestAnswer = 0;
                r.useStagnationCheck = 1;
            },
            "config != 0"),
        makeCase<plixSparseHostOptions>("host", plixSparseHostOptionsInit, initHostOptions,
                                        [](plixSparseHostOptions& r) {
                                            r.reordering = plixSparseNoReordering;
                                            r.debug = 0;
                                        }),
        makeCase<plixSparseCudaOptions>("cuda", plixSparseCudaOptionsInit, initCudaOptions,
                                        [](plixSparseCudaOptions& r) {
                                            r.reordering = plixSparseNoReordering;
                                            r.deviceId = 0;
                                            r.useHybridFormat = 0;
                                            r.debug = 0;
                                        }),
        makeCase<plixSparseCudaDeviceOptions>("cuda device", plixSparseCudaDeviceOptionsInit,
                                              initCudaDeviceOptions,
                                              [](plixSparseCudaDeviceOptions& r) {
                                                  r.deviceId = 0;
                                                  r.useHybridFormat = 0;
                                                  r.debug = 0;
                                              }),
        makeCase<plixSparseCooOptions>("coo", plixSparseCooOptionsInit, initCooOptions,
                                       [](plixSparseCooOptions& r) { r.indexing = 0; }),
        makeCase<plixSparseCsrOptions>("csr", plixSparseCsrOptionsInit, initCsrOptions,
                                       [](plixSparseCsrOptions& r) { r.indexing = 0; }),
        makeCase<plixSparseCscOptions>("csc", plixSparseCscOptionsInit, initCscOptions,
                                       [](plixSparseCscOptions& r) { r.indexing = 0; }),
        makeCase<plixSparseCgOptions>("cg", plixSparseCgOptionsInit, initCgOptions,
                                      [](plixSparseCgOptions& r) { r.reserved = 0; }),
        makeCase<plixSparseBicgOptions>(
            "bicg", plixSparseBicgOptionsInit, initBicgOptions,
            [](plixSparseBicgOptions& r) { r.useExplicitTranspose = 0; }),
        makeCase<plixSparseBicgstabOptions>("bicgstab", plixSparseBicgstabOptionsInit,
                                            initBicgstabOptions,
                                            [](plixSparseBicgstabOptions& r) { r.reserved = 0; }),
        makeCase<plixSparseBicgstablOptions>("bicgstabl", plixSparseBicgstablOptionsInit,
                                             initBicgstablOptions,
                                             [](plixSparseBicgstablOptions& r) { r.l = 2; }),
        makeCase<plixSparseGmresOptions>("gmres", plixSparseGmresOptionsInit, initGmresOptions,
                                         [](plixSparseGmresOptions& r) { r.restart = 20; }),
        makeCase<plixSparseMinresOptions>("minres", plixSparseMinresOptionsInit, initMinresOptions,
                                          [](plixSparseMinresOptions& r) { r.reserved = 0; }),
        makeCase<plixSparseEmptyOptions>("empty", plixSparseEmptyOptionsInit, initEmptyOptions,
                                         [](plixSparseEmptyOptions& r) { r.reserved = 0; }),
        makeCase<plixSparseJacobiOptions>("jacobi", plixSparseJacobiOptionsInit, initJacobiOptions,
                                          [](plixSparseJacobiOptions& r) { r.reserved = 0; }),
        makeCase<plixSparseBlockjacobiOptions>(
            "block jacobi", plixSparseBlockjacobiOptionsInit, initBlockjacobiOptions,
            [](plixSparseBlockjacobiOptions& r) { r.blockSize = 5; }),
        makeCase<plixSparseIlu0Options>("ilu0", plixSparseIlu0OptionsInit, initIlu0Options,
                                        [](plixSparseIlu0Options& r) { r.reserved = 0; }),
        makeCase<plixSparseAinvOptions>("ainv", plixSparseAinvOptionsInit, initAinvOptions,
                                        [](plixSparseAinvOptions& r) {
                                            r.pattern = 0;
                                            r.dropTolerance = 0.0;
                                        }),
        makeCase<plixSparseFainvOptions>("fainv", plixSparseFainvOptionsInit, initFainvOptions,
                                         [](plixSparseFainvOptions& r) {
                                             r.pattern = 0;
                                             r.dropTolerance = 0.0;
                                         }),
        makeCase<plixSparseUserDefinedOptions>("user defined", plixSparseUserDefinedOptionsInit,
                                               initUserDefinedOptions,
                                               [](plixSparseUserDefinedOptions& r) {
                                                   r.singleApply = nullptr;
                                                   r.doubleApply = nullptr;
                                                   r.singleComplexApply = nullptr;
                                                   r.doubleComplexApply = nullptr;
                                               }),
    };
}

class OptionInitTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(plixSparseCreate(&handle), plixSparseNoError); }
    void TearDown() override { EXPECT_EQ(plixSparseDestroy(handle), plixSparseNoError); }
    plixSparseHandle handle = nullptr;
};

TEST_F(OptionInitTest, EveryRecordGetsItsDefaultsAndNothingElseIsWritten) {
    const auto records = allRecords();
    ASSERT_EQ(records.size(), 20u);
    constexpr std::size_t kGuard = 32;
    for (const RecordCase& c : records) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> buf(c.size + kGuard, kJunk);
        ASSERT_EQ(c.init(handle, buf.data()), plixSparseNoError);
        EXPECT_EQ(std::memcmp(buf.data(), c.expected.data(), c.size), 0);
        for (std::size_t i = c.size; i < buf.size(); ++i) ASSERT_EQ(buf[i], kJunk) << i;
        EXPECT_EQ(plixtest::lastStatus(handle), "the operation completed successfully");

        // A component given no record uses the same defaults.
        std::vector<unsigned char> internal(c.size + kGuard, kJunk);
        c.internalInit(internal.data());
        EXPECT_EQ(std::memcmp(internal.data(), c.expected.data(), c.size), 0);
        for (std::size_t i = c.size; i < internal.size(); ++i) ASSERT_EQ(internal[i], kJunk) << i;
    }
}

TEST_F(OptionInitTest, FailuresWriteNothing) {
    for (const RecordCase& c : allRecords()) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> buf(c.size, kJunk);
        EXPECT_EQ(c.init(nullptr, buf.data()), plixSparseHandleNotInitialized);
        for (unsigned char b : buf) ASSERT_EQ(b, kJunk);
        EXPECT_EQ(c.init(handle, nullptr), plixSparseArgumentError);
        EXPECT_EQ(plixtest::lastStatus(handle), "argument error: " + c.nullMessage);
    }
}

TEST(Defaults, MatrixFreeRecordHasAnInternalDefault) {
    plixSparseMatrixFreeOptions opts;
    std::memset(&opts, kJunk, sizeof opts);
    Iterative::initMatrixFreeOptions(&opts);
    EXPECT_EQ(opts.reserved, 0);
}

}  // namespace
