#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>

#include "platform/support/bytes.h"

namespace avg::fuzz {

// Makes decisions out of the fuzzer's bytes, one byte for each. When the bytes run out every answer is the
// first one, so that whatever is being built comes to an end.
class Dice {
public:
    explicit Dice(ByteView bytes) : _bytes(bytes) {}

    bool is_spent() const { return _bytes.empty(); }

    // `limit` is at most 256.
    int below(int limit) {
        if (is_spent()) return 0;
        const int byte = _bytes.front();
        _bytes = _bytes.subspan(1);
        return byte % limit;
    }
    bool one_in(int odds) { return below(odds) == odds - 1; }
    bool toss() { return one_in(2); }

    template <typename Value>
    Value one_of(std::initializer_list<Value> values) {
        return values.begin()[below(static_cast<int>(values.size()))];
    }

    int wild_number() {
        using Limits = std::numeric_limits<int>;
        return one_of({0, -1, 1, -999, 49, 50, 256, 10'000, 65'536, 1'000'001, 1 << 30, Limits::max(),
                       Limits::max() - 1, Limits::min(), Limits::min() + 1});
    }
    // Mostly below `limit`.
    int number(int limit) { return one_in(16) ? wild_number() : below(limit); }

private:
    ByteView _bytes;
};

}  // namespace avg::fuzz
