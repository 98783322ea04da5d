#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/support/z_hashtable.h"
#include "interpreter/save/saved_game.h"
#include "platform/canvas/picture.h"

namespace avg {

// The save slots, numbered from 0: their files, and what was read from them.
class OPerationFrame {
public:
    struct Slot {
        SaveHeader header;
        std::shared_ptr<const SavedGame> game;  // null when the frame is damaged
        bool is_large = false;                  // its game is not kept, but read from the file for each load
    };

    // At start-up: reads every slot that has been saved, then the global data.
    static void LoadAllFrame();
    // Forgets what was read.
    static void Reset();
    // Brings the slots up to what the folder holds now: another player on it may have saved into a slot, or
    // a frame may have gone.
    static void agree_with_folder();

    // Null for an empty slot.
    static const Slot* slot(int index) { return SaveData.Item(index); }
    // The cache holds a slot's thumbnail under this name.
    static std::string thumbnail_path(int index) { return "screenshot/" + std::to_string(index); }

    // The slot's game, if all of it can be restored. Unless the slot is empty, the log says why not.
    static std::shared_ptr<const SavedGame> loadable_game(int index);

    // Saves the running game, with the game module's open custom screen, message box and recent messages.
    // Without a thumbnail the slot keeps the one it has. After a failure the slot is as it was.
    [[nodiscard]] static bool DeParseFrameInfo(int index, const PicturePtr& thumbnail, int cui_index,
                                               ShownMessage message, std::vector<std::string> replay);

private:
    static bool SaveFrame(int index, const std::string& frame, const PicturePtr& thumbnail);
    // The slots that have a frame, in the order of their first save, as the preferences hold them.
    static std::vector<int> listed();
    static void list(const std::vector<int>& slots);
    static void keep(int index, Slot slot);
    static void load_slot(int index);

    static inline ZHashtable<int, Slot> SaveData;
};

// The size of a slot's thumbnail, its sides made whole by that rule. Where a side comes to nothing, the whole
// screen is taken, as by any capture.
PixelSize thumbnail_size(int (*to_int)(double));
// The largest that a slot shows: the save screen rounds the sides of its thumbnails, and a story's save
// command cuts them.
PixelSize largest_thumbnail();

}  // namespace avg
