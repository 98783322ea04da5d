#pragma once

#include "platform/canvas/canvas_object.h"

namespace avg {

// The pool of text fields. Every typed character is a field of its own, so they are reused.
class ZoText {
public:
    // No field is idle, and the canvas is too full for more.
    static bool is_exhausted();
    // An empty field, as the last child of `parent`.
    static CanvasObject BindText(const CanvasObject& parent);
    static void Recycle(const CanvasObject& field);
    // Forgets the idle fields.
    static void Reset();

private:
    static CanvasObject GetText();
};

}  // namespace avg
