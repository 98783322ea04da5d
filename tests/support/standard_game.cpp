/*
 * Builds a complete game from the constants in `skin`, so that tests can work out taps, colours
 * and sound levels from the same numbers. Skinner fills in the system settings screen by screen.
 * Its helpers add a resource to the builder and answer the name for the layout in one step, so a
 * name and its file come into being together. The finished builder is made on first use and kept,
 * and callers receive copies.
 */
#include "support/standard_game.h"

#include <string>
#include <utility>

#include <fmt/core.h>

namespace avg {
namespace {

using namespace skin;

// Lays out one screen after another, and adds the pictures and sounds that they name to the game.
class Skinner {
public:
    explicit Skinner(GameBuilder& game) : _game(game) {}

    void apply(packer::System& system) {
        system.se_click = sound(kClickSound);
        system.se_move = sound(kMoveSound);
        system.se_cancel = sound(kCancelSound);
        system.se_error = sound(kErrorSound);
        // The choice button has to stay at index 0, because the message window refers to it by
        // that number.
        system.ui_buttons = {button(kChoiceButton)};
        system.ui_title = title();
        system.ui_gamemenu = game_menu();
        system.ui_msg = message_window();
        system.ui_savedata = save_screen();
        system.ui_replay = {back("log.png", kTextLogColor), button(kClose), area(kTextLogArea)};
        system.ui_option = settings();
        system.ui_cg = picture_gallery();
        system.ui_bgm = music_gallery();
    }

private:
    static packer::Area area(const Box& box) { return {box.x, box.y, box.width, box.height}; }

    // These answer the name by which a layout refers to the resource.
    std::string picture(std::string_view folder, std::string name, PixelSize size, Color color) {
        // The folder is part of the path but not of the answer: Graphics/UI/menu.png is menu.png
        // to the layout.
        _game.picture(fmt::format("Graphics/{}/{}", folder, name), size, color);
        return name;
    }
    // A background that covers the whole screen.
    std::string back(std::string name, Color color) {
        return picture("UI", std::move(name), kScreen.size(), color);
    }
    // The wave holds one level throughout, so a mixed sample tells which sound is playing. The
    // four effects halve from 1/16 to 1/128, which keeps their sums apart as well.
    packer::Sound sound(const Sound& source) {
        _game.resource(source.path, packer::constant_wav(source.level, source.seconds));
        // Keeps what follows the last slash, so Audio/SE/click.wav becomes click.wav. Without a
        // slash, rfind() gives npos, adding 1 wraps it to 0, and the whole path stays.
        return {std::string(source.path.substr(source.path.rfind('/') + 1))};
    }
    // The id names both files and sets the red channel, so different buttons need different ids.
    // Id 10 gives 10.png in {10, 100, 60} and 10_hover.png in {10, 200, 120}.
    packer::Button button(const Button& b) {
        return {picture("Button", fmt::format("{}.png", b.id), b.size(), b.color()),
                picture("Button", fmt::format("{}_hover.png", b.id), b.size(), b.hover_color()), b.x, b.y};
    }

    // A template because the save screen and both galleries are separate types that share these
    // field names. The x and y of the cell are steps, not a position: kSlots steps 420 across and
    // 200 down from (60, 60), so slot 3 stands at (480, 260).
    template <typename Screen>
    static void lay_out(Screen& screen, const Grid& grid) {
        screen.vp = area(grid.area);
        screen.column = grid.columns;
        screen.span_col = grid.cell.x;
        screen.span_row = grid.cell.y;
    }

    packer::Title title() {
        return {
            .logo_image = back("logo.png", kLogoColor),
            .title_image = picture("Background", "title.png", kScreen.size(), kTitleColor),
            .bgm = sound(kTitleMusic),
            .ui_buttons = {button(kTitleNewGame), button(kTitleContinue), button(kTitlePictures),
                           button(kTitleMusicGallery), button(kTitleSettings), button(kTitleExit)},
        };
    }

    packer::GameMenu game_menu() {
        return {back("menu.png", kMenuColor),
                {button(kMenuSave), button(kMenuLoad), button(kMenuTextLog), button(kMenuAutoPlay),
                 button(kMenuSettings), button(kMenuBack)}};
    }

    // The two boxes are measured from different origins. The message box gives its distance from
    // the bottom of the screen, 540 - 390 - 140 = 10. The name box is relative to the message box,
    // which makes it (20, -40), just above it.
    packer::MessageWindow message_window() {
        return {
            .choice_button_index = 0,
            .win_message = {.back_x = kMessageBox.x,
                            .back_y = kScreen.height - kMessageBox.y - kMessageBox.height,
                            .back_image = picture("UI", "message.png", kMessageBox.size(), kMessageBoxColor),
                            .text_x = kTextInset,
                            .text_y = kTextInset},
            .win_name = {.back_x = kNameBox.x - kMessageBox.x,
                         .back_y = kNameBox.y - kMessageBox.y,
                         .back_image = picture("UI", "name.png", kNameBox.size(), kNameBoxColor)},
        };
    }

