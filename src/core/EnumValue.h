#pragma once

#include <cstring>
#include <type_traits>

namespace Iterative {

// The integer stored in an enumeration field that a caller filled in. A C
// caller may store any int there; reading it through the enumeration type
// would assume one of its enumerators, so the bits are read as the
// underlying integer instead (negative values come out large and unsigned).
template <class E>
long long storedValue(const E& field) {
    static_assert(std::is_enum<E>::value, "an enumeration field");
    std::underlying_type_t<E> raw;
    std::memcpy(&raw, &field, sizeof raw);
    return static_cast<long long>(raw);
}

}  // namespace Iterative
