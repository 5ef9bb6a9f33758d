#pragma once
// cuBLAS and cuSPARSE handles that remember the device they were made on.
// No CUDA header here: the handle types are the libraries' own pointers.

struct cusparseContext;
struct cublasContext;

namespace Iterative {

class CusparseHandleHolder {
public:
    // Makes a handle on the current device; throws the cudalib exceptions.
    CusparseHandleHolder();
    // Releases the handle on its own device and restores the current one.
    ~CusparseHandleHolder();
    CusparseHandleHolder(const CusparseHandleHolder&) = delete;
    CusparseHandleHolder& operator=(const CusparseHandleHolder&) = delete;

    cusparseContext* handle() const { return handle_; }
    int device() const { return device_; }

private:
    int device_ = 0;
    cusparseContext* handle_ = nullptr;
};

class CublasHandleHolder {
public:
    CublasHandleHolder();
    ~CublasHandleHolder();
    CublasHandleHolder(const CublasHandleHolder&) = delete;
    CublasHandleHolder& operator=(const CublasHandleHolder&) = delete;

    cublasContext* handle() const { return handle_; }
    int device() const { return device_; }

private:
    int device_ = 0;
    cublasContext* handle_ = nullptr;
};

}  // namespace Iterative

namespace cudalib {

// Writes the CUDA runtime's version (1000 * major + 10 * minor); throws the
// cudalib exceptions when the runtime reports a failure.
void runtimeGetVersion(int* version);
// The lowest runtime version the library works with: the major release of
// the toolkit it was built with.
int minimumRuntimeVersion();

}  // namespace cudalib
