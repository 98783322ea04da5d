#pragma once

#include <cassert>

namespace avg {

// Makes the object built last reachable through T::Instance(). It owns nothing: the object is a member of
// its owner like any other, and stops being the instance when it is destroyed.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        assert(s_pMgr);
        return static_cast<T&>(*s_pMgr);
    }
    static bool HasInstance() { return s_pMgr != nullptr; }

protected:
    Singleton() { s_pMgr = this; }
    ~Singleton() {
        if (s_pMgr == this) s_pMgr = nullptr;
    }

private:
    static inline Singleton* s_pMgr = nullptr;
};

}  // namespace avg
