/*
 * Serialises a whole story file into bytes: a header, then the body as one block. The body writer
 * does its work in its constructor, where put() sends each field to the write() overload for its
 * type, and records recurse through the same pair until only numbers and texts remain. The order
 * of the fields in those calls is therefore the format itself. The header's version decides which
 * fields are included and how buttons are written. Buttons met in the layouts are collected in a
 * shared list, which has to be written after them.
 */
#include "packer/story_file.h"

#include <string>
#include <utility>
#include <vector>

#include "packer/byte_writer.h"

namespace avg::packer {
namespace {

// The number, never used, with which most records begin.
constexpr int kTag = 0;

// A file reference, as opposed to a plain text.
struct File {
    const std::string& name;
};

// A button of the global list, which is never written in the short form.
struct FullButton {
    const Button& button;
};

// Writes everything after the header. Each `write` lists a record's fields in the order of the file.
class BodyWriter {
public:
    // The button list is copied, so the caller's file stays unchanged while the layouts add to it.
    explicit BodyWriter(const StoryFile& file)
        : _version(file.header.version), _buttons(file.system.ui_buttons) {
        put(file.system, kTag, file.project_name, file.stories);
        if (_version > 103) put(file.system.float_button_data);
    }

    const Bytes& bytes() const { return _out.bytes(); }

private:
    // The comma fold runs left to right, so fields land in the order in which they are passed. A
    // bool reaches the int overload by promotion.
    void put(const auto&... fields) { (write(fields), ...); }

    void write(int number) { _out.s32(number); }
    void write(const std::string& text) { _out.text(text); }
    void write(Color color) { put(script::Arg(color)); }
    void write(File file) { put(kTag, 0, file.name); }
    template <typename Record>
    void write(const std::vector<Record>& list) {
        _out.s32(list.size());
        for (const Record& record : list) put(record);
    }

    void write(const script::RawEvent& r) { put(kTag, static_cast<int>(r.code), r.indent, r.args); }
    void write(const script::Script& r) { put(r.events()); }
    void write(const Story& r) {
        // A story is a block of its own, so it is written into an empty buffer first and then
        // appended to the bytes set aside here.
        ByteWriter before = std::exchange(_out, {});
        put(r.name, r.id, r.events);
        _out = std::move(before.block(_out.bytes()));
    }

    void write(FullButton full) {
        const Button& r = full.button;
        put(kTag, r.uiname, File{r.image01}, File{r.image02}, r.x, r.y);
    }
    void write(const Button& r) {
        // Newer versions refer to the global list by number and keep only the position here; up to
        // version 101 the whole button is written in place.
        if (_version > 101) return put(kTag, global_index(r), r.x, r.y);

        Button full = r;
        if (r.index) {
            const auto index = static_cast<std::size_t>(*r.index);
            // An index outside the list gives a blank button; a negative one becomes huge in the
            // cast and ends up here too. The position comes from the layout, not from the list.
            full = index < _buttons.size() ? _buttons[index] : Button{};
            full.x = r.x;
            full.y = r.y;
        }
        put(FullButton{full});
    }
    // Gives a button's number in the global list, adding the button if it has none. One without an
    // index or images is -1. With three buttons in the list, a new one becomes number 3; equal
    // buttons are not merged, so each gets its own entry.
    int global_index(const Button& button) {
        if (button.index) return *button.index;
        if (button.image01.empty() && button.image02.empty()) return -1;
        _buttons.push_back(button);
        return static_cast<int>(_buttons.size()) - 1;
    }

