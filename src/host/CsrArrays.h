#pragma once
// Array records returned by the pattern and drop builders.
#include <memory>
#include <vector>

namespace Iterative {

struct CsrPattern {
    std::shared_ptr<std::vector<int>> rowPtr;  // n + 1, zero-based
    std::shared_ptr<std::vector<int>> colInd;
};

template <class T>
struct CsrArrays {
    std::shared_ptr<std::vector<int>> rowPtr;
    std::shared_ptr<std::vector<int>> colInd;
    std::shared_ptr<std::vector<T>> values;
};

}  // namespace Iterative
