#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/z_hashtable.h"
#include "interpreter/save/saved_game.h"
#include "platform/canvas/picture.h"
#include "platform/files/private_storage.h"
#include "platform/support/singleton.h"

namespace avg {

// The save slots, numbered from 0: their files, and what was read from them. The game owns it.
class OPerationFrame : public Singleton<OPerationFrame> {
public:
    // Only what the save screen shows: a load reads the file again.
    struct Slot {
        SaveHeader header;
    };

    OPerationFrame() = default;
    // The preferences then write the list of slots as it stands.
    ~OPerationFrame();

    // At start-up: reads every slot that has been saved, then the global data.
    void LoadAllFrame();
    // Brings the slots up to what the folder holds now: another player on it may have saved into a slot, or
    // a frame may have gone. Of the slots that it has read, only those whose files have changed since are
    // read again.
    void agree_with_folder();

    // Null for an empty slot.
    const Slot* slot(int index) const { return SaveData.Item(index); }
    // The cache holds a slot's thumbnail under this name.
    static std::string thumbnail_path(int index) { return "screenshot/" + std::to_string(index); }

    // The slot's game, if all of it can be restored. Unless the slot is empty, the log says why not.
    std::shared_ptr<const SavedGame> loadable_game(int index) const;

    // Saves the running game, with the game module's open custom screen, message box and recent messages.
    // Without a thumbnail the slot keeps the one it has. After a failure the slot is as it was, and the
    // player says why.
    [[nodiscard]] bool DeParseFrameInfo(int index, const PicturePtr& thumbnail, int cui_index,
                                        ShownMessage message, std::vector<std::string> replay);

private:
    // What a slot's files were when they were read; none for one that was missing.
    struct ReadFiles {
        std::optional<FileStamp> frame;
        std::optional<FileStamp> thumbnail;

        bool operator==(const ReadFiles&) const = default;
    };

    struct Saved {
        PrivateStorage::Replacement files;
        std::string failure;  // why not, in the player's words; empty when the slot holds the game
    };
    Saved SaveFrame(int index, const std::string& frame, const PicturePtr& thumbnail);
    bool refuse_save(int index, std::string_view reason);
    // Nothing when the folder cannot be listed.
    std::optional<std::set<int>> slots_with_frames() const;
    std::vector<int> agreed_slots() const;
    // The slots that have a frame, in the order of their first save, as the preferences hold them.
    std::string_view stored_slot_text() const;
    std::vector<int> stored_slot_list() const;
    void store_slot_list(const std::vector<int>& slots);
    enum class SlotFault { None, Unreadable, Damaged };
    SlotFault read_slot(int index, const ReadFiles& files);

    ZHashtable<int, Slot> SaveData;
    // Of every slot that has been read, also a damaged one, which is not read again until it changes.
    ZHashtable<int, ReadFiles> _read_files;
    // The list names it while its save is under way, before it has its frame.
    std::optional<int> _slot_being_saved;
    std::string _last_refusal;   // said once until a save succeeds
    bool _is_list_full = false;  // the log has said that slots were left out of the list
    bool _is_listing_for_preferences = false;
};

// The size of a slot's thumbnail, its sides made whole by that rule. Where a side comes to nothing, the whole
// screen is taken, as by any capture.
PixelSize thumbnail_size(int (*to_int)(double));
// The largest that a slot shows: the save screen rounds the sides of its thumbnails, and a story's save
// command cuts them.
PixelSize largest_thumbnail();

}  // namespace avg
