#pragma once

#include <string>
#include <string_view>

namespace avg {

// Games are written in simplified Chinese characters; the player can show traditional ones instead.
class ZLanguage {
public:
    // Applies to text that is drawn from now on. Never saved.
    static inline bool isSTC = false;

    // The text in the script that is shown. Every producer of displayed text calls it just before drawing.
    static std::string Convert(std::string_view str);

    // Switches conversion off and drops the dictionaries.
    static void Reset();

private:
    static void Init();
};

}  // namespace avg
