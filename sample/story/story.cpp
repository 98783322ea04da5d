/*
 * Tells the story in seven numbered scripts and hands them to the game with the tea table and two
 * floating buttons. Snowfall leads to the tea and the tea to the lamp, where the last choice jumps
 * to one of two endings; both meet in the farewell, which returns to the title. The keepsake is a
 * shared piece that the lamp chapter calls from either answer. Variables carry what the reader did
 * from chapter to chapter: the light adds up, the gift is kept as a button number, and two globals
 * record the endings seen.
 */
#include "sample/story/story.h"

#include "gamedata/constant.h"
#include "sample/layout.h"
#include "sample/story/directions.h"
#include "sample/story/tea_table.h"
#include "sample/story/variables.h"

namespace avg::sample {
namespace {

using namespace script;

// jump() and call() name a chapter by these numbers, and add_story() has to register each script
// under the same one.
enum Chapter { kSnowfall = 1, kHotTea, kTheLamp, kHomewardStar, kThirdTeacup, kKeepsake, kFarewell };
// The number by which menu() opens the tea table, the one custom screen that add_story() adds.
constexpr int kTeaTable = 0;

// clang-format off
Script snowfall() {
    // Weather and wind start before scene(), so the curtain opens on falling snow. The light is
    // set to 1 before the floating buttons appear, so the badge starts from that value. Tucking
    // Pip in then brings it to 3, asking her for help to 2, and both answers go on with the line
    // below the choice.
    return {
        weather(Sky::Snow),
        play_bgs("BGS/sea_wind.wav", 60),
        scene(kShore),
        music(kSnowWaltz),
        narrate("冬至，一年里最长的一夜。",
                "Midwinter: the longest night of the year."),
        narrate("你来岛上学看灯塔，今天才第三天。",
                "It is only your third day as the lighthouse keeper's apprentice."),
        narrate(R"(而偏偏就在今晚，\w[20]\c[255,212,119]灯灭了。)",
                "And tonight, of all nights, the lamp has gone out."),
        chestnut_enters(kWorried),
        chestnut(kWorried, "灯芯湿透了，怎么点也点不着。",
                           "The wick is soaked through. It just won't catch."),
        play_se("SE/radio.wav"),
        gran("阿果，是奶奶。",
             "Chestnut, dear, it's Gran."),
        gran("邮船快到礁石滩了。",
             "The mail boat is near the reef."),
        gran("怎么看不见咱家的灯？",
             "Why can't I see our light?"),
        chestnut(kWorried, R"(马、\|马上就亮！奶奶你开慢一点！)",
                           "A-any minute now! Go slowly, Gran!"),
        chestnut(kWorried, "怎么办？我这盏小提灯，连海滩都照不亮。",
                           "Oh dear. My lantern can't even light the beach."),
        narrate("就在这时，有什么东西从云里掉了下来。",
                "Just then, something tumbles out of the clouds."),
        pip_falls_from_the_sky(),
        pip(kWorried, "哎哟。",
                      "Ow."),
        chestnut(kCalm, R"(一颗……\w[20]星星？)",
                        "Is that... a star?"),
        pip(kWorried, "我叫米粒。我打了个喷嚏，就掉下来了。",
                      "I'm Pip. I sneezed, and I fell off the sky."),
        set(kLight, 1),
        show_float_buttons(true),
        pip(kWorried, "下面好冷。我只剩最后一点光了。",
                      "It's so cold here. I'm down to my last spark."),
        ask({
            {"把她捂进怀里  Tuck her inside your coat", {
                pip_brightens(2),
                pip(kCalm, "你的口袋里有饼干渣。我喜欢这儿。",
                           "There are biscuit crumbs in here. I like it."),
            }},
            {"请她帮忙点灯  Ask her to light the lamp", {
                pip(kWorried, R"(我试试。嗯——！\w[30]……不行。)",
                              "I'll try. Nnngh! ...No good."),
                pip_brightens(1),
                chestnut(kCalm, "没关系。冻着的时候，谁都亮不起来。",
                                "Never mind. Nobody can shine when they're cold."),
            }},
        }),
        chestnut(kGlad, "走，进屋。奶奶说过：天大的事，先烧水。",
                        "Come inside. Gran says: in any crisis, kettle first."),
        fade_bgm(1),
        jump(kHotTea),
    };
}

Script hot_tea() {
    // The box and the floating buttons are put away before the tea table opens. That screen has to
    // leave the warmth set, as the next steps add it to the light and compare it with the perfect
    // value. A gift is stored under the same SharedButton number that picks its image: the mitten
    // is 1, the bell 2, the book 3. Each option sets it, so keepsake() finds one of the three. The
    // music fades at the end, and the lamp chapter begins with wind alone.
    return {
        weather(Sky::Clear),
        play_bgs("BGS/hearth.wav"),
        scene(kKitchen),
        music(kKettleSong),
        narrate("炉火噼啪作响，水壶小声地哼着歌。",
                "The stove crackles. The kettle hums to itself."),
        chestnut_enters(kCalm),
        pip_enters(kWorried),
        chestnut(kCalm, "你来泡茶吧。三勺料，随你怎么配。",
                        "You make the tea. Three spoonfuls, as you like."),
        clear_boxes(),
        show_float_buttons(false),
        menu(kTeaTable),
        show_float_buttons(true),
        pip_brightens(var(kWarmth)),
        if_(var(kWarmth) == kPerfectWarmth, {
            pip(kGlad, "像把一整个夏天喝了下去！",
                       "It's like drinking a whole summer!"),
        }, {
            pip(kCalm, "淡淡的，不过一直暖到了每个角。",
                       "A bit plain, but it warms me to all five tips."),
        }),
        pip(kCalm, "其实，我是天上最小的一颗星。",
                   "I'm the smallest star in the sky, you know."),
        pip(kWorried, "星图上没有我。从来没有谁靠我认过路。",
                      "I'm not on any chart. No one ever steered by me."),
        chestnut(kCalm, "巧了，我是这片海上最小的守塔人。",
                        "Well, I'm the smallest keeper on this coast."),
        chestnut(kGlad, R"(灯不用很大，\|只要\c[255,212,119]亮在有人找它的地方。)",
                        "A light needn't be big, if someone's looking for it."),
        narrate("你想送她点什么，给她壮壮胆。",
                "You look around for a present to make her brave."),
        ask_to_pick({
            {kMitten, kGifts[0].x, kGifts[0].y, {
                set(kGift, kMitten),
                pip(kGlad, "一个带大拇指的睡袋！",
                           "A sleeping bag with a thumb!"),
            }},
            {kBell, kGifts[1].x, kGifts[1].y, {
                set(kGift, kBell),
                pip(kGlad, "叮！原来一闪一闪是这个声音。",
                           "Ding! So that's what twinkling sounds like."),
            }},
            {kBook, kGifts[2].x, kGifts[2].y, {
                set(kGift, kBook),
                pip(kGlad, "这本书的主角，跟我一样小！",
                           "The hero of this book is as small as me!"),
            }},
        }),
        pip_brightens(1),
        narrate("她咯咯地笑，连墙角都亮了一点。",
                "She giggles, and even the corners of the room grow brighter."),
        fade_bgm(2),
        play_se("SE/radio.wav"),
        gran("我听见浪打礁石了。",
             "I can hear waves on the rocks."),
        chestnut(kWorried, "奶奶……",
                           "Gran..."),
        pip(kCalm, R"(带我上去吧。\w[20]我的光，借给你们。)",
                   "Take me up there. You can borrow my light."),
        jump(kTheLamp),
    };
}

// Each answer to the last question ends in a jump, so a step added after that choice would not be
// reached.
Script the_lamp() {
    // Catching Pip or shutting the window adds 1 to the light; running out of time adds nothing
    // but still brings her back. Slamming the window ends the wind early, and the step after the
    // choice ends it for the other two ways. The roosters need a light of 10: the best path gives
    // 1 + 2 + warmth + 1 + 1, so a warmth of 5 is enough, while the lowest, 1 + 1 + warmth + 1,
    // needs 7. The floating buttons are hidden before the last choice and stay hidden through the
    // endings.
    return {
        play_bgs("BGS/sea_wind.wav"),
        scene(kLampRoom),
        narrate("九十九级台阶之上，大透镜又冷又暗。",
                "Ninety-nine steps up, the great lens stands cold and dark."),
        chestnut_enters(kCalm),
        pip_enters(kCalm),
        chestnut(kWorried, "当心，那扇窗的插销不太牢——",
                           "Careful, the latch on that window is a bit—"),
        play_se("SE/gust.wav"),
        weather(Sky::Wind),
        pip_is_blown_away(),
        narrate("狂风撞开窗户，把米粒卷了起来！快！",
                "The gale bursts in and whirls Pip away. Quick!"),
        ask_quickly({
            {"跳起来接住她  Jump and catch her", {
                pip_comes_back(16),
                pip_brightens(1),
                narrate("接住了！她暖乎乎的，像刚出炉的小面包。",
                        "Got her! She is as warm as a bun from the oven."),
            }},
            {"扑过去关窗  Slam the window shut", {
                weather(Sky::Clear),
                play_se("SE/thud.wav"),
                pip_comes_back(40),
                pip_brightens(1),
                narrate("砰！她像一片雪花，慢慢飘了下来。",
                        "Bang! She drifts back down like a snowflake."),
            }},
        }, {
            pip_flies_to(190, 320, 70, 24),
            chestnut(kGlad, "接住啦！大尾巴就是干这个用的。",
                            "Got you! That's what a big tail is for."),
            pip_comes_back(24),
        }),
        weather(Sky::Clear),
        pip(kWorried, R"(海那么大，我只有这\v[1]点光。够吗？)",
                      R"(Such a big sea. Are my \v[1] sparks enough?)"),
        chestnut(kCalm, "够。剩下的交给透镜，还有我们。",
                        "Plenty. The lens will do the rest. And so will we."),
        pip(kCalm, "好。我准备好了。",
                   "All right. I'm ready."),
        pip_flies_to(540, 216, 70, 50),
        narrate(R"(三，\w[30]二，\w[30]一——)",
                "Three, two, one..."),
        play_se("SE/chime.wav"),
        fade_bgs(3),
        music(kWayHome),
        dazzle_into(kBeam),
        narrate("一道金色的光穿过风雪，一直铺到海的那头。",
                "A golden beam cuts through the snow, far out over the sea."),
        if_(var(kLight) >= 10, {
            narrate("亮得连对岸的公鸡都提前打了鸣。",
                    "It is so bright that roosters crow on the far shore."),
        }),
        clear_boxes(),
        play_se("SE/radio.wav"),
        gran("看见了，看见了！",
             "There it is! I see it!").at(400, 384),
        gran("这灯光，怎么有股茶香？",
             "But why does it smell of tea?").at(400, 384),
        narrate("邮船绕过礁石，稳稳地驶进了港湾。",
                "The mail boat rounds the reef and slips safely into harbour."),
        scene(kLampRoom),
        chestnut_enters(kGlad),
        pip_enters(kGlad),
        pip(kGlad, "有人跟着我的光回家了！跟着我！",
                   "Someone steered home by me! By ME!"),
        chestnut(kCalm, "云要散了。天亮以前，你还来得及回去。",
                        "It's clearing. You could be home before sunrise."),
        pip(kCalm, "我想念天上，可我也喜欢这儿。你说呢？",
                   "I miss the sky, but I like it here. What do you say?"),
        show_float_buttons(false),
        ask({
            {"回去吧，我们会抬头找你  Go. We'll look up.", {
                pip(kGlad, "说好了！每天晚上都要找！",
                           "Promise? Every single night!"),
                call(kKeepsake),
                play_se("SE/chime.wav"),
                pip_flies_to(760, -60, 30, 60),
                jump(kHomewardStar),
            }},
            {"留下吧，茶还热着  Stay. The tea is still warm.", {
                pip(kGlad, "我就等着你这句话呢！",
                           "I was hoping you'd say that!"),
                call(kKeepsake),
                jump(kThirdTeacup),
            }},
        }),
    };
}

// Reached by call(), not jump(), so the answer that asked for it goes on to its own ending
// afterwards.
Script keepsake() {
    // The gift holds a single number, so just one of the three tests passes and Pip speaks one
    // line.
    return {
        if_(var(kGift) == kMitten,
            pip(kCalm, "手套我就不还啦。它已经是我的被子了。",
                       "I'm keeping the mitten, though. It's my quilt now.")),
        if_(var(kGift) == kBell,
            pip(kCalm, "以后听见铃铛响，就是我在说晚安。",
                       "When the bell rings, that's my good night to you.")),
        if_(var(kGift) == kBook,
            pip(kCalm, "我要在那本书的最后，添上今晚这一页。",
                       "I'm going to add tonight to the end of my book.")),
    };
}

// Starts no music of its own: the tune begun at the beam plays on.
Script homeward_star() {
    // The global is set before the jump, so farewell() already counts this ending. It has to
    // outlast the playthrough, because one run reaches only one of the two endings.
    return {
        scene(kHomeStar),
        narrate("从那以后，小岛的上空多了一颗小小的星。",
                "Ever since, one small star has hung above the island."),
        narrate("她不是最亮的，却总是第一个出来。",
                "She is not the brightest, but she is always the first one out."),
        narrate("奶奶把她画进了海图。水手们都叫她归航星。",
                "Gran inked her onto the chart. Sailors all steer by her now."),
        narrate("每年冬至，阿果都在山坡上等一个喷嚏。",
                "And every midwinter, Chestnut sits out and hopes for a sneeze."),
        set(global(kSawHomeStar), 1),
        narrate(R"(\c[255,212,119]结局一：归航星)",
                "Ending 1: The Homeward Star"),
        jump(kFarewell),
    };
}

Script third_teacup() {
    // Sets a global of its own; with a shared one, farewell() could not tell one ending from two.
    return {
        music(kKettleSong),
        scene(kDawn),
        narrate("最长的一夜，就这样过去了。",
                "And so the longest night comes to an end."),
        narrate("灯塔的值班表上，多了一个歪歪扭扭的名字。",
                "There is a new name on the lighthouse rota, in wobbly letters."),
        narrate("她夜里照船，白天就睡在第三只茶杯里。",
                "She shines all night, and sleeps all day in the third teacup."),
        narrate("借来的光，你们每天用一壶热茶来还。",
                "You pay back the borrowed light, one pot of tea at a time."),
        set(global(kSawDawn), 1),
        narrate(R"(\c[255,212,119]结局二：第三只茶杯)",
                "Ending 2: A Third Teacup"),
        jump(kFarewell),
    };
}

Script farewell() {
    // After a first ending only one of the globals is 1, so the reader is pointed to the other.
    // The thanks for both come once a later run has set the second. The wait holds the last line
    // before the fade to the title.
    return {
        if_(all_of({global(kSawHomeStar) == 1, global(kSawDawn) == 1}), {
            narrate("两个结局你都找到了。谢谢你陪米粒过冬至。",
                    "You have found both endings. Thank you for keeping Pip warm."),
        }, {
            narrate("谢谢阅读。换一个回答，还有另一个结局。",
                    "Thank you for reading. Another answer leads to another ending."),
        }),
        wait(90),
        return_to_title(kFade),
    };
}
// clang-format on

packer::FloatButton light_badge() {
    using packer::ElementKind;
    // The badge reads the variable itself, so pip_brightens() has no display to update.
    return {.x = kLightBadge.x,
            .y = kLightBadge.y,
            .element_list = {
                {.image = "light_badge.png"},
                // Beside the picture.
                {.ctype = ElementKind::Variable, .x = 56, .y = 8, .varIndex = kLight, .fontColor = kGold}}};
}

packer::FloatButton log_button() {
    // menu() opens the player's own log here by its constant, just as it opens the tea table by
    // number.
    return {.x = kLogButton.x,
            .y = kLogButton.y,
            .element_list = {{.image = "log_button.png"}},
            .event_list = menu(Constant::MENUID_PLAYBACK)};
}

}  // namespace

void add_story(GameBuilder& game) {
    // The save screen is set to show the story's name. The keepsake carries the lamp chapter's
    // title, so the name stays the same while that piece runs in the middle of it.
    game.story(kSnowfall, snowfall(), "一  雪夜  Snowfall")
        .story(kHotTea, hot_tea(), "二  热茶  Hot Tea")
        .story(kTheLamp, the_lamp(), "三  灯塔  The Lamp")
        .story(kHomewardStar, homeward_star(), "归航星  The Homeward Star")
        .story(kThirdTeacup, third_teacup(), "第三只茶杯  A Third Teacup")
        .story(kKeepsake, keepsake(), "三  灯塔  The Lamp")
        .story(kFarewell, farewell(), "尾声  The End")
        .custom_screen(tea_table())
        .float_button(light_badge())
        .float_button(log_button());
}

}  // namespace avg::sample
