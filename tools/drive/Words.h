/*
 * Splits a line into words and numbers, and throws BadInput for what does not fit. Words hands out
 * views and copies nothing, so the line it was made from must outlive it and the words taken from
 * it. A reader takes its values from left to right and then calls expectEnd to refuse leftovers.
 */
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnith {

// A command or an option that makes no sense.
class BadInput : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The whole of `word` as a finite number.
template <typename Number>
Number parseNumber(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // from_chars stops at the first character that does not fit, so "12x" and, for an int, "3.5"
    // fail the test of the end. It accepts "inf" and "nan" for a double, which isfinite refuses.
    if (error != std::errc() || end != word.end() || !std::isfinite(double(value))) {
        const std::string kind = std::is_integral_v<Number> ? "a whole number" : "a number";
        throw BadInput("expected " + kind + ", not '" + std::string(word) + "'");
    }
    return value;
}

// Takes a line apart from the left.
class Words {
public:
    explicit Words(std::string_view line) : _rest(trim(line)) {}

    // Gives an empty view once the line is used up, so a missing number fails in parseNumber.
    std::string_view word() {
        const std::string_view word = _rest.substr(0, _rest.find_first_of(SPACE));
        _rest = trim(_rest.substr(word.size()));
        return word;
    }

    int integer() { return parseNumber<int>(word()); }
    double real() { return parseNumber<double>(word()); }
    std::string_view rest() const { return _rest; }

    void expectEnd() const {
        if (!_rest.empty())
            throw BadInput("unexpected '" + std::string(_rest) + "'");
    }

private:
    // The carriage return is here so that lines ending in CRLF are read like others.
    static constexpr char SPACE[] = " \t\r";

    static std::string_view trim(std::string_view text) {
        // For a text of blanks alone the search gives npos, and min turns that into the full
        // length. The next line then adds 1 to npos, which wraps to 0 and gives an empty view.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(SPACE)));
        return text.substr(0, text.find_last_not_of(SPACE) + 1);
    }

    std::string_view _rest;
};

}  // namespace quarnith
