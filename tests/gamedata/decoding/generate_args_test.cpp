/*
 * Checks how the raw arguments of an event become typed fields, command by command. A test writes
 * an event with raw, ReadScript turns it into a story that has been read, and helpers such as
 * message or flow return the decoded group. Arguments are found by position, and many hold several
 * parts, split by a bar, a comma or an ampersand. Some bad values fall back to zero or are left
 * out while others fail the whole story, and the tests fix which is which. The last ones cover
 * commands carried in comments and the flags that follow from the code.
 */
#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "gamedata/reading.h"
#include "support/machine/log_capture.h"

namespace avg {
namespace {

using namespace script;
using enum Inst;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// `head`, with `tail` from the argument `index` on.
Args with_tail(Args head, std::size_t index, const Args& tail) {
    // Places between the end of head and index are filled with blank arguments, and a longer head
    // is cut. So with_tail({}, 16, x) puts x at argument 16, behind 16 blanks.
    head.resize(index);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

template <auto group>
auto decoded(Inst code, const Args& args) {
    // The group is returned by value, since the ReadScript that owns the event is gone at the end
    // of this statement.
    return (ReadScript(raw(code, args))[0].*group)();
}
constexpr auto message = decoded<&Event::message>;
constexpr auto options = decoded<&Event::choice>;
constexpr auto condition = decoded<&Event::condition>;
constexpr auto variable = decoded<&Event::variable>;
constexpr auto picture = decoded<&Event::picture>;
constexpr auto effect = decoded<&Event::effect>;
constexpr auto sound = decoded<&Event::sound>;
constexpr auto flow = decoded<&Event::flow>;

// Numbers, flags and enumerators as one list.
std::vector<int> numbers(auto... values) {
    // Fractions are cut off, so a zoom of 0.5 has to be doubled before it can be compared.
    return {static_cast<int>(values)...};
}

TEST(Decoding, Messages) {
    // These are arguments 0 to 7. A colour of three parts gets an alpha of 255.
    auto m = message(SHOW_TEXT, {"Anna", "255,0,0", "Hello", "face", 1, 2, 3, 1});
    EXPECT_THAT((std::vector{m.name_text, m.message, m.face_name}), ElementsAre("Anna", "Hello", "face"));
    EXPECT_EQ(m.name_color, (Color{255, 0, 0, 255}));
    EXPECT_THAT(numbers(m.face_pos, m.message_pos, m.speed, m.show_msg_back), ElementsAre(1, 2, 3, 1));

    // The first part of argument 16 is empty here, and then the position behind it is not taken
    // up, although its 1 would switch it on.
    m = message(SHOW_TEXT, with_tail({}, 16, {"|1,5,6"}));
    EXPECT_THAT((std::vector{m.name_text, m.message, m.face_name}), testing::Each(std::nullopt));
    EXPECT_FALSE(m.show_EX_pos);

    // Behind the first part, each part opens with a switch: 1,5,6 gives the position 5, 6 and 1,7
    // a shock on layer 7.
    m = message(SHOW_TEXT, with_tail({}, 16, {"0|1,5,6|1,7", "1|a|b|c"}));
    EXPECT_THAT(numbers(m.show_EX_msg_back, m.show_EX_pos, m.ex_X, m.ex_Y, m.show_shock, m.shock_layer,
                        m.cast_scroll_m),
                ElementsAre(0, 1, 5, 6, 1, 7, 1));
    EXPECT_EQ(m.scroll_speed + m.start_r_pos + m.end_r_pos, "abc");

    LogCapture log;
    // A part that is switched off needs no further numbers, and one beyond the fourth is ignored.
    // msg_index is one more than the file says, so 2 becomes 3.
    m = message(SHOW_TEXT, with_tail({}, 16, {"1,Box.png|0|0|1,2,1|junk"}));
    EXPECT_EQ(m.EX_msg_back, "Box.png");
    EXPECT_THAT(numbers(m.show_EX_pos, m.show_shock, m.show_double, m.msg_index, m.is_click_hide),
                ElementsAre(0, 0, 1, 3, 1));
    EXPECT_THAT(log.lines(), ElementsAre("+++++++++++高级文本框++++++++++",
                                         "额外框Keygraphics/ui/box.png Value Graphics/UI/Box.png"));
    // Adding one to the largest int has to stop there instead of overflowing.
    EXPECT_EQ(message(SHOW_TEXT, with_tail({}, 16, {"0|0|0|1,2147483647,0"})).msg_index, INT_MAX);
}

TEST(Decoding, Choices) {
    // The second entry has two of its three parts, so it is left out without an error.
    EXPECT_THAT(options(IMAGE_CHOICE, {"0,100,200", "1,300"}).choicelist,
                ElementsAre(FieldsAre(0, 100, 200)));

    // The count is the second part of argument 0. From argument 9 on each option takes two
    // arguments, its text and its condition.
    auto c = options(TEXT_CHOICE_EX, {"x|4", 1, 2, 3, 5, "UI/Back", "Bar", 7, 8, "A", "EX|6,1,0,9", "B"});
    EXPECT_THAT(numbers(c.as_advanced, c.choice_count, c.in_center, c.choice_x, c.choice_y, c.limit_time,
                        c.time_bar_x, c.time_bar_y),
                ElementsAre(1, 4, 1, 2, 3, 5, 7, 8));
    EXPECT_EQ(c.time_bar01 + " " + c.time_bar02, "uiback bar");
    // Four options are announced and two are given. The list ends with the first one that is
    // missing, so it has 3 entries.
    EXPECT_THAT(c.choice_items, ElementsAre("A", "B", std::nullopt));
    ASSERT_EQ(c.choice_conds.Count(), 3);
    EXPECT_EQ(c.choice_conds.front().value().vid, 6);
    EXPECT_FALSE(*c.choice_conds.Item(1) || *c.choice_conds.Item(2));

    LogCapture log;
    // Here an option takes three arguments, from 15 on: text, condition and parameters.
    c = options(TEXT_CHOICE_EX2, with_tail({4}, 9,
                                           {1, "bg", 2, 3, "fade", 1, "A", "", "", "B", "", "1,2,3,1,4,5",
                                            "C", "", "6,7,8,0"}));
    EXPECT_THAT(c.choice_items, ElementsAre("A", "B", "C", std::nullopt));
    EXPECT_EQ(c.choice_conds.Count(), 3);
    // Blank parameters add no entry, so this list does not run in step with choice_items: its
    // first entry belongs to B. When the fourth part is 0, the last two may be missing and read as
    // 0.
    EXPECT_THAT(c.choice_para, ElementsAre(FieldsAre(1, 2, 3, 1, 4, 5), FieldsAre(6, 7, 8, 0, 0, 0)));
    EXPECT_THAT(c.bg, FieldsAre(1, "bg", 2, 3, "fade"));
    EXPECT_EQ(c.is_diy, 1);
    EXPECT_THAT(log.lines().front(),
                testing::AllOf(testing::StartsWith(" Ex Text Choice 分歧数量：4\n 是否居中"),
                               testing::EndsWith("1\n 选项1：A")));
}

TEST(Decoding, HugeCountsAskForLittle) {
    // Entries are made as far as there are arguments and not as far as the count says, so a huge
    // count must not reserve memory. A negative one gives no entries.
    EXPECT_LT(options(TEXT_CHOICE_EX, {"x|2147483647"}).choice_items.Count(), 100);
    EXPECT_LT(options(TEXT_CHOICE_EX2, {INT_MAX}).choice_items.Count(), 100);
    EXPECT_THAT(options(TEXT_CHOICE_EX2, {INT_MIN, 0, 0, 0, 1}).choice_items, IsEmpty());
    EXPECT_LT(condition(IF_EX, {0, 0, 0, INT_MAX}).diff_pars.size(), 100U);
}

// Source, its number, comparison, kind of value and the value.
std::vector<int> comparison(const Condition& c) {
    // The weights show which field took the value: 7 as a plain number gives 7, as other_vid 70
    // and as global_vid 700. The source sets one of vid and task_id at most, so their sum is its
    // number.
    return numbers(c.src_type, c.vid + c.task_id, c.op, c.vtype,
                   c.vvalue + 10 * c.other_vid + 100 * c.global_vid);
}

TEST(Decoding, Conditions) {
    // A value may have spaces and a plus sign, and a word counts as 0. Argument 6 can replace a
    // plain source: TA|9 turns variable 12 into task 9, and an unknown word leaves the number at
    // 0. With PA|12 in front, argument 6 changes nothing.
    const std::pair<Args, std::vector<int>> cases[] = {
        {{12, 3, 0, " +7 ", 0, 0}, {0, 12, 3, 0, 7}},
        {{12, 3, 0, "seven"}, {0, 12, 3, 0, 0}},
        {{"EX|4", 1, 1, 7}, {1, 4, 1, 1, 70}},
        {{"PT", 5, 2, 7}, {3, 0, 5, 2, 700}},
        {{"PA|12", 0, 3, "unread", 0, 0, "TA|9"}, {0, 12, 0, 3, 0}},
        {{12, 0, 0, 0, 0, 0, "TA|9"}, {4, 9, 0, 0, 0}},
        {{12, 0, 0, 0, 0, 0, "AS"}, {5, 0, 0, 0, 0}},
        {{12, 0, 0, 0, 0, 0, "other"}, {0, 0, 0, 0, 0}},
    };
    for (const auto& [args, expected] : cases) {
        EXPECT_EQ(comparison(condition(IF, args)), expected) << joined(args, ' ');
    }

    auto c = condition(IF, {"MO", 1, 6, 1, 1});
    EXPECT_THAT(numbers(c.op_type, c.is_rect, c.pic_id, c.tri_type, c.have_else), ElementsAre(1, 0, 6, 1, 1));

    // Argument 3 announces six conditions, which start at argument 4. Within one of them an
    // ampersand splits what an IF has as separate arguments.
    c = condition(IF_EX,
                  {0, 1, "unread", 6, "EX|4&2&0&10", "MO&0&1,2,3,4&1", "TA|9&0&4&n|5,v|6", "AS&0&0&0", ""});
    EXPECT_EQ(c.relation, Relation::Or);
    EXPECT_TRUE(c.have_else);
    ASSERT_EQ(c.diff_pars.size(), 6U);
    EXPECT_THAT(comparison(*c.diff_pars[0]), ElementsAre(1, 4, 2, 0, 10));
    EXPECT_THAT(c.diff_pars[1]->rect, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(comparison(*c.diff_pars[2]), ElementsAre(4, 0, 0, 4, 0));
    EXPECT_THAT(c.diff_pars[2]->maxmin, ElementsAre(FieldsAre("n", 5), FieldsAre("v", 6)));
    EXPECT_EQ(c.diff_pars[3]->src_type, ConditionSource::AsyncResult);
    // A blank condition and one beyond the last argument both leave an empty place, so positions
    // still match those in the file.
    EXPECT_FALSE(c.diff_pars[4] || c.diff_pars[5]);
    EXPECT_EQ(condition(IF_EX, {}).relation, Relation::And);
}

// Its parts are read as the arguments of an IF, so those that it lacks are absent.
TEST(Decoding, AnOptionsConditionMayEndEarly) {
    const auto c = options(TEXT_CHOICE_EX, with_tail({"x|3"}, 9, {"A", "7", "B", "EX|4,1", "C", "MO,1"}));
    ASSERT_EQ(c.choice_conds.Count(), 3);
    // The 7 is the whole condition, so comparison, kind and value read as 0. In EX|4,1 the 1 is
    // the comparison.
    EXPECT_THAT(comparison(c.choice_conds.Item(0)->value()), ElementsAre(0, 7, 0, 0, 0));
    EXPECT_THAT(comparison(c.choice_conds.Item(1)->value()), ElementsAre(1, 4, 1, 0, 0));
    const Condition& touch = c.choice_conds.Item(2)->value();
    EXPECT_THAT(numbers(touch.op_type, touch.is_rect, touch.pic_id, touch.tri_type), ElementsAre(1, 0, 0, 0));
}

TEST(Decoding, Variables) {
    // The bounds of a range may come in either order: 9|3 is read as 3 to 9.
    auto v = variable(VARIABLE_OP, {1, 2, 2, "9|3", "unread", 1});
    EXPECT_THAT(numbers(v.vid, v.op, v.vtype, v.rand_min, v.rand_max, v.vid_is_index),
                ElementsAre(1, 2, 2, 3, 9, 1));
    // The kind in argument 2 decides which field receives the 7 of argument 3.
    for (const int kind : {0, 5}) EXPECT_EQ(variable(VARIABLEEX_OP, {0, 0, kind, 7}).vvalue.number, 7);
    EXPECT_EQ(variable(VARIABLE_OP, {0, 0, 1, 7}).other_vid, 7);
    EXPECT_EQ(variable(VARIABLE_OP, {0, 0, 3, 7}).global_vid, 7);
    EXPECT_EQ(variable(VARIABLE_OP, {0, 0, 4, 7}).other_vid_index, 7);

    // Kind 2 is a range and gets sorted, whereas kind 9 is a task and its value and keeps its
    // order. So 5|4 is 4 to 5 here, and task 5 with value 4 in the next case. The second operand,
    // from argument 6 on, follows the same rules.
    v = variable(VARIABLE_EX, {"EX|8", 1, 2, "5|4", 0, 1, 3, 9, "6|7"});
    EXPECT_THAT(numbers(v.vid_is_ex, v.vid, v.vid_is_index, v.rand_min1, v.rand_max1, v.op2, v.task_id2,
                        v.task_value2),
                ElementsAre(1, 8, 1, 4, 5, 3, 6, 7));
    v = variable(VARIABLE_EX, {8, 1, 9, "5|4", 0, 0, 3, 2, "7|6"});
    EXPECT_THAT(numbers(v.vid_is_ex, v.vid, v.task_id, v.task_value, v.rand_min2, v.rand_max2),
                ElementsAre(0, 8, 5, 4, 6, 7));
    // Kinds 7 and 8 hold lists. A value that is no number counts as 0, and a blank argument still
    // gives one entry with an empty name.
    v = variable(VARIABLE_EX, {8, 1, 7, "n|3,v|x", 0, 0, 3, 8, ""});
    EXPECT_THAT(v.vvalue.list, ElementsAre(FieldsAre("n", 3), FieldsAre("v", 0)));
    EXPECT_THAT(v.vvalue2.list, ElementsAre(FieldsAre("", 0)));

    EXPECT_EQ(variable(INPUT_VARIABLE, {7}).recv_vid, 7);
    EXPECT_EQ(variable(STRING_OP, {7}).sid, 7);
    v = variable(INTERNAL_STRING_INDEX_OP, {7, "text"});
    EXPECT_EQ(std::pair(v.sidx, v.str), std::pair(7, std::string("text")));
}

TEST(Decoding, Pictures) {
    // Zoom is given in percent, so 50 and 150 become 0.5 and 1.5.
    const Args args{1, "chara/anna", 1, 3, 4, 50, 150, 7, 1, 9};
    for (const Inst code : {SHOW_PICTURE, SHOW_ACTIVE_PICTURE, MOVE_PICTURE}) {
        const auto p = picture(code, args);
        EXPECT_THAT(numbers(p.pid, p.pos_is_var, p.vid_or_x, p.vid_or_y, p.zoom_x * 2, p.zoom_y * 2,
                            p.opacity, p.mirror),
                    ElementsAre(1, 1, 3, 4, 1, 3, 7, 1));
        // MOVE_PICTURE does not take up the file name, and of the three it is the one that reads
        // argument 9.
        EXPECT_EQ(p.filename, code == MOVE_PICTURE ? "" : "Graphics/chara/anna");
        EXPECT_EQ(p.move_frames, code == MOVE_PICTURE ? 9 : 0);
    }
    // There are ten arguments, so number 10 is blank and the tail starts at 11. Its 1 selects
    // string 7 as the source of the name, and the file name stays empty.
    const auto p = picture(SHOW_ACTIVE_PICTURE, with_tail(args, 11, {1, 7, "", "0,1|2,x", "Anna|3"}));
    EXPECT_THAT(numbers(p.use_string, p.string_id, p.filename.size()), ElementsAre(1, 7, 0));
    EXPECT_THAT(p.actionList, ElementsAre(FieldsAre("0", "1"), FieldsAre("2", "x")));
    EXPECT_EQ(p.bindname, "Anna");
    EXPECT_EQ(picture(HIDE_PICTURE, {7}).pid, 7);
}

TEST(Decoding, EffectsAndSound) {
    EXPECT_EQ(effect(WEATHER, {3}).weather_type, 3);
    auto e = effect(SHAKE, {5, 6, 1, 7});
    EXPECT_THAT(numbers(e.power, e.speed, e.loop, e.duration), ElementsAre(5, 6, 1, 7));
    e = effect(SCREEN_FLASH, {"1,2,3", 7});
    EXPECT_THAT(numbers(e.color == Color{1, 2, 3, 255}, e.duration), ElementsAre(1, 7));
    // The fourth value of the tone comes from argument 1, so the 10 within the colour gives way to
    // 40.
    e = effect(ADJUST_TONE, {"255,128,0,10", 40, 7});
    EXPECT_THAT(numbers(e.tone == Tone{255, 128, 0, 40}, e.duration), ElementsAre(1, 7));
    e = effect(TRANS_START, {0, 7, "wipe", 8});
    EXPECT_THAT(numbers(e.duration, e.filename == "wipe", e.vague), ElementsAre(7, 1, 8));
    // With 1 in argument 0 the others are not read, or the word in the place of the duration would
    // be an error.
    EXPECT_EQ(effect(TRANS_START, {1, "unread", "wipe"}).filename, "");

    for (const Inst code : {PLAY_BGM, PLAY_SE, PLAY_VOICE, PLAY_BGS}) {
        EXPECT_THAT(sound(code, {"SE/a", 80}), FieldsAre("Audio/SE/a", 80, 0));
        // An empty name gets no Audio/ in front, so it still reads as no file.
        EXPECT_THAT(sound(code, {"", 80}), FieldsAre("", 80, 0));
    }
    for (const Inst code : {FADEOUT_BGM, FADEOUT_BGS}) EXPECT_EQ(sound(code, {2}).seconds, 2);
}

TEST(Decoding, Flow) {
    using F = FlowFields;
    // JUMP reads its flag as a number, so 00 is off and 2 is on. CALL compares text: absent and 0
    // are off, but 00 is on. A wait hides the message box at 30 and not yet at 29. AUTO_PLAY takes
    // -1 for on, whereas LIFE_LINE is off with 2. EVENT_SL folds its three fields into one number,
    // 123.
    const std::tuple<Inst, Args, std::function<int(const F&)>, int> cases[] = {
        {JUMP, {7}, &F::story_id, 7},
        {JUMP, {7, "00"}, &F::fadeout_screen, false},
        {JUMP, {7, 2}, &F::fadeout_screen, true},
        {CALL, {7}, &F::story_id, 7},
        {CALL, {7}, &F::fadeout_screen, false},
        {CALL, {7, 0}, &F::fadeout_screen, false},
        {CALL, {7, "00"}, &F::fadeout_screen, true},
        {RETURN_TITLE, {1}, &F::fadeout_bgm, true},
        {LOOP_BREAK, {2}, &F::break_level, 2},
        {WAIT, {29}, &F::hide_msgbox, false},
        {WAIT, {30}, &F::hide_msgbox, true},
        {AUTO_PLAY, {-1}, &F::switch_value, true},
        {FAST_PLAY, {1}, &F::switch_value, true},
        {LIFE_LINE, {1}, &F::life_line_switch, true},
        {LIFE_LINE, {2}, &F::life_line_switch, false},
        {EVENT_SL, {1, 2, 3}, [](const F& f) { return 100 * f.sl + 10 * f.index + f.isdelete; }, 123},
        {ADD_BGM, {7}, &F::bgm_id, 7},
        {ADD_CG, {7}, &F::cg_id, 7},
    };
    for (const auto& [code, args, field, expected] : cases) {
        EXPECT_EQ(field(flow(code, args)), expected) << static_cast<int>(code) << ": " << joined(args, ' ');
    }
}

TEST(Decoding, ArgumentsThatDoNotFitFailTheStory) {
    // A blank argument and one beyond the end are both missing, and a number outside the range of
    // int counts as no number. The reason tells a bad part from a bad argument.
    const std::tuple<Inst, Args, std::string> cases[] = {
        {WAIT, {"2147483648"}, "argument 0 is not a number"},
        {JUMP, {7, "yes"}, "argument 1 is not a number"},
        {SHOW_TEXT, {"", "300,0,0"}, "argument 1 is not a colour"},
        {SHOW_TEXT, with_tail({}, 16, {"0|1,5"}), "a part of argument 16 is missing"},
        {SHOW_TEXT, with_tail({}, 17, {"1|2"}), "a part of argument 17 is missing"},
        {IMAGE_CHOICE, {""}, "argument 0 is missing"},
        {IMAGE_CHOICE, {"1,,3"}, "a part of argument 0 is not a number"},
        {TEXT_CHOICE_EX, {2}, "a part of argument 0 is missing"},
        {TEXT_CHOICE_EX, with_tail({"x|1"}, 9, {"A", "EX,0"}), "a part of argument 10 is missing"},
        {TEXT_CHOICE_EX2, with_tail({1}, 17, {"1,2,3,1"}), "a part of argument 17 is missing"},
        {IF, {"EX"}, "a part of argument 0 is missing"},
        {IF_EX, {0, 0, 0, 1, "PA|3&0&0&0"}, "a part of argument 4 is not a number"},
        {VARIABLE_OP, {0, 0, 2, 5}, "a part of argument 3 is missing"},
        {VARIABLE_EX, {}, "argument 0 is missing"},
        {SHOW_ACTIVE_PICTURE, with_tail({}, 14, {"0"}), "a part of argument 14 is missing"},
    };
    for (const auto& [code, args, reason] : cases) {
        // The braces below make a temporary. In parentheses the same words would declare a new
        // variable called story.
        const Script story = raw(code, args);
        EXPECT_EQ(error_of([&] { ReadScript{story}; }), "malformed game data in story 1, event 0: " + reason);
    }
}

TEST(Decoding, ACommentBecomesTheCommandThatItCarries) {
    // Behind @i~ come the code, the count of arguments and the arguments themselves, split by
    // bars: code 210 is WAIT, with the one argument 30.
    const ReadScript read(comment("@i~210|1|30"));
    EXPECT_EQ(read[0].code, WAIT);
    EXPECT_EQ(read[0].argv.Item(0), "30");
    EXPECT_TRUE(read[0].flow().hide_msgbox && read[0].is_frame_event);

    LogCapture log;
    // What does not fit stays a comment, for instance when the count differs from the arguments
    // given, or when a code or an argument is no number. The story does not fail, and nothing is
    // logged.
    for (const char* text : {"", "hello", "@i~", "@i~210|2|30", "@i~210|-1", "@i~x|1|30", "@i~107|0",
                             "@i~210|1|x", "@i~210|1|"}) {
        EXPECT_EQ(ReadScript(comment(text))[0].code, COMMENT) << text;
    }
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST(Decoding, ClassFlagsFollowTheCode) {
    Script every_code;
    for (int code = 0; code < 3100; ++code) {
        // These two need something in argument 0, and TEXT_CHOICE_EX wants two parts there.
        // Without it they would fail the one story that holds all the codes.
        const bool splits_first = Inst{code} == TEXT_CHOICE_EX || Inst{code} == VARIABLE_EX;
        every_code += raw(code, splits_first ? Args{"0|0"} : Args{});
    }
    const ReadScript read(every_code);
    const auto codes_with = [&](bool Event::*flag) {
        std::vector<int> codes;
        for (const Event& event : read.events()) {
            if (event.*flag) codes.push_back(static_cast<int>(event.code));
        }
        return codes;
    };
    EXPECT_THAT(codes_with(&Event::is_frame_event),
                ElementsAre(100, 101, 105, 204, 210, 305, 406, 1010, 1011));
    EXPECT_THAT(codes_with(&Event::is_resource_event),
                ElementsAre(100, 204, 208, 305, 400, 406, 501, 502, 503, 504, 1011));
    EXPECT_THAT(codes_with(&Event::is_branch_event), ElementsAre(101, 200, 202, 204, 217, 1010, 1011));
    EXPECT_EQ(codes_with(&Event::is_indent_event), codes_with(&Event::is_branch_event));
    EXPECT_FALSE(ReadScript(transition())[0].is_resource_event);
}

}  // namespace
}  // namespace avg
