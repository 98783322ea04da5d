/*
 * Describes the tea-making screen as plain data, with its pictures, texts, gauge and buttons, and
 * gives each button the script to run on a click. The three ingredient buttons share one script
 * pattern that spends a spoon, raises the warmth and changes Pip's picture and remark. Since the
 * controls refer to variables by index, the scripts change what is shown by setting variables. The
 * serve button leaves the screen with the warmth as its result.
 */
#include "sample/story/tea_table.h"

#include "sample/layout.h"
#include "sample/story/directions.h"
#include "sample/story/variables.h"

namespace avg::sample {
namespace {

using namespace script;
using packer::Control;
using packer::ControlKind;

Script remark(Mood mood, std::string_view chinese, std::string_view english) {
    return {set_string(kPipPicture, pip_picture(mood)), set_string(kRemark, bilingual(chinese, english))};
}

// A new taste warms her twice as much as a second spoonful of the same.
Script spoonful(int tasted, Mood mood, std::string_view chinese, std::string_view english) {
    // The taste flag makes the difference: three different ingredients give 2 + 2 + 2 = 6, which
    // is kPerfectWarmth, while ginger, ginger and honey give 2 + 1 + 2 = 5. A repeated taste
    // always gets the calm picture, whatever mood was passed in.
    const Script stir_in{
        subtract(kSpoonsLeft, 1),
        if_(var(tasted) == 0, {set(tasted, 1), add(kWarmth, 2), remark(mood, chinese, english)},
            {add(kWarmth, 1), remark(kCalm, "这个我已经尝过啦。", "I've tasted that one already.")}),
    };
    return if_(var(kSpoonsLeft) > 0, stir_in,
               remark(kCalm, "杯子满啦，快端给我吧！", "The cup is full. Serve it, please!"));
}

Control button(SharedButton index, Spot spot, const Script& events) {
    return {.ctype = ControlKind::Button, .x = spot.x, .y = spot.y, .index = index, .click_events = events};
}

}  // namespace

packer::CustomScreen tea_table() {
    using enum ControlKind;
    packer::CustomScreen screen;
    // The bar takes its maximum from a variable, so the constant has to be copied into kMostWarmth
    // before the gauge can be drawn to scale.
    screen.preload_events = {set(kSpoonsLeft, 3), set(kMostWarmth, kPerfectWarmth),
                             remark(kWorried, "每一样闻起来都好香……", "They all smell so good...")};
    screen.controls = {
        {.ctype = Picture, .x = 60, .y = 25, .image01 = "tea_table.png"},
        {.ctype = Picture, .x = 96, .y = 112, .use_string_path = true, .string_index = kPipPicture},
        {.ctype = String, .x = 384, .y = 324, .index = kRemark, .color = kCream},
        {.ctype = Variable, .x = 834, .y = 52, .index = kSpoonsLeft, .color = kGold},
        {.ctype = Bar,
         .x = 246,
         .y = 440,
         .index = kWarmth,
         .max_index = kMostWarmth,
         .image01 = "gauge.png",
         .image02 = "gauge_fill.png"},
        button(kGinger, kIngredients[0],
               spoonful(kHasGinger, kCalm, "辣辣的，像小彗星！", "Spicy, like a little comet!")),
        button(kHoney, kIngredients[1],
               spoonful(kHasHoney, kGlad, "这是化掉的阳光吗？", "Is this melted sunshine?")),
        button(kBlossom, kIngredients[2],
               spoonful(kHasBlossom, kGlad, "它们长得好像我！", "They look just like me!")),
        button(kServeButton, kServe, back_to_game()),
    };
    return screen;
}

}  // namespace avg::sample
