/*
 * Fills the numbered placeholders of a pattern in one pass from left to right; inserted arguments
 * are not scanned again, so braces inside an argument come out as they are.
 */
#include "game/core/framework/Optimizer.h"

#include <vector>

namespace ostrel::Optimizer {

std::string Format(std::string_view pattern, std::initializer_list<std::string> values) {
    const std::vector<std::string> arguments(values);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces stand for one.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        // A single closing brace, or an opening one that is never closed, finds no partner here
        // and is copied as text.
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view number = pattern.substr(i + 1, close - i - 1);
            std::size_t index = 0;
            // At most three digits count as an index. For anything else the unsigned sum below may
            // wrap, but digits is false by then and index goes unread.
            bool digits = !number.empty() && number.size() < 4;
            for (const char d : number) {
                digits = digits && d >= '0' && d <= '9';
                index = index * 10 + static_cast<std::size_t>(d - '0');
            }
            // A placeholder without its argument stays as it is, so that a short translation shows what it lacks.
            if (digits && index < arguments.size()) {
                text += arguments[index];
                // The loop's own step then moves past the closing brace.
                i = close;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace ostrel::Optimizer
