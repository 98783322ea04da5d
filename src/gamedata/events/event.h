#pragma once

#include <memory>
#include <variant>

#include "core/support/z_args.h"
#include "core/support/z_array_list.h"
#include "gamedata/events/event_fields.h"
#include "gamedata/events/event_position.h"
#include "gamedata/events/inst.h"
#include "gamedata/simple_reader.h"

namespace avg {

class Event;
using EventList = ZArrayList<Event>;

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

    // Reads the record and decodes its arguments. Throws ArgumentError when they do not fit the code.
    void parse(SimpleReader& sr);

    const MessageFields& message() const { return group<MessageFields>(); }
    const ChoiceFields& choice() const { return group<ChoiceFields>(); }
    const ConditionFields& condition() const { return group<ConditionFields>(); }
    const VariableFields& variable() const { return group<VariableFields>(); }
    const PictureFields& picture() const { return group<PictureFields>(); }
    const EffectFields& effect() const { return group<EffectFields>(); }
    const SoundFields& sound() const { return group<SoundFields>(); }
    const FlowFields& flow() const { return group<FlowFields>(); }

private:
    friend void analyse_all(EventList& events);

    template <typename Group>
    const Group& group() const {
        return *std::get<std::unique_ptr<Group>>(_fields);
    }

    void read_arguments(SimpleReader& sr);
    void generate_comment_args();
    void set_flags();

    EventFields _fields;
};

}  // namespace avg
