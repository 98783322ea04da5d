#pragma once

#include <cstdint>

namespace avg {

// What may claim a press. Each one made is new, so none that comes later, wherever it lives, takes the place
// of one that has gone. A moved owner stays itself; a copy is another owner.
class PressOwner {
public:
    using Id = std::uint64_t;

    PressOwner() : _id(++s_made) {}
    PressOwner(const PressOwner&) : PressOwner() {}
    PressOwner(PressOwner&&) noexcept = default;
    PressOwner& operator=(const PressOwner&) { return *this; }
    PressOwner& operator=(PressOwner&&) noexcept = default;
    ~PressOwner() = default;

    Id id() const { return _id; }

private:
    static inline Id s_made = 0;
    Id _id;
};

}  // namespace avg
