#include "interpreter/save/operation_frame.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/config/ex.h"
#include "core/resources/zo_cache.h"
#include "core/support/utils.h"
#include "gamedata/data_game.h"
#include "interpreter/game_story.h"
#include "interpreter/save/item_lists.h"
#include "interpreter/state/game_system.h"
#include "interpreter/state/game_temp.h"
#include "interpreter/state/global_variables.h"
#include "platform/platform.h"
#include "presentation/screen/spriteset_screen.h"

namespace avg {
namespace {

// An ordinary frame has a few kilobytes. A story can fill any number of slots with megabytes.
constexpr std::size_t kMaxKeptFrameBytes = 128 << 10;

std::string frame_file_prefix() {
    return fmt::format("{}Savedata", Ex::shortAlias);
}

std::string frame_file(int index) {
    return frame_file_prefix() + std::to_string(index);
}

std::string thumbnail_file(int index) {
    return fmt::format("{}Screenshot{}", Ex::shortAlias, index);
}

// Should the preferences be lost, the slots' files are still there to say which are used.
std::vector<int> recorded_slots() {
    Platform& platform = Platform::Instance();
    if (const auto list = platform.preferences().get_string(Ex::KEY_ZOSAVEINDEX)) return read_id_list(*list);

    std::vector<int> slots;
    const std::string prefix = frame_file_prefix();
    for (const std::string& name : platform.storage().file_names()) {
        const auto index =
            name.starts_with(prefix) ? Utils::ParseInt(name.substr(prefix.size())) : std::nullopt;
        if (index && name == frame_file(*index)) slots.push_back(*index);
    }
    std::ranges::sort(slots);
    return slots;
}

std::optional<OPerationFrame::Slot> parse_slot(std::string_view text) {
    const auto frame = Json::parse(text);
    if (!frame) return std::nullopt;
    auto game = SavedGame::read(*frame);
    return OPerationFrame::Slot{SaveHeader::read(*frame),
                                game ? std::make_shared<const SavedGame>(std::move(*game)) : nullptr,
                                text.size() > kMaxKeptFrameBytes};
}

std::shared_ptr<const SavedGame> read_game(int index) {
    const auto text = Platform::Instance().storage().read(frame_file(index));
    const auto slot = text ? parse_slot(as_text(*text)) : std::nullopt;
    return slot ? slot->game : nullptr;
}

// Only a story reaches the slots beyond those of the save screen, and their thumbnails are never seen.
bool is_on_save_screen(int index) {
    return index < DataGame::Instance().system.ui_savedata.max_slot;
}

void log_damaged(int index) {
    ZDebug::Log("The save in slot {} is damaged and cannot be loaded.", index);
}

void register_thumbnail(int index, const PicturePtr& picture) {
    if (picture && is_on_save_screen(index)) {
        ZoCache::direct_add_bitmap(OPerationFrame::thumbnail_path(index), std::make_shared<Bitmap>(picture));
    }
}

}  // namespace

void OPerationFrame::LoadAllFrame() {
    SaveIndex = recorded_slots();
    for (const int index : SaveIndex) load_slot(index);
    GlobalVariables::Instance().user_load();
}

void OPerationFrame::Reset() {
    SaveData.clear();
    SaveIndex.clear();
}

void OPerationFrame::keep(int index, Slot slot) {
    if (slot.is_large) slot.game = nullptr;
    SaveData.SetItem(index, std::move(slot));
}

void OPerationFrame::load_slot(int index) {
    const PrivateStorage& storage = Platform::Instance().storage();
    const auto text = storage.read(frame_file(index));
    if (!text) return;
    auto parsed = parse_slot(as_text(*text));
    if (!parsed) {
        log_damaged(index);
        return;
    }
    keep(index, std::move(*parsed));
    if (!is_on_save_screen(index)) return;
    if (const auto png = storage.read(thumbnail_file(index))) register_thumbnail(index, decode_shared(*png));
}

std::shared_ptr<const SavedGame> OPerationFrame::loadable_game(int index) {
    const Slot* const used = slot(index);
    if (!used) return nullptr;
    auto game = used->is_large ? read_game(index) : used->game;
    if (!game) {
        log_damaged(index);
        return nullptr;
    }
    for (const StoryState& level : game->logic) {
        if (!DataGame::Instance().getStoryFromId(level.story_id)) {
            ZDebug::Log("The save in slot {} cannot be loaded: the game has no story {}.", index,
                        level.story_id);
            return nullptr;
        }
    }
    return game;
}

bool OPerationFrame::DeParseFrameInfo(int index, const PicturePtr& thumbnail, int cui_index,
                                      std::vector<std::string> replay) {
    const GameSystem& system = GameSystem::Instance();
    const GameStory& interpreter = *GameTemp::Instance().story_interpreter;
    const SavedGame game{
        .header = {interpreter.curr_story_name(),
                   std::chrono::round<std::chrono::seconds>(Platform::Instance().clock().local_time())},
        .variables = system.variable.user_dump(),
        .strings = system.strings.user_dump(),
        .logic = interpreter.user_dump(),
        .canvas = SpritesetScreen::Instance().user_dump(),
        .cui_index = cui_index,
        .bgm = system.curr_bgm_filename,
        .replay = std::move(replay),
    };
    const std::string frame = game.to_frame().to_line() + '\n';

    // Read back first: the slot then holds just what a restart would find, and never a damaged frame.
    auto written = parse_slot(frame);
    if (index < 0 || !written || !written->game || !SaveFrame(index, frame, thumbnail)) return false;
    keep(index, std::move(*written));
    register_thumbnail(index, thumbnail);
    return true;
}

bool OPerationFrame::SaveFrame(int index, const std::string& frame, const PicturePtr& thumbnail) {
    // The preferences go first: the slot is listed while it still shows as empty, and what the story has
    // unlocked is stored before a frame that resumes below it. The frame is replaced last, so wherever the
    // save is cut short, the slot holds its earlier game or the new one.
    Preferences& preferences = Platform::Instance().preferences();
    std::vector<int> slots = SaveIndex;
    const bool is_new = std::ranges::count(slots, index) == 0;
    if (is_new) {
        slots.push_back(index);
        preferences.set_string(Ex::KEY_ZOSAVEINDEX, write_id_list(slots));
    }
    if (!preferences.flush() && is_new) return false;
    SaveIndex = std::move(slots);

    const Bytes png = thumbnail ? thumbnail->encode_png() : Bytes{};
    std::vector<PrivateStorage::File> files;
    if (thumbnail) files.push_back({thumbnail_file(index), png});
    files.push_back({frame_file(index), as_bytes(frame)});
    return Platform::Instance().storage().replace(files);
}

}  // namespace avg
