#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace avg {

// Sets a variable of the environment for as long as the object lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace avg
