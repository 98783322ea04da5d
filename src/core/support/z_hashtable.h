#pragma once

#include <functional>
#include <map>
#include <utility>

namespace avg {

// A table whose read of an absent key answers null. It is walked in ascending order of key.
template <typename K, typename V>
class ZHashtable : private std::map<K, V, std::less<>> {
    using Base = std::map<K, V, std::less<>>;

public:
    using Base::begin, Base::end, Base::clear, Base::contains, Base::empty, Base::erase, Base::size;

    const V* Item(const auto& key) const {
        const auto found = Base::find(key);
        return found == end() ? nullptr : &found->second;
    }
    V* Item(const auto& key) { return const_cast<V*>(std::as_const(*this).Item(key)); }

    // Replaces the key's value, or adds the key.
    V& SetItem(K key, V value) {
        return Base::insert_or_assign(std::move(key), std::move(value)).first->second;
    }
};

}  // namespace avg
