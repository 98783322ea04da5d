#include "presentation/text/zo_text.h"

#include <deque>

#include "core/config/builtin_assets.h"
#include "core/config/ex.h"
#include "platform/platform.h"

namespace avg {
namespace {

// Hundreds of long texts must not take all the memory there is.
constexpr std::size_t kMaxCanvasObjects = 50'000;

std::deque<CanvasObject> idle_fields;

}  // namespace

bool ZoText::is_exhausted() {
    return idle_fields.empty() && Platform::Instance().canvas().object_count() >= kMaxCanvasObjects;
}

CanvasObject ZoText::BindText(const CanvasObject& parent) {
    CanvasObject field = GetText();
    field.move_under(parent);
    return field;
}

void ZoText::Recycle(const CanvasObject& field) {
    if (!field.alive()) return;  // it went with its sprite's viewport
    field.edit([](CanvasProperties& object) { object = {}; });
    field.move_under(Ex::Assets->ZoTextParent);
    idle_fields.push_back(field);
}

void ZoText::Reset() {
    idle_fields.clear();
}

CanvasObject ZoText::GetText() {
    if (idle_fields.empty()) return Ex::Assets->ZoTextParent.add_child();
    CanvasObject field = idle_fields.front();
    idle_fields.pop_front();
    return field;
}

}  // namespace avg
