/*
 * Shows the host's toast messages after passing their text through ZLanguage.
 */
#include "core/app/platform_callback.h"

#include "core/notices/toast.h"
#include "presentation/language/z_language.h"

namespace avg {

void PlatformCallback::deliver(std::string_view method, std::string_view msg) {
    if (method == "AndroidToast" || method == "IOSToast") Toast::Show(ZLanguage::Convert(msg));
}

}  // namespace avg
