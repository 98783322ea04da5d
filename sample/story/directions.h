#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packer/script.h"
#include "sample/skin.h"

// The stage directions in which the story is written.
namespace avg::sample {

enum Mood { kCalm, kGlad, kWorried };

// The Chinese line with the English one under it, in text codes.
std::string bilingual(std::string_view chinese, std::string_view english);

// The player does not wrap text. Beside a face a line holds 25 Chinese characters or about 50 letters.
script::Script narrate(std::string_view chinese, std::string_view english);
script::Script chestnut(Mood mood, std::string_view chinese, std::string_view english);
script::Script pip(Mood mood, std::string_view chinese, std::string_view english);
// Gran is heard over the radio, in a second box that holds about 30 letters.
script::Say gran(std::string_view chinese, std::string_view english);
script::Script clear_boxes();

script::Script ask(std::vector<script::TextOption> options);
// The reader has a few seconds; `too_late` runs when they are up.
script::Script ask_quickly(std::vector<script::TextOption> options, script::Script too_late);
script::Script ask_to_pick(const std::vector<script::ImageOption>& options);

// These three also unlock their entry of a gallery. A new scene starts with nobody on stage.
script::Script scene(Scenery scenery);
script::Script dazzle_into(Scenery scenery);
script::Script music(Music music);

script::Script chestnut_enters(Mood mood);
script::Script pip_enters(Mood mood);
script::Script pip_falls_from_the_sky();
script::Script pip_is_blown_away();
script::Script pip_comes_back(int ticks);
// To where her centre is to be.
script::Script pip_flies_to(int x, int y, int zoom_percent, int ticks);
script::Script pip_brightens(const script::Formula& amount);

// Under "Graphics/Other/" and "Graphics/Face/".
std::string pip_picture(Mood mood);

}  // namespace avg::sample
