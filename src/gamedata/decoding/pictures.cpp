/*
 * Decodes the commands that show and move pictures. All of them start from the same placement
 * arguments, and the animated picture extends the plain one with actions and a speaker.
 */
#include "core/support/numbers.h"
#include "gamedata/decoding/decoders.h"

namespace avg::decode {
namespace {

constexpr int kActions = 14;
constexpr int kSpeaker = 15;

// The slot, and where and how the picture stands.
PictureFields placed_picture(const Arguments& args) {
    // Zoom comes in percent: 150 gives 1.5. The conversion to float before the division keeps the
    // fraction.
    return {
        .pid = args.number(0),
        .pos_is_var = args.flag(2),
        .mirror = args.flag(8),
        .vid_or_x = args.number(3),
        .vid_or_y = args.number(4),
        .zoom_x = to_float(args.number(5)) / 100,
        .zoom_y = to_float(args.number(6)) / 100,
        .opacity = args.number(7),
    };
}

}  // namespace

PictureFields show_picture(const Arguments& args) {
    PictureFields fields = placed_picture(args);
    fields.use_string = args.flag(11);
    // Either string_id or filename is set, never both; the other keeps its default.
    if (fields.use_string) {
        fields.string_id = args.number(12);
    } else {
        fields.filename = "Graphics/" + args.text(1);
    }
    return fields;
}

PictureFields show_active_picture(const Arguments& args) {
    PictureFields fields = show_picture(args);
    if (args.item(kActions)) {
        const Arguments actions = args.split(kActions, '|');
        // "3,1|5,0" gives the two entries {"3", "1"} and {"5", "0"}, in that order and still as
        // text.
        for (int index = 0; index < actions.count(); ++index) {
            const Arguments action = actions.split(index, ',');
            fields.actionList.push_back({action.text(0), action.text(1)});
        }
    }
    // Of "a|b" just "a" is kept. Without a text, bindname stays unset.
    if (!args.view(kSpeaker).empty()) fields.bindname = args.split(kSpeaker, '|').text(0);
    return fields;
}

PictureFields move_picture(const Arguments& args) {
    PictureFields fields = placed_picture(args);
    fields.move_frames = args.number(9);
    return fields;
}

}  // namespace avg::decode
