#pragma once
// The platforms this build has, for the suites that run every case on each:
// a suite typed over OnEveryPlatform<Types> runs each value type on every
// platform, and its cases make their platform, load their system and read
// their results through the entry of the running test. A backend adds one
// entry class and lists it in OnEveryPlatform.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DataFormat.h"
#include "host/HostPlatform.h"
#include "model/Platform.h"
#include "model/Vector.h"
#include "Values.h"

namespace plixtest {

// The host platform with its default options.
struct HostEntry {
    static constexpr const char* name = "host";
    static std::unique_ptr<Iterative::Platform> make(Iterative::Context* context) {
        return std::make_unique<Iterative::HostPlatform>(context, nullptr);
    }
};

// One case of a platform-parametrised suite.
template <class T, class Entry>
struct OnPlatform {
    using Value = T;
    using Platform = Entry;
};

template <class Types, class Entry>
struct EachOn;
template <class... T, class Entry>
struct EachOn<::testing::Types<T...>, Entry> {
    using type = ::testing::Types<OnPlatform<T, Entry>...>;
};

template <class... Lists>
struct Concat;
template <class... A>
struct Concat<::testing::Types<A...>> {
    using type = ::testing::Types<A...>;
};
template <class... A, class... B, class... Rest>
struct Concat<::testing::Types<A...>, ::testing::Types<B...>, Rest...> {
    using type = typename Concat<::testing::Types<A..., B...>, Rest...>::type;
};

// Every value type of Types on each of the given platforms.
template <class Types, class... Entries>
using OnPlatforms = typename Concat<typename EachOn<Types, Entries>::type...>::type;

// Every value type of Types on every platform of the build.
template <class Types>
using OnEveryPlatform = OnPlatforms<Types, HostEntry>;

// The entry points the running test reaches its platform through.
struct PlatformOps {
    const char* name;
    std::unique_ptr<Iterative::Platform> (*make)(Iterative::Context*);
};
template <class Entry>
const PlatformOps& opsOf() {
    static const PlatformOps ops{Entry::name, &Entry::make};
    return ops;
}
inline const PlatformOps*& runningPlatform() {
    static const PlatformOps* ops = &opsOf<HostEntry>();
    return ops;
}

// The fixture of a platform-parametrised suite: its cases run on Case's platform.
template <class Case>
class OnEachPlatform : public ::testing::Test {
protected:
    void SetUp() override { runningPlatform() = &opsOf<typename Case::Platform>(); }
    void TearDown() override { runningPlatform() = &opsOf<HostEntry>(); }
};

// Test names: platform, then value type.
struct PlatformCaseNames {
    template <class Case>
    static std::string GetName(int) {
        using T = typename Case::Value;
        const char* type = std::is_same_v<T, float>                 ? "float"
                           : std::is_same_v<T, double>              ? "double"
                           : std::is_same_v<T, std::complex<float>> ? "complexFloat"
                                                                    : "complexDouble";
        return std::string(Case::Platform::name) + "_" + type;
    }
};

// A vector's elements from and to host values. Host vectors only so far; a
// vector of another location is refused by the checked accessor.
template <class T>
void writeVector(Iterative::Vector<T>& v, const std::vector<T>& values) {
    std::copy(values.begin(), values.end(), Iterative::hostData(v));
}
template <class T>
std::vector<T> readVector(const Iterative::Vector<T>& v) {
    const T* p = Iterative::hostData(v);
    return std::vector<T>(p, p + v.size());
}

// A platform of the running test's kind.
inline std::unique_ptr<Iterative::Platform> makePlatform(Iterative::Context* context) {
    return runningPlatform()->make(context);
}

}  // namespace plixtest
