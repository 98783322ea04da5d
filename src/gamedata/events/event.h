#pragma once

#include <memory>
#include <variant>

#include "core/support/z_args.h"
#include "core/support/z_array_list.h"
#include "gamedata/events/event_fields.h"
#include "gamedata/events/event_position.h"
#include "gamedata/events/inst.h"

namespace avg {

// One story command. It holds the one group of decoded fields that its code calls for, and asking for
// another is an error of the caller.
class Event {
public:
    EventPosition pos;
    int unique_id = 0;
    Inst code{};
    int indent = 0;
    ZArgs argv;

    bool is_frame_event = false;     // time passes during it
    bool is_resource_event = false;  // it names pictures or sounds
    bool is_indent_event = false;
    bool is_branch_event = false;  // it opens branches or a loop

    const MessageFields& message() const { return group<MessageFields>(); }
    const ChoiceFields& choice() const { return group<ChoiceFields>(); }
    const ConditionFields& condition() const { return group<ConditionFields>(); }
    const VariableFields& variable() const { return group<VariableFields>(); }
    const PictureFields& picture() const { return group<PictureFields>(); }
    const EffectFields& effect() const { return group<EffectFields>(); }
    const SoundFields& sound() const { return group<SoundFields>(); }
    const FlowFields& flow() const { return group<FlowFields>(); }

private:
    template <typename... Groups>
    using OneOf = std::variant<std::monostate, std::unique_ptr<Groups>...>;

    template <typename Group>
    const Group& group() const {
        return *std::get<std::unique_ptr<Group>>(_fields);
    }

    OneOf<MessageFields, ChoiceFields, ConditionFields, VariableFields, PictureFields, EffectFields,
          SoundFields, FlowFields>
        _fields;
};

using EventList = ZArrayList<Event>;

}  // namespace avg
