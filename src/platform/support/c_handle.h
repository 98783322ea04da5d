#pragma once

#include <memory>

namespace avg {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

// Owns an object of a C library, and hands it to `Release` in the end.
template <typename T, auto Release>
using CHandle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace avg