    // The zoom is a percentage, 100 * 96 / 960 = 10. The multiplication has to come first, since
    // 96 / 960 is 0 in whole numbers.
    packer::SaveScreen save_screen() {
        packer::SaveScreen screen{
            .show_story_name = true,
            .show_date = true,
            .back_image = back("save.png", kSaveScreenColor),
            .show_screenshot = true,
            .name_x = 120,
            .name_y = 10,
            .date_x = 10,
            .date_y = 130,
            .screenshot_x = kSlotThumbnail.x,
            .screenshot_y = kSlotThumbnail.y,
            .zoom = 100 * kSlotThumbnail.width / kScreen.width,
            .btn_back = button(kSlots.cell),
            .btn_close = button(kClose),
        };
        lay_out(screen, kSlots);
        return screen;
    }

    // The three sliders share one pair of bar pictures in the size of the music slider, so their
    // boxes have to keep the same size.
    packer::Settings settings() {
        return {
            .back_image = back("settings.png", kSettingsColor),
            .bar_none = picture("UI", "slider_empty.png", kMusicSlider.size(), kSliderEmptyColor),
            .bar_move = picture("UI", "slider_full.png", kMusicSlider.size(), kSliderFullColor),
            .tb_bgm_x = kMusicSlider.x,
            .tb_bgm_y = kMusicSlider.y,
            .tb_se_x = kEffectsSlider.x,
            .tb_se_y = kEffectsSlider.y,
            .tb_voice_x = kVoiceSlider.x,
            .tb_voice_y = kVoiceSlider.y,
            .show_bgm = true,
            .show_se = true,
            .show_voice = true,
            .btn_close = button(kClose),
            .btn_fullscreen = button(kFullScreen),
            .btn_windowmode = button(kWindowed),
            .btn_auto_on = button(kAutoOn),
            .btn_auto_off = button(kAutoOff),
            .btn_totitle = button(kToTitle),
        };
    }

    packer::PictureGallery picture_gallery() {
        packer::PictureGallery gallery{
            .back_image = back("pictures.png", kPictureGalleryColor),
            .show_message = true,
            .msg_x = 60,
            .msg_y = 400,
            .cg_x = kPictureThumbnail.x,
            .cg_y = kPictureThumbnail.y,
            .no_pic = picture("System", "locked.png", kPictureThumbnail.size(), kLockedColor),
            .btn_back = button(kPictures.cell),
            .btn_close = button(kClose),
        };
        lay_out(gallery, kPictures);
        // The green of an entry's pictures is 20 times its number, 140 for the last. From entry 13
        // on it would no longer fit into a byte, and colours would stop following that rule.
        for (int i = 0; i < kGalleryEntries; ++i) {
            // The answer is dropped, since the entry below names only the full picture. The
            // thumbnail's name follows that one: cg0_S.png goes with cg0.png.
            picture("System", fmt::format("cg{}_S.png", i), kPictureThumbnail.size(), thumbnail_color(i));
            gallery.cg_list.push_back({
                fmt::format("Picture {}", i),
                picture("Background", fmt::format("cg{}.png", i), kFullPictureSize, full_picture_color(i)),
                fmt::format("About picture {}", i),
            });
        }
        return gallery;
    }

    packer::MusicGallery music_gallery() {
        packer::MusicGallery gallery{
            .back_image = back("music.png", kMusicGalleryColor),
            .show_pic = true,
            .show_msg = true,
            .p_x = kCover.x,
            .p_y = kCover.y,
            .m_x = 60,
            .m_y = 400,
            .n_x = 10,
            .n_y = 6,
            .no_name = "???",
            .btn_select = button(kTracks.cell),
            .btn_close = button(kClose),
        };
        lay_out(gallery, kTracks);
        for (int i = 0; i < kGalleryEntries; ++i) {
            // The path given to sound() is a view of a temporary string that lives until the end
            // of this statement. The file name is copied out of it before then.
            gallery.bgm_list.push_back({
                fmt::format("Track {}", i),
                sound({fmt::format("Audio/BGM/track{}.wav", i), track_level(i), 0.25}).filename,
                picture("System", fmt::format("cover{}.png", i), kCover.size(), cover_color(i)),
                fmt::format("About track {}", i),
            });
        }
        return gallery;
    }

    GameBuilder& _game;
};

}  // namespace

// Returns by value, so a test adds its stories to its own copy of the builder and not to the kept
// one.
GameBuilder standard_game() {
    // Encoding the pictures is the slow part, so it is done once.
    static const GameBuilder kGame = [] {
        GameBuilder game;
        // The callback fills in the settings and adds files to the same builder, hence the capture
        // by reference.
        game.system([&](packer::System& system) { Skinner(game).apply(system); });
        return game;
    }();
    return kGame;
}

// Works on a copy, so the caller's game stays as it was and only the result has the buttons.
GameBuilder with_system_buttons(GameBuilder game) {
    return game.system([](packer::System& system) { system.show_system_menu = true; });
}

}  // namespace avg
