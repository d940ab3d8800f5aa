#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace keyfall {

// A JSON text that does not parse. The message says where (line, column and the key whose value was
// being read) and why, but never quotes the text: a settings file holds secrets.
class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_text_detail {

// A key that looks like one of ours: short, letters, digits and underscores.
inline bool isPlainKey(std::string_view key) {
    return !key.empty() && key.size() <= 40 && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Follows the keys of a parse so that a failure can say which value it was in.
class FailureLocator : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit FailureLocator(std::function<bool(std::string_view)> mayName) : mayName_(std::move(mayName)) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& name) override {
        keys_.back() = name;
        return true;
    }
    bool end_object() override {
        keys_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        position_ = position;
        numberTooLarge_ = ex.id == 406;
        return false;
    }

    // Where and why the parse of `text` failed.
    std::string describe(std::string_view text) const {
        // The position counts the bytes read, the offending one included.
        const std::size_t at = std::min(position_ > 0 ? position_ - 1 : 0, text.size());
        const std::string_view before = text.substr(0, at);
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = 1 + at - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
        std::string where = "line " + std::to_string(line) + ", column " + std::to_string(column);
        const std::string key = innermostKey();
        if (!key.empty() && mayName_(key)) where += ", in \"" + key + "\"";
        const char* why = numberTooLarge_           ? "a number too large to hold"
                          : position_ > text.size() ? "the text ends too early"
                                                    : "a syntax error";
        return where + ": " + why;
    }

private:
    std::string innermostKey() const {
        for (auto it = keys_.rbegin(); it != keys_.rend(); ++it) {
            if (!it->empty()) return *it;
        }
        return {};
    }
    std::function<bool(std::string_view)> mayName_;
    std::vector<std::string> keys_;
    std::size_t position_ = 0;
    bool numberTooLarge_ = false;
};

}  // namespace json_text_detail

// Parses a JSON text; a text that is not JSON, or holds a number no double can hold (1e400), is a
// JsonTextError saying where, without quoting the text. It names the key whose value was being read
// when `mayName` allows: a secret typed where a key belongs must stay out of the message.
inline nlohmann::json parseJsonText(std::string_view text,
                                    std::function<bool(std::string_view)> mayName = json_text_detail::isPlainKey) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_discarded()) return parsed;
    json_text_detail::FailureLocator locator(std::move(mayName));
    nlohmann::json::sax_parse(text, &locator);
    throw JsonTextError(locator.describe(text));
}

}  // namespace keyfall
