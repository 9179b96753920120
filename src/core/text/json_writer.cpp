/*
 * Writes JSON by appending to one string as calls arrive. depth_, first_in_level_ and after_key_
 * decide the comma, line break and indent before each value, so calls must nest: Key before each
 * member value, End matching Begin. Begin_Object, Key("a"), Number(1), End_Object gives "{", "
 * \"a\": 1", "}" on three lines.
 */
#include "text/json_writer.h"

#include <cmath>
#include <cstdio>

namespace dprobe {

std::string Json_String_Literal(std::string_view utf8) {
    std::string literal = "\"";
    for (char c : utf8) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Bytes 0x80 and above pass through unchanged, keeping UTF-8 whole.
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (c == '\n') {
            literal += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            literal += escaped;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

void Json_Writer::Before_Value() {
    // A value after a key stays on the key's line.
    if (after_key_) {
        after_key_ = false;
        return;
    }
    // Top-level values get no separator. Inside a container the first value gets a line break,
    // later ones a comma and a line break, each indented two blanks per level.
    if (depth_ > 0) {
        text_ += first_in_level_ ? "\n" : ",\n";
        text_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    first_in_level_ = false;
}

void Json_Writer::Open(char bracket) {
    Before_Value();
    text_ += bracket;
    ++depth_;
    first_in_level_ = true;
}

void Json_Writer::Close(char bracket) {
    --depth_;
    // An empty container closes on its own line, as {} or [].
    if (!first_in_level_) {
        text_ += "\n";
        text_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    text_ += bracket;
    first_in_level_ = false;
}

Json_Writer& Json_Writer::Begin_Object() { Open('{'); return *this; }
Json_Writer& Json_Writer::End_Object() { Close('}'); return *this; }
Json_Writer& Json_Writer::Begin_Array() { Open('['); return *this; }
Json_Writer& Json_Writer::End_Array() { Close(']'); return *this; }

Json_Writer& Json_Writer::Key(std::string_view key) {
    Before_Value();
    text_ += Json_String_Literal(key) + ": ";
    after_key_ = true;
    return *this;
}

Json_Writer& Json_Writer::String(std::string_view utf8) {
    Before_Value();
    text_ += Json_String_Literal(utf8);
    return *this;
}

Json_Writer& Json_Writer::Number(std::uint64_t value) {
    Before_Value();
    text_ += std::to_string(value);
    return *this;
}

Json_Writer& Json_Writer::Signed(std::int64_t value) {
    Before_Value();
    text_ += std::to_string(value);
    return *this;
}

Json_Writer& Json_Writer::Real(double value) {
    // JSON has no NaN or infinity, so these are written as null. Other values get three decimals.
    if (!std::isfinite(value))
        return Null();
    Before_Value();
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    text_ += text;
    return *this;
}

Json_Writer& Json_Writer::Bool(bool value) {
    Before_Value();
    text_ += value ? "true" : "false";
    return *this;
}

Json_Writer& Json_Writer::Null() {
    Before_Value();
    text_ += "null";
    return *this;
}

Json_Writer& Json_Writer::String_Or_Null(const std::optional<std::string>& utf8) {
    return utf8 ? String(*utf8) : Null();
}

Json_Writer& Json_Writer::Number_Or_Null(const std::optional<std::uint64_t>& value) {
    return value ? Number(*value) : Null();
}

} // namespace dprobe
