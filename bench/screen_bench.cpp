#include <benchmark/benchmark.h>

#include "packer/script.h"
#include "presentation/language/z_language.h"
#include "support/standard_game.h"
#include "support/test_player.h"

namespace avg {

namespace {

using namespace script;

// Headless, a frame is a tick and its draw list.
void BusyTick(benchmark::State& state) {
    constexpr int kCounter = 0;
    GameBuilder game = standard_game().picture("Graphics/Other/tile.png", {64, 64}, kWhite);
    packer::FloatButton panel;
    for (int i = 0; i < 20; ++i) {
        panel.element_list.push_back({.ctype = packer::ElementKind{i % 3},
                                      .x = 40 * i,
                                      .y = 10,
                                      .image = "tile.png",
                                      .varIndex = kCounter});
    }

    Script pictures;
    Script there;
    Script back;
    for (int slot = 0; slot < Constant::SCREEN_IMAGE_INIT_COUNT; ++slot) {
        pictures += show_picture(slot, "Other/tile.png").at(16 * slot, 0);
        there += move_picture(slot, 100).at(800 - 16 * slot, 300).zoom(150);
        back += move_picture(slot, 100).at(16 * slot, 0);
    }
    const std::string line = R"(灯芯湿透了，怎么点也点不着。奶奶说过：天大的事，先烧水。\n)";
    const Script message{add(kCounter, 1), say(line + line + line + R"(\>)").by("阿栗")};
    TestPlayer player{
        game.float_button(panel).story(1, {pictures, weather(Sky::Snow), set_string(0, "金币"),
                                           show_float_buttons(true), loop({there, message, back, message})})};
    player.run_to_story();

    for ([[maybe_unused]] auto round : state) player.tick();
}
BENCHMARK(BusyTick)->Unit(benchmark::kMillisecond);

void FirstScriptConversion(benchmark::State& state) {
    const TestPlayer player{GameBuilder{}};
    for ([[maybe_unused]] auto round : state) {
        ZLanguage::Reset();
        ZLanguage::isSTC = true;
        benchmark::DoNotOptimize(ZLanguage::Convert("头发"));
    }
}
BENCHMARK(FirstScriptConversion)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace avg
