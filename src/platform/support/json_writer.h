#pragma once

#include <string>
#include <string_view>

namespace avg {

// Appends the text in double quotes. Only the backslash, the double quote and \b \t \n \f \r are escaped;
// other control characters and every other character stand as they are.
void append_quoted(std::string& line, std::string_view text);
// What append_quoted adds to the line.
std::size_t quoted_size(std::string_view text);

// Writes objects of strings in the one-line form `{"a":"1", "b":{}}`: no white space but one blank after each
// comma. It appends to a line that it does not own.
class JsonWriter {
public:
    explicit JsonWriter(std::string& line) : _line(line) {}

    // The root, or the value of the key just written.
    void open_object();
    void close_object();
    void key(std::string_view key);
    void string(std::string_view text);

    void open_object(std::string_view key) {
        this->key(key);
        open_object();
    }
    void member(std::string_view key, std::string_view text) {
        this->key(key);
        string(text);
    }
    // A string that `write(std::string&)` appends to the line itself, and that is quoted afterwards. A long
    // one without a byte to escape then needs no copy of its own; one with such a byte is copied once to be
    // quoted.
    template <typename Write>
    void member_written(std::string_view key, Write write) {
        this->key(key);
        _line += '"';
        const std::size_t start = _line.size();
        write(_line);
        close_written(start);
    }

private:
    void close_written(std::size_t start);

    std::string& _line;
    bool _is_first = true;  // of the members of the innermost open object
};

}  // namespace avg
