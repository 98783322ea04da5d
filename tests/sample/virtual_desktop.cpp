/*
 * Runs a private X server, sends it mouse input through xdotool and reads its screen from the file
 * the server keeps. The constructor returns when the server has printed its display number, which
 * each later xdotool call needs. Every call waits for its tool to finish, so input arrives in the
 * order of the calls.
 */
#include "sample/virtual_desktop.h"

#include <csignal>
#include <cstddef>
#include <stdexcept>

#include "platform/files/disk.h"

namespace avg {

using std::to_string;

VirtualDesktop::VirtualDesktop()
    : _server({.arguments = {"-displayfd", "1", "-screen", "0", "1280x800x24", "-fbdir", _folder.path(),
                             "-nocursor", "-noreset", "-nolisten", "tcp"},
               .program = "Xvfb"}) {
    // The server finds a free display, and prints its number once it listens there.
    _server.wait_until([&] { return _server.output().ends_with('\n'); }, "the X server");
    // Reading the number stops at the line break, so "99\n" gives ":99".
    _display = ":" + to_string(std::stoi(_server.output()));
}

// Killed outright, the server would leave its socket behind.
VirtualDesktop::~VirtualDesktop() {
    _server.stop(SIGTERM);
}

void VirtualDesktop::place_window(PlayerProcess& owner, const std::string& title, PixelSize size) {
    // The search fails while there is no such window, so the whole command is tried again until it
    // succeeds.
    const auto place = [&] {
        return xdotool({"search", "--onlyvisible", "--name", title, "windowmove", "0", "0", "windowsize",
                        to_string(size.width), to_string(size.height)});
    };
    owner.wait_until(place, "the window");
}

void VirtualDesktop::click(int x, int y) {
    if (!xdotool({"mousemove", to_string(x), to_string(y), "click", "--delay", "0", "1"})) {
        throw std::runtime_error("xdotool cannot click");
    }
}

void VirtualDesktop::hold(int x, int y, std::chrono::milliseconds time) {
    // 150 ms becomes "0.150000".
    const std::string seconds = to_string(std::chrono::duration<double>(time).count());
    if (!xdotool(
            {"mousemove", to_string(x), to_string(y), "mousedown", "1", "sleep", seconds, "mouseup", "1"})) {
        throw std::runtime_error("xdotool cannot hold the button");
    }
}

// The server keeps its screen in a file: a header of big-endian words, a colour table, then rows of pixels.
Picture VirtualDesktop::screenshot(PixelSize size) const {
    // Read anew on each call, so each picture shows the present screen.
    const Bytes file = read_file(_folder.path() / "Xvfb_screen0").value();
    const auto word = [&](std::size_t index) {
        std::size_t value = 0;
        for (std::size_t byte = 0; byte < 4; ++byte) value = value << 8U | file.at(4 * index + byte);
        return value;
    };
    const std::size_t header_size = word(0);
    const std::size_t row_size = word(12);
    const std::size_t color_table_size = word(19) * 12;

    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        // Starts each row from the file's own row size, as the screen is wider than the part that
        // is wanted.
        std::size_t at = header_size + color_table_size + static_cast<std::size_t>(y) * row_size;
        for (Color& pixel : picture.row(y)) {
            // The file has blue first, then green, red and a byte that is skipped.
            pixel = {file[at + 2], file[at + 1], file[at], 255};
            at += 4;
        }
    }
    return picture;
}

bool VirtualDesktop::xdotool(const std::vector<std::string>& arguments) {
    PlayerProcess tool(
        {.arguments = arguments, .environment = {{"DISPLAY", _display}}, .program = "xdotool"});
    return tool.wait() == 0;
}

}  // namespace avg
