/*
 * Holds the reader and the packer against the same table of values. Sample::by_hand writes the
 * bytes of a version 104 file field by field, and Sample::visit pairs each shared field with its
 * value. With Expect, visit compares the records that were read; with Assign, it fills the records
 * to be packed, and packed adds what visit leaves out. A change of layout therefore has to be made
 * in by_hand and visit together. Further tests read older versions, and files that were cut or
 * damaged at every byte.
 */
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/config/ex.h"
#include "gamedata/reading.h"
#include "packer/byte_writer.h"

// The reader and the packer could share a mistake in the order of fields, so both are held against one file
// laid out by hand. Every number in it is different.
namespace avg {
namespace {

using namespace script;
using testing::ElementsAre;

// Marks the number that opens a record. The packer has to write 0 there too, since its bytes are
// compared with these.
constexpr int kTag = 0;

// Writes the groups of numbers and texts that recur in the layout. A text is its length followed
// by its letters.
struct Hand : packer::ByteWriter {
    void file(std::string_view name) { s32(kTag, 0).text(name); }
    void sound(std::string_view name, int volume) { s32(kTag, kTag, 0).text(name).s32(volume); }
    // A list of one event: the count 1, the tag, code 210 for WAIT, a 0, the count of one
    // argument, and the argument as text.
    void one_wait(std::string_view ticks) { s32(1, kTag, 210, 0, 1).text(ticks); }
};

// Only one of the flags is set at a time, which tells them apart.
struct Sample {
    int set_flag = 0;

