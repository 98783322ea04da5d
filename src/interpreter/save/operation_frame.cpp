#include "interpreter/save/operation_frame.h"

#include <algorithm>
#include <limits>
#include <set>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "core/config/ex.h"
#include "core/resources/zo_cache.h"
#include "core/support/numbers.h"
#include "core/support/utils.h"
#include "gamedata/data_game.h"
#include "interpreter/game_story.h"
#include "interpreter/save/frame_writer.h"
#include "interpreter/save/item_lists.h"
#include "interpreter/state/game_strings.h"
#include "interpreter/state/game_system.h"
#include "interpreter/state/game_temp.h"
#include "interpreter/state/global_variables.h"
#include "platform/platform.h"
#include "platform/process/debug_log.h"
#include "platform/support/unicode.h"
#include "presentation/design_area.h"
#include "presentation/screen/spriteset_screen.h"

namespace avg {
namespace {

constexpr std::size_t kMaxFrameBytes = SavedGame::kMaxFrameBytes;

PrivateStorage& storage() {
    return Platform::Instance().storage();
}

std::string frame_file_prefix() {
    return fmt::format("{}Savedata", Ex::shortAlias);
}

std::string frame_file(int index) {
    return frame_file_prefix() + std::to_string(index);
}

std::string thumbnail_file(int index) {
    return fmt::format("{}Screenshot{}", Ex::shortAlias, index);
}

FileContent read_frame(int index) {
    return storage().read(frame_file(index), kMaxFrameBytes);
}

std::shared_ptr<const SavedGame> read_game(int index) {
    const FileContent text = read_frame(index);
    auto game = text ? SavedGame::read(as_text(text.bytes)) : std::nullopt;
    return game ? std::make_shared<const SavedGame>(std::move(*game)) : nullptr;
}

// Only a story reaches the slots beyond those of the save screen, and their thumbnails are never seen.
bool is_on_save_screen(int index) {
    return index < DataGame::Instance().system.ui_savedata.max_slot;
}

void log_damaged(int index) {
    ZDebug::Log("The save in slot {} is damaged and cannot be loaded.", index);
}

// A PNG takes a little over four bytes a pixel where it cannot pack them; twice that leaves room for what
// else it may hold.
std::size_t largest_thumbnail_file(PixelSize size) {
    return 8 * Picture::pixel_count(size) + (std::size_t{64} << 10);
}

PrivateStorage::Replacement write_files(int index, const std::string& frame, const PicturePtr& thumbnail) {
    const Bytes png = thumbnail ? thumbnail->encode_png() : Bytes{};
    std::vector<PrivateStorage::File> files;
    if (thumbnail) {
        // Those above what a slot shows are not read either.
        const PixelSize largest = largest_thumbnail();
        files.push_back({thumbnail_file(index), png,
                         Picture::is_valid_size(largest) ? largest_thumbnail_file(largest)
                                                         : std::numeric_limits<std::uintmax_t>::max()});
    }
    files.push_back({frame_file(index), as_bytes(frame), kMaxFrameBytes});
    return storage().replace(files);
}

void register_thumbnail(int index, const PicturePtr& picture) {
    if (picture && is_on_save_screen(index)) {
        ZoCache::direct_add_bitmap(OPerationFrame::thumbnail_path(index), std::make_shared<Bitmap>(picture));
    }
}

}  // namespace

// The platform writes the preferences once more when it ends, after the game.
OPerationFrame::~OPerationFrame() {
    if (!_is_listing_for_preferences || !Platform::HasInstance()) return;
    store_slot_list(agreed_slots());
    Platform::Instance().preferences().before_write({});
}

void OPerationFrame::LoadAllFrame() {
    // Whoever writes the preferences, the list they store names the slots that have a frame at that moment,
    // also those of another player on the same folder.
    Platform::Instance().preferences().before_write([this] { store_slot_list(agreed_slots()); });
    _is_listing_for_preferences = true;
    agree_with_folder();
    GlobalVariables::Instance().user_load();
}

void OPerationFrame::agree_with_folder() {
    const std::vector<int> slots = agreed_slots();
    const std::set<int> kept(slots.begin(), slots.end());
    const auto forget_others = [&](auto& table) {
        std::vector<int> gone;
        for (const auto& [index, value] : table) {
            if (!kept.contains(index)) gone.push_back(index);
        }
        for (const int index : gone) table.erase(index);
    };
    forget_others(SaveData);
    forget_others(_read_files);
    // Another player may have saved over a slot that this one holds, or made one readable.
    std::vector<int> unreadable;
    std::vector<int> damaged;
    for (const int index : slots) {
        const ReadFiles files{storage().stamp(frame_file(index)), storage().stamp(thumbnail_file(index))};
        const ReadFiles* const read = _read_files.Item(index);
        if (read && *read == files) continue;
        const SlotFault fault = read_slot(index, files);
        if (fault == SlotFault::Unreadable) unreadable.push_back(index);
        if (fault == SlotFault::Damaged) damaged.push_back(index);
    }
    // In one line each, however many the folder holds.
    if (unreadable.size() == 1) ZDebug::Log("The save in slot {} cannot be read.", unreadable.front());
    if (unreadable.size() > 1) ZDebug::Log("The saves in {} slots cannot be read.", unreadable.size());
    if (damaged.size() == 1) log_damaged(damaged.front());
    if (damaged.size() > 1)
        ZDebug::Log("The saves in {} slots are damaged and cannot be loaded.", damaged.size());
    store_slot_list(slots);
}

std::optional<std::set<int>> OPerationFrame::slots_with_frames() const {
    const auto names = storage().file_names();
    if (!names) return std::nullopt;
    std::set<int> slots;
    const std::string prefix = frame_file_prefix();
    for (const std::string& name : *names) {
        const auto index =
            name.starts_with(prefix) ? Utils::ParseInt(name.substr(prefix.size())) : std::nullopt;
        if (index && *index >= 0 && name == frame_file(*index)) slots.insert(*index);
    }
    if (_slot_being_saved) slots.insert(*_slot_being_saved);
    return slots;
}

// The slots that have a frame: those of the list in its order, then the others by number. The list may have
// been lost, or another player on the same folder may have written its own. While the folder cannot be
// listed, the list is all there is to go by.
std::vector<int> OPerationFrame::agreed_slots() const {
    std::optional<std::set<int>> unlisted = slots_with_frames();
    if (!unlisted) return stored_slot_list();
    std::vector<int> slots;
    // Only the slots that have a frame are taken, however long the list.
    read_ids(stored_slot_text(), [&](int index) {
        if (unlisted->erase(index) > 0) slots.push_back(index);
    });
    slots.insert(slots.end(), unlisted->begin(), unlisted->end());
    return slots;
}

std::string_view OPerationFrame::stored_slot_text() const {
    return Platform::Instance().preferences().find_string(Ex::KEY_ZOSAVEINDEX).value_or("");
}

std::vector<int> OPerationFrame::stored_slot_list() const {
    return read_id_list(stored_slot_text());
}

// The preferences write it when they are next saved. Slots beyond the list's bound are left out of it: they
// are found by their frames, after those listed.
void OPerationFrame::store_slot_list(const std::vector<int>& slots) {
    Preferences& preferences = Platform::Instance().preferences();
    const std::size_t listed = ids_within(slots, kMaxIdListBytes);
    if (listed < slots.size() && !std::exchange(_is_list_full, true)) {
        ZDebug::Log(
            "The preferences have no room to list {} of the slots, which follow the others by their number.",
            slots.size() - listed);
    }
    const std::string text = write_id_list(std::span(slots).first(listed));
    if (stored_slot_text() != text) {
        preferences.set_string(Ex::KEY_ZOSAVEINDEX, text);
    }
}

// `files` were stamped before the read, so that a change while it reads is found the next time.
OPerationFrame::SlotFault OPerationFrame::read_slot(int index, const ReadFiles& files) {
    SaveData.erase(index);
    _read_files.SetItem(index, files);
    const FileContent text = read_frame(index);
    if (text.status == FileContent::Status::Missing) return SlotFault::None;
    if (text.status == FileContent::Status::Unreadable) return SlotFault::Unreadable;
    auto header = text ? SaveHeader::read(as_text(text.bytes)) : std::nullopt;
    if (!header) return SlotFault::Damaged;
    SaveData.SetItem(index, {std::move(*header)});

    const PixelSize largest = largest_thumbnail();
    if (!is_on_save_screen(index) || !Picture::is_valid_size(largest)) return SlotFault::None;
    const FileContent png = storage().read(thumbnail_file(index), largest_thumbnail_file(largest));
    if (png) register_thumbnail(index, decode_shared(png.bytes, largest));
    return SlotFault::None;
}

std::shared_ptr<const SavedGame> OPerationFrame::loadable_game(int index) const {
    if (!slot(index)) return nullptr;
    auto game = read_game(index);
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
                                      ShownMessage message, std::vector<std::string> replay) {
    if (index < 0) return refuse_save(index, "there is no such slot");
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
        .message = message,
        .bgm = system.curr_bgm_filename,
        .replay = std::move(replay),
    };
    const std::string frame = write_frame(game);
    if (frame.size() > kMaxFrameBytes) {
        return refuse_save(
            index, fmt::format("it would take more than the {} bytes that a load reads", kMaxFrameBytes));
    }
    // Read back first: the slot then holds just what a restart would find, and never a damaged frame.
    auto written = SavedGame::read(frame);
    if (!written) return refuse_save(index, "it would not read back");
    const Saved saved = SaveFrame(index, frame, thumbnail);
    if (!saved.failure.empty()) return refuse_save(index, saved.failure);