    void write(const Sound& r) { put(kTag, File{r.filename}, r.volume); }
    void write(const Area& r) { put(kTag, r.x, r.y, r.width, r.height); }
    void write(const Title& r) {
        put(kTag, r.show_logo, File{r.logo_image}, File{r.title_image}, r.draw_title, r.bgm, r.ui_buttons);
    }
    void write(const GameMenu& r) { put(kTag, File{r.back_image}, r.ui_buttons); }
    void write(const PictureEntry& r) { put(kTag, r.name, File{r.cg_path}, r.desc); }
    void write(const PictureGallery& r) {
        put(kTag, File{r.back_image}, r.column, r.span_row, r.span_col, r.show_message, r.msg_x, r.msg_y,
            r.zoom, r.cg_x, r.cg_y, File{r.no_pic}, r.cg_list, r.vp, r.btn_back, r.btn_close);
    }
    void write(const MusicEntry& r) { put(kTag, r.name, File{r.bgm_path}, File{r.pic_path}, r.desc); }
    void write(const MusicGallery& r) {
        put(kTag, File{r.back_image}, r.column, r.span_row, r.span_col, r.show_pic, r.show_msg, r.p_x, r.p_y,
            r.m_x, r.m_y, r.n_x, r.n_y, r.no_name, File{r.no_pic}, r.bgm_list, r.vp, r.btn_select,
            r.btn_close);
    }
    void write(const SaveScreen& r) {
        put(kTag, r.show_story_name, r.show_date, File{r.back_image}, r.max_slot, r.column, r.span_row,
            r.span_col, r.show_screenshot, r.name_x, r.name_y, r.date_x, r.date_y, r.screenshot_x,
            r.screenshot_y, r.zoom, r.vp, r.btn_back, r.btn_close);
    }
    void write(const MessageBox& r) {
        put(kTag, r.back_x, r.back_y, File{r.back_image}, File{r.face_border_image}, r.face_border_x,
            r.face_border_y, r.text_x, r.back_x2, r.text_y, r.back_y2, r.ui_buttons);
    }
    void write(const NameBox& r) {
        put(kTag, r.back_x, r.back_y, File{r.back_image}, r.is_center, r.text_x, r.text_y);
    }
    void write(const MessageWindow& r) {
        put(kTag, r.face_style, r.choice_button_index, r.win_message, r.win_name);
    }
    void write(const TextLog& r) { put(kTag, File{r.back_image}, r.btn_close, r.vp); }
    void write(const Settings& r) {
        put(kTag, File{r.back_image}, File{r.bar_none}, File{r.bar_move}, r.tb_bgm_x, r.tb_bgm_y, r.tb_se_x,
            r.tb_se_y, r.tb_voice_x, r.tb_voice_y, r.show_full, r.show_auto, r.show_bgm, r.show_se,
            r.show_voice, r.show_totitle, r.btn_close, r.btn_fullscreen, r.btn_windowmode, r.btn_auto_on,
            r.btn_auto_off, r.btn_totitle);
    }

    void write(const Control& r) {
        // The images here are plain texts, without the two numbers that a File puts before its
        // name.
        put(kTag, r.click_events, static_cast<int>(r.ctype), r.use_string_path, r.image01, r.image02,
            r.string_index, r.use_var_position, r.x, r.y, r.use_index, r.index, r.max_index, r.color);
    }
    void write(const CustomScreen& r) {
        put(kTag, r.preload_events, r.loaded_events, r.controls, r.show_effect, r.enable_mouseexit,
            r.enable_escexit);
    }
    void write(const FloatElement& r) {
        // Unlike most records, this one and FloatButton start without kTag.
        put(static_cast<int>(r.ctype), r.x, r.y, r.image, r.isStrImage, r.indexOfImageStr, r.strIndex,
            r.varIndex, r.fontColor);
    }
    void write(const FloatButton& r) { put(r.event_list, r.x, r.y, r.name, r.element_list); }

    void write(const System& r) {
        put(kTag, r.fontname, r.fontsize, r.font_talk_color, r.font_ui_color);
        if (_version > 100) put(r.font_style);
        put(r.skip_title, r.start_story_id, r.auto_update, File{r.icon_name}, r.show_ad, r.author_words,
            r.author_words_timing, r.auto_run, r.show_system_menu, r.se_click, r.se_move, r.se_cancel,
            r.se_error);
        // The layouts come before the list because writing them can add buttons, and a count taken
        // earlier would be too low. Records written after the list must not bring in new buttons,
        // or their numbers would point past its end.
        put(r.ui_title, r.ui_gamemenu, r.ui_cg, r.ui_bgm, r.ui_savedata, r.ui_msg, r.ui_replay, r.ui_option);
        _out.s32(_buttons.size());
        for (const Button& button : _buttons) put(FullButton{button});
        put(r.init_savedata);
        if (_version > 102) put(r.ui_custom_datas, r.menu_index);
    }

    int _version;
    std::vector<Button> _buttons;  // the global list, which grows as the layouts are written
    ByteWriter _out;
};

}  // namespace

Bytes encode(const StoryFile& file) {
    const Header& header = file.header;
    std::string magic = header.magic_number;
    // The magic takes exactly six bytes: a shorter one is padded with zero bytes, a longer one is
    // cut.
    magic.resize(6);
    return ByteWriter{}
        .raw(magic)
        .s32(header.version, header.design_width, header.design_height)
        .s32(header.max_texture_width, header.max_texture_height)
        .text(header.project_guid)
        .text(header.project_title)
        .s32(header.release_version, header.crc32)
        .block(BodyWriter(file).bytes())
        .bytes();
}

}  // namespace avg::packer