    // Each flag has a number, and the one equal to set_flag is true.
    bool flag(int number) const { return number == set_flag; }
    Bytes by_hand() const;
    // Calls `is(field, value)` for the fields that the reader's and the packer's records have in common.
    void visit(auto& system, const auto& is) const;
};
// The numbers given to flag run from 0 to 25, and the tests make one file for each. A new flag
// needs the next number and a higher count here.
constexpr int kFlags = 26;

Bytes Sample::by_hand() const {
    Hand h;
    // The 22 is the font size. It is missing from visit because the reader does not keep it but
    // takes Ex::fontsize.
    h.s32(kTag).text("font").s32(22).text("1,2,3,4").text("5,6,7,8").s32(9, flag(0), 10, flag(1));
    h.file("icon");
    h.s32(flag(2)).text("words").s32(11, flag(3), flag(4));
    h.sound("click", 12);
    h.sound("move", 13);
    h.sound("cancel", 14);
    h.sound("error", 15);

    h.s32(kTag, flag(5));  // title
    h.file("logo");
    h.file("title");
    h.s32(flag(6));
    h.sound("theme", 16);
    // A list of one button: the count, the tag, the index 0 of the global button that lends its
    // pictures, then x and y.
    h.s32(1, kTag, 0, 17, 18);

    h.s32(kTag);  // game menu
    h.file("menu");
    h.s32(1, kTag, 0, 19, 20);

    h.s32(kTag);  // picture gallery
    h.file("cg");
    h.s32(21, 22, 23, flag(7), 24, 25, 26, 27, 28);
    h.file("no cg");
    h.s32(1, kTag).text("cg name");
    h.file("cg path");
    // The area comes as a tag, x, y, width and height, and the two buttons follow without a count.
    h.text("cg desc").s32(kTag, 29, 30, 31, 32).s32(kTag, 0, 33, 34).s32(kTag, 0, 35, 36);

    h.s32(kTag);  // music gallery
    h.file("bgm");
    h.s32(37, 38, 39, flag(8), flag(9), 40, 41, 42, 43, 44, 45).text("no name");
    h.file("no cover");
    h.s32(1, kTag).text("bgm name");
    h.file("bgm path");
    h.file("cover");
    h.text("bgm desc").s32(kTag, 46, 47, 48, 49).s32(kTag, 0, 50, 51).s32(kTag, 0, 52, 53);

    h.s32(kTag, flag(10), flag(11));  // save screen
    h.file("save");
    // The 54 is max_slot, for which the reader puts in Ex::max_slot, so visit starts at 55.
    h.s32(54, 55, 56, 57, flag(12), 58, 59, 60, 61, 62, 63, 64);
    h.s32(kTag, 65, 66, 67, 68).s32(kTag, 0, 69, 70).s32(kTag, 0, 71, 72);

    h.s32(kTag, 73, 0).s32(kTag, 74, 75);  // message window
    h.file("box");
    h.file("border");
    h.s32(76, 77, 78, 79, 80, 81).s32(1, kTag, 0, 82, 83).s32(kTag, 84, 85);
    h.file("name box");
    h.s32(flag(13), 86, 87);

    h.s32(kTag);  // text log
    h.file("log");
    h.s32(kTag, 0, 88, 89).s32(kTag, 90, 91, 92, 93);

    h.s32(kTag);  // settings
    h.file("settings");
    h.file("bar none");
    h.file("bar move");
    h.s32(94, 95, 96, 97, 98, 99, flag(14), flag(15), flag(16), flag(17), flag(18), flag(19));
    // The six buttons of this screen differ in x, from 100 to 105. Their y is 0 and is not
    // compared.
    for (int x = 100; x < 106; ++x) h.s32(kTag, 0, x, 0);

    h.s32(1, kTag).text("global");  // global buttons
    h.file("idle");
    h.file("hover");
    // The flag is no longer part of the button: it is init_savedata of the system, which follows
    // the list.
    h.s32(106, 107, flag(20));

    h.s32(1, kTag);  // custom screens
    h.one_wait("108");
    h.one_wait("109");
    h.s32(1, kTag);
    h.one_wait("110");
    h.s32(4, flag(21)).text("first").text("second").s32(111, flag(22), 112, 113, flag(23), 114, 115);
    // The colour ends the control. Then come show_effect and the two exit flags of the screen, and
    // last menu_index, 117, which belongs to the system.
    h.text("9,8,7,6").s32(116, flag(24), flag(25), 117);

    // The 38 is the size of the story record behind it: 4 + 3 for the name, 4 for the id, 20 for
    // the five numbers of the event list and 4 + 3 for its text.
    h.s32(kTag).text("project").s32(1, 38).text("one").s32(118);  // stories
    h.one_wait("119");

    h.s32(1);  // floating buttons
    h.one_wait("120");
    // Position and name of the floating button come behind its events. Then follow the count of
    // one element, its type 2 and its own position.
    h.s32(121, 122)
        .text("float")
        .s32(1, 2, 123, 124)
        .text("element")
        .s32(flag(0), 125, 126, 127)
        .text("4,3,2,1");

    Hand whole;
    // The magic is written raw, without a length. The last number is above the largest int, so it
    // shows whether the checksum is kept unsigned.
    whole.raw("MAGIC!").s32(104, 800, 600, 1024, 512).text("guid").text("A title").s32(3, 0xFFFF'FFF0U);
    return whole.block(h.bytes()).bytes();
}

void Sample::visit(auto& system, const auto& is) const {
    // Gives consecutive numbers to the fields in the order listed, which has to be that of
    // by_hand: from 17, x gets 17 and y 18.
    const auto count_from = [&](int value, std::initializer_list<int*> fields) {
        for (int* field : fields) is(*field, value++);
    };
    const auto flags_from = [&](int number, std::initializer_list<bool*> fields) {
        for (bool* field : fields) is(*field, flag(number++));
    };
    // A packer's list gets its one entry here.
    const auto only = [](auto& list) -> auto& {
        // Later calls find the entry that the first one made, so this can be called anew for every
        // field.
        return list.empty() ? list.emplace_back() : list.front();
    };

    is(system.fontname, "font");
    is(system.font_talk_color, Color{1, 2, 3, 4});
    is(system.font_ui_color, Color{5, 6, 7, 8});
    is(system.icon_name, "icon");
    is(system.author_words, "words");
    is(system.se_click.filename, "click");
    is(system.se_move.filename, "move");
    is(system.se_cancel.filename, "cancel");
    is(system.se_error.filename, "error");
    is(system.init_savedata, flag(20));
    is(system.menu_index, 117);
    count_from(
        9, {&system.font_style, &system.start_story_id, &system.author_words_timing, &system.se_click.volume,
            &system.se_move.volume, &system.se_cancel.volume, &system.se_error.volume});
    flags_from(0, {&system.skip_title, &system.auto_update, &system.show_ad, &system.auto_run,
                   &system.show_system_menu});

    auto& title = system.ui_title;
    is(title.logo_image, "logo");
    is(title.title_image, "title");
    is(title.bgm.filename, "theme");
    is(title.bgm.volume, 16);
    flags_from(5, {&title.show_logo, &title.draw_title});
    count_from(17, {&only(title.ui_buttons).x, &only(title.ui_buttons).y});

    is(system.ui_gamemenu.back_image, "menu");
    count_from(19, {&only(system.ui_gamemenu.ui_buttons).x, &only(system.ui_gamemenu.ui_buttons).y});

    auto& cg = system.ui_cg;
    is(cg.back_image, "cg");
    is(cg.no_pic, "no cg");
    is(cg.show_message, flag(7));
    is(only(cg.cg_list).name, "cg name");
    is(only(cg.cg_list).cg_path, "cg path");
    is(only(cg.cg_list).desc, "cg desc");
    count_from(21, {&cg.column, &cg.span_row, &cg.span_col, &cg.msg_x, &cg.msg_y, &cg.zoom, &cg.cg_x,
                    &cg.cg_y, &cg.vp.x, &cg.vp.y, &cg.vp.width, &cg.vp.height, &cg.btn_back.x, &cg.btn_back.y,
                    &cg.btn_close.x, &cg.btn_close.y});

    auto& bgm = system.ui_bgm;
    is(bgm.back_image, "bgm");
    is(bgm.no_name, "no name");
    is(bgm.no_pic, "no cover");
    is(only(bgm.bgm_list).name, "bgm name");
    is(only(bgm.bgm_list).bgm_path, "bgm path");
    is(only(bgm.bgm_list).pic_path, "cover");
    is(only(bgm.bgm_list).desc, "bgm desc");
    flags_from(8, {&bgm.show_pic, &bgm.show_msg});
    count_from(37, {&bgm.column, &bgm.span_row, &bgm.span_col, &bgm.p_x, &bgm.p_y, &bgm.m_x, &bgm.m_y,
                    &bgm.n_x, &bgm.n_y, &bgm.vp.x, &bgm.vp.y, &bgm.vp.width, &bgm.vp.height,
                    &bgm.btn_select.x, &bgm.btn_select.y, &bgm.btn_close.x, &bgm.btn_close.y});

    auto& save = system.ui_savedata;
    is(save.back_image, "save");
    flags_from(10, {&save.show_story_name, &save.show_date, &save.show_screenshot});
    // Starts at 55 because 54, the number of slots, is checked apart.
    count_from(55, {&save.column, &save.span_row, &save.span_col, &save.name_x, &save.name_y, &save.date_x,
                    &save.date_y, &save.screenshot_x, &save.screenshot_y, &save.zoom, &save.vp.x, &save.vp.y,
                    &save.vp.width, &save.vp.height, &save.btn_back.x, &save.btn_back.y, &save.btn_close.x,
                    &save.btn_close.y});

    is(system.ui_msg.face_style, 73);
    is(system.ui_msg.choice_button_index, 0);
    auto& box = system.ui_msg.win_message;
    is(box.back_image, "box");
    is(box.face_border_image, "border");
    // The last four are interleaved in the file: text_x is 78, back_x2 79, text_y 80 and back_y2
    // 81.
    count_from(74, {&box.back_x, &box.back_y, &box.face_border_x, &box.face_border_y, &box.text_x,
                    &box.back_x2, &box.text_y, &box.back_y2});
    count_from(82, {&only(box.ui_buttons).x, &only(box.ui_buttons).y});
    auto& name = system.ui_msg.win_name;
    is(name.back_image, "name box");
    is(name.is_center, flag(13));
    count_from(84, {&name.back_x, &name.back_y, &name.text_x, &name.text_y});

    auto& log = system.ui_replay;
    is(log.back_image, "log");
    count_from(88, {&log.btn_close.x, &log.btn_close.y, &log.vp.x, &log.vp.y, &log.vp.width, &log.vp.height});

    auto& option = system.ui_option;
    is(option.back_image, "settings");
    is(option.bar_none, "bar none");
    is(option.bar_move, "bar move");
    flags_from(14, {&option.show_full, &option.show_auto, &option.show_bgm, &option.show_se,
                    &option.show_voice, &option.show_totitle});
    count_from(94,
               {&option.tb_bgm_x, &option.tb_bgm_y, &option.tb_se_x, &option.tb_se_y, &option.tb_voice_x,
                &option.tb_voice_y, &option.btn_close.x, &option.btn_fullscreen.x, &option.btn_windowmode.x,
                &option.btn_auto_on.x, &option.btn_auto_off.x, &option.btn_totitle.x});

    auto& button = only(system.ui_buttons);
    is(button.uiname, "global");
    is(button.image01, "idle");
    is(button.image02, "hover");
    count_from(106, {&button.x, &button.y});

    auto& screen = only(system.ui_custom_datas);
    is(screen.preload_events, 108);
    is(screen.loaded_events, 109);
    is(screen.show_effect, 116);
    flags_from(24, {&screen.enable_mouseexit, &screen.enable_escexit});
    auto& control = only(screen.controls);
    is(control.click_events, 110);
    // The type is taken from the field, so the same line suits the record of the reader and that
    // of the packer.
    is(control.ctype, decltype(control.ctype){4});
    is(control.image01, "first");
    is(control.image02, "second");
    is(control.color, Color{9, 8, 7, 6});
    flags_from(21, {&control.use_string_path, &control.use_var_position, &control.use_index});
    count_from(111, {&control.string_index, &control.x, &control.y, &control.index, &control.max_index});

    auto& floating = only(system.float_button_data);
    is(floating.event_list, 120);
    is(floating.name, "float");
    auto& element = only(floating.element_list);
    is(element.ctype, decltype(element.ctype){2});
    is(element.image, "element");
    is(element.isStrImage, flag(0));
    is(element.fontColor, Color{4, 3, 2, 1});
    count_from(121, {&floating.x, &floating.y, &element.x, &element.y, &element.indexOfImageStr,
                     &element.strIndex, &element.varIndex});
}

// An event list is given as the length of its one wait.
struct Expect {
    void operator()(const auto& field, const auto& value) const { EXPECT_EQ(field, value); }
    void operator()(const FileName& field, const auto& name) const { EXPECT_EQ(field.name, name); }
    // This overload is no template, so it is preferred for event lists when both match equally
    // well.
    void operator()(const EventList& list, const int& ticks) const {
        // Has to be an ASSERT: it leaves the function, and front is not called on an empty list.
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.front().flow().wait_frames, ticks);
    }
};

struct Assign {
    void operator()(auto& field, const auto& value) const { field = value; }
    // Preferred to the template above for a Script, which gets one wait of that length instead of
    // the number.
    void operator()(Script& list, const int& ticks) const { list = wait(ticks); }
};

// Gathers the buttons that take their pictures by index. The pointers lead into s, which has to
// outlive them, and the three lists must not be empty because of front.
auto layout_buttons(auto& s) {
    auto& option = s.ui_option;
    return std::vector{&s.ui_title.ui_buttons.front(),
                       &s.ui_gamemenu.ui_buttons.front(),
                       &s.ui_cg.btn_back,
                       &s.ui_cg.btn_close,
                       &s.ui_bgm.btn_select,
                       &s.ui_bgm.btn_close,
                       &s.ui_savedata.btn_back,
                       &s.ui_savedata.btn_close,
                       &s.ui_msg.win_message.ui_buttons.front(),
                       &s.ui_replay.btn_close,
                       &option.btn_close,
                       &option.btn_fullscreen,
                       &option.btn_windowmode,
                       &option.btn_auto_on,
                       &option.btn_auto_off,
                       &option.btn_totitle};
}

GameBuilder packed(const Sample& sample) {
    return GameBuilder{}
        .header([](packer::Header& header) {
            header = {"MAGIC!", 104, 800, 600, 1024, 512, "guid", "A title", 3, 0xFFFF'FFF0U};
        })
        .system([&](packer::System& s) {
            // Comes first, since it creates the list entries that layout_buttons takes the front
            // of.
            sample.visit(s, Assign{});
            // The font size, the slots and the button indexes are not in visit, so they are set
            // here to the numbers in by_hand.
            s.fontsize = 22;
            s.ui_savedata.max_slot = 54;
            for (packer::Button* button : layout_buttons(s)) button->index = 0;
        })
        .project_name("project")
        .story(118, wait(119), "one");
}

TEST(FileLayout, TheReaderAgreesWithBytesLaidOutByHand) {
    for (int flag = 0; flag < kFlags; ++flag) {
        // A fresh file for every flag, so that two flags read in the wrong order show up.
        const Sample sample{flag};
        ReadGame game(sample.by_hand());
        sample.visit(game.system, Expect{});
    }

    const Bytes file = Sample{}.by_hand();
    ReadGame game(file);
    const Header& h = game.header;
    EXPECT_THAT((std::vector{h.magic_number, h.project_guid, h.project_title, game.project_name}),
                ElementsAre("MAGIC!", "guid", "A title", "project"));
    EXPECT_THAT((std::vector{h.version, h.design_width, h.design_height, h.max_texture_width,
                             h.max_texture_height, h.release_version}),
                ElementsAre(104, 800, 600, 1024, 512, 3));
    EXPECT_EQ(h.crc32, 0xFFFF'FFF0U);
    EXPECT_EQ(h.total_bytes, std::ssize(file));
    // The file says 22 and 54, but the reader holds to the constants of Ex.
    EXPECT_EQ(game.system.fontsize, Ex::fontsize);
    EXPECT_EQ(game.system.ui_savedata.max_slot, Ex::max_slot);
    EXPECT_EQ(game.system.text_choice_button()->uiname, "global");
}

TEST(FileLayout, ThePackerAgreesWithBytesLaidOutByHand) {
    for (int flag = 0; flag < kFlags; ++flag) {
        EXPECT_EQ(packed({flag}).story_file(), Sample{flag}.by_hand()) << flag;
    }
}

TEST(FileLayout, EveryVersionReadsBackToTheSameRecords) {
    for (int version = 100; version <= 104; ++version) {
        SCOPED_TRACE(version);
        const Sample sample{1};
        ReadGame game(packed(sample).version(version));
        AvgSystem& system = game.system;

        // What a version lacks keeps its default, and is taken from the newest for the comparison.
        ReadGame newest(packed(sample));
        // The exchange checks the default and puts the newest value in its place in one step, so
        // that visit can compare all fields afterwards.
        if (version < 101) {
            EXPECT_EQ(std::exchange(system.font_style, newest.system.font_style), 0);
        }
        if (version < 103) {
            // Custom screens and menu_index arrive together, with version 103.
            EXPECT_EQ(std::exchange(system.menu_index, newest.system.menu_index), Constant::MENUID_GAMEMENU);
            EXPECT_TRUE(
                std::exchange(system.ui_custom_datas, std::move(newest.system.ui_custom_datas)).empty());
        }
        if (version < 104) {
            EXPECT_TRUE(
                std::exchange(system.float_button_data, std::move(newest.system.float_button_data)).empty());
        }
        sample.visit(system, Expect{});

        for (const UIButton* button : layout_buttons(system)) {
            // Before 102 a button comes without an index, yet it has to give the same picture
            // names.
            EXPECT_EQ(button->index.has_value(), version >= 102);
            EXPECT_EQ(button->image01_name(), "idle");
            EXPECT_EQ(button->image02_name(), "hover");
        }
        EXPECT_EQ(game.getStoryFromId(118)->name, "one");
        Expect{}(game.getStoryFromId(118)->events, 119);
    }
}

TEST(FileLayout, AFileCutOrDamagedAnywhereIsReadOrRefusedInOrder) {
    // Asking for the story matters: its events are decoded only then, and damage inside them would
    // otherwise go unnoticed.
    const auto read = [](Bytes file) {
        return error_of([&] { ReadGame(std::move(file)).getStoryFromId(118); });
    };
    for (int version = 100; version <= 104; ++version) {
        const Bytes whole = packed({}).version(version).story_file();
        // Tries every length from 0 up to one byte less than the whole.
        for (auto cut = whole.begin(); cut != whole.end(); ++cut) {
            const std::string error = read({whole.begin(), cut});
            // Only the last text of the newest version, a colour, may be cut short.
            if (version < 104 || whole.end() - cut > 7) {
                // The colour 4,3,2,1 is 7 bytes long and ends a version 104 file, so cuts within
                // it are read too, but may pass without an error.
                EXPECT_THAT(error, testing::StartsWith("malformed game data at byte "));
            }
        }
    }

    const Bytes whole = Sample{}.by_hand();
    for (std::size_t offset = 0; offset < whole.size(); ++offset) {
        // As the highest byte of a number, 0x7F makes it huge and 0xFF makes it negative, which
        // tries lengths and counts from both sides.
        for (const int byte : {0x7F, 0xFF}) {
            Bytes damaged = whole;
            damaged[offset] = static_cast<std::uint8_t>(byte);
            // A damaged byte may still give a readable file, so no error is demanded. Any error
            // has to stay on one line.
            EXPECT_THAT(read(damaged), testing::Not(testing::HasSubstr("\n")));
        }
    }
}

}  // namespace
}  // namespace avg