    _last_refusal.clear();
    SaveData.SetItem(index, {std::move(written->header)});
    register_thumbnail(index, thumbnail);
    // Without a thumbnail of its own, the slot is read again unless what it had is known.
    const ReadFiles* const read = _read_files.Item(index);
    if (thumbnail) {
        _read_files.SetItem(index, {saved.files.stamps.back(), saved.files.stamps.front()});
    } else if (read) {
        _read_files.SetItem(index, {saved.files.stamps.back(), read->thumbnail});
    } else {
        _read_files.erase(index);
    }
    return true;
}

// In the player's own words, once for as long as the same reason holds, whatever the slot: a story may save
// in every tick.
bool OPerationFrame::refuse_save(int index, std::string_view reason) {
    if (reason != _last_refusal)
        write_log(fmt::format("Cannot save the game into slot {}: {}.", index, reason));
    _last_refusal = reason;
    return false;
}

OPerationFrame::Saved OPerationFrame::SaveFrame(int index, const std::string& frame,
                                                const PicturePtr& thumbnail) {
    // The preferences go first: the slot is listed while it still shows as empty, and what the story has
    // unlocked is stored before a frame that resumes below it. The frame is replaced last, so wherever the
    // save is cut short, the slot holds its earlier game or the new one.
    Preferences& preferences = Platform::Instance().preferences();
    const bool is_new = std::ranges::count(stored_slot_list(), index) == 0;
    if (is_new) {
        // Another player may have saved meanwhile, even into this slot.
        agree_with_folder();
        std::vector<int> slots = stored_slot_list();
        if (std::ranges::count(slots, index) == 0) slots.push_back(index);
        store_slot_list(slots);
    }
    _slot_being_saved = index;
    const Written listed = preferences.flush();
    _slot_being_saved.reset();
    Saved saved;
    if (listed || !is_new) {
        saved.files = write_files(index, frame, thumbnail);
        if (saved.files) return saved;
        saved.failure = saved.files.error.message();
    } else {
        saved.failure = fmt::format("the list of slots could not be written: {}", listed.error.message());
    }

    // A slot that still has no frame is not listed the next time the preferences are written.
    if (is_new) {
        store_slot_list(agreed_slots());
        preferences.save();
    }
    return saved;
}

PixelSize thumbnail_size(int (*to_int)(double)) {
    const double zoom = DataGame::Instance().system.ui_savedata.zoom;
    const PixelSize size{to_int(zoom * design_size().width / 100), to_int(zoom * design_size().height / 100)};
    return size.width != 0 && size.height != 0 ? size : design_size();
}

PixelSize largest_thumbnail() {
    const PixelSize cut = thumbnail_size(clamp_to_int);
    const PixelSize rounded = thumbnail_size(round_to_int);
    return {std::max(cut.width, rounded.width), std::max(cut.height, rounded.height)};
}

}  // namespace avg
