// The CUDA platforms as the core's setters make them: the backend's, or,
// while the backend cannot be loaded, one that answers every load with why.
#include <stdexcept>
#include <string>

#include "backend/Backend.h"
#include "core/Exceptions.h"

namespace Iterative {
namespace {

#define PLIX_UNLOADED_PLATFORM_OPS(T)                                     \
    void loadData(CooDataFormat<T>&) override { fail(); }                 \
    void loadData(CsrDataFormat<T>&) override { fail(); }                 \
    void loadData(CscDataFormat<T>&) override { fail(); }                 \
    void loadData(MatrixFreeDataFormat<T>&) override { fail(); }          \
    void storeSolution(CooDataFormat<T>&) override { fail(); }            \
    void storeSolution(CsrDataFormat<T>&) override { fail(); }            \
    void storeSolution(CscDataFormat<T>&) override { fail(); }            \
    std::shared_ptr<Vector<T>> createVector(T*, int) override { fail(); } \
    std::shared_ptr<CsrMatrix<T>> createCsrMatrix(T*, int, int, IndexBase) override { fail(); }

// Set while the backend could not be loaded; its options are kept unchecked.
class UnloadedPlatform final : public Platform {
public:
    explicit UnloadedPlatform(std::string name) : name_(std::move(name)) {}
    std::string name() const override { return name_; }
    PLIX_FOR_EACH_VALUE_TYPE(PLIX_UNLOADED_PLATFORM_OPS)

private:
    // Tries the load again: its failure is the answer. A backend loaded since
    // still cannot stand in for this platform, which checked no options.
    [[noreturn]] static void fail() {
        cudaBackend();
        throw BackendFailure(
            "the GPU backend was loaded after this platform was set: set the "
            "platform again");
    }
    std::string name_;
};
#undef PLIX_UNLOADED_PLATFORM_OPS

template <class Options, class Make>
std::shared_ptr<Platform> make(DeviceHandles* context, const Options* options, Make make,
                               const char* name) {
    const BackendTable* table = nullptr;
    try {
        table = &cudaBackend();
    } catch (const BackendFailure&) {
        return std::make_shared<UnloadedPlatform>(name);
    }
    return (table->*make)(context, options);
}

}  // namespace

BackendFailure::BackendFailure(const std::string& reason) : std::runtime_error(reason) {}

std::string BackendFailure::report() const { return std::string("cuda runtime error: ") + what(); }

std::shared_ptr<Platform> makeCudaPlatform(DeviceHandles* context,
                                           const plixSparseCudaOptions* options) {
    return make(context, options, &BackendTable::cudaPlatform, "cuda");
}

std::shared_ptr<Platform> makeCudaDevicePlatform(DeviceHandles* context,
                                                 const plixSparseCudaDeviceOptions* options) {
    return make(context, options, &BackendTable::cudaDevicePlatform, "cuda device");
}

}  // namespace Iterative
