// JSON text written in the order the members are given, for documents whose bytes are
// hashed and read by people as well as programs (Qt's JSON sorts keys, so the core writes it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dprobe {

class Json_Writer {
public:
    Json_Writer& Begin_Object();
    Json_Writer& End_Object();
    Json_Writer& Begin_Array();
    Json_Writer& End_Array();
    // The name of the next member of the object being written.
    Json_Writer& Key(std::string_view key);
    Json_Writer& String(std::string_view utf8);
    Json_Writer& Number(std::uint64_t value);
    Json_Writer& Signed(std::int64_t value);
    Json_Writer& Real(double value);
    Json_Writer& Bool(bool value);
    Json_Writer& Null();
    // A text, or null when there is none.
    Json_Writer& String_Or_Null(const std::optional<std::string>& utf8);
    Json_Writer& Number_Or_Null(const std::optional<std::uint64_t>& value);

    // The text so far, two blanks of indent per level, a line end after the last brace.
    std::string Text() const { return text_ + "\n"; }

private:
    void Before_Value();
    void Open(char bracket);
    void Close(char bracket);

    std::string text_;
    int depth_ = 0;
    bool first_in_level_ = true;
    bool after_key_ = false;
};

// A JSON string literal: quotes, backslashes and control characters escaped, other UTF-8 kept.
std::string Json_String_Literal(std::string_view utf8);

} // namespace dprobe
