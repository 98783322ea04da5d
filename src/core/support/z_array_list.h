#pragma once

#include <concepts>
#include <utility>
#include <vector>

namespace avg {

// A vector whose indexed read is lenient: indexes come from game data, and one outside the list answers null.
template <typename T>
class ZArrayList : private std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    using typename Base::const_iterator, typename Base::iterator, typename Base::value_type;

    using Base::begin, Base::end, Base::rbegin, Base::rend, Base::front, Base::back;
    using Base::clear, Base::emplace_back, Base::erase, Base::insert, Base::push_back, Base::reserve;
    using Base::empty, Base::size;

    int Count() const { return static_cast<int>(size()); }

    const T* Item(std::integral auto index) const { return holds(index) ? Base::data() + index : nullptr; }
    T* Item(std::integral auto index) { return holds(index) ? Base::data() + index : nullptr; }

private:
    bool holds(std::integral auto index) const {
        return std::cmp_greater_equal(index, 0) && std::cmp_less(index, size());
    }
};

}  // namespace avg
