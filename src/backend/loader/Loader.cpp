// Loads the GPU backend from the directory of the library this code is in.
#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <string>

#include "backend/Backend.h"

namespace Iterative {
namespace {

const CoreServices services = {&plix::maxTeam, &plix::prepareTeam, &plix::runTeamTask};

std::string ownDirectory() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&cudaBackend), &info) || !info.dli_fname)
        throw BackendFailure("cannot find the directory of libplix_sparse");
    const std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string loaderReason() {
    const char* reason = dlerror();
    return reason ? reason : "unknown reason";
}

const BackendTable* load() {
    const std::string path = ownDirectory() + "/" + kBackendFileName;
    const std::string failure =
        std::string("cannot load the GPU backend ") + kBackendFileName + ": ";
    // Never unloaded: the platforms and exceptions it made may outlive any handle.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) throw BackendFailure(failure + loaderReason());
    dlerror();
    auto entry = reinterpret_cast<BackendEntry>(dlsym(library, kBackendEntryName));
    if (!entry) {
        const std::string reason = loaderReason();
        dlclose(library);
        throw BackendFailure(failure + reason);
    }
    const BackendTable* table = entry(&services);
    if (!table || table->size != sizeof(BackendTable))
        throw BackendFailure(failure + path + " comes from another build of the library");
    return table;
}

std::atomic<const BackendTable*> loaded{nullptr};
std::mutex loadMutex;

}  // namespace

const BackendTable& cudaBackend() {
    const BackendTable* table = loaded.load(std::memory_order_acquire);
    if (table) return *table;
    std::lock_guard<std::mutex> lock(loadMutex);
    table = loaded.load(std::memory_order_relaxed);
    if (!table) {
        table = load();
        loaded.store(table, std::memory_order_release);
    }
    return *table;
}

}  // namespace Iterative
