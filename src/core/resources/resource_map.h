#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/support/z_hashtable.h"
#include "platform/support/geometry.h"
#include "platform/support/singleton.h"

namespace avg {

// Leads from the logical name of a picture or sound to the file that it is stored in.
class ResourceMap : public Singleton<ResourceMap> {
public:
    // False when the text is not JSON or an entry lacks one of its names.
    bool parseJson(std::string_view json);

    // The stored name, without its extension.
    std::optional<std::string_view> GetMd5(std::string_view filename) const;
    // The size at which a picture that was stored at another is shown. `filename` is in regular form.
    std::optional<PixelSize> GetPicSize(std::string_view filename) const;

private:
    // By logical name. A later entry of a name replaces its stored name, and its size only if it gives one.
    ZHashtable<std::string, std::string> _res;
    ZHashtable<std::string, PixelSize> _pic_compress;
};

}  // namespace avg
