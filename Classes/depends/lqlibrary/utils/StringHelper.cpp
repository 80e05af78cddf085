/*
 * Cuts a text in one forward scan for the delimiter, and gives the inside of a bracketed list to
 * that scan with a comma, with blanks left in the pieces.
 */
#include "depends/lqlibrary/utils/StringHelper.h"

void StringHelper::split(const std::string& text, const std::string& delimiter,
                         std::vector<std::string>* pieces) {
    std::size_t start = 0;
    std::size_t end = delimiter.empty() ? std::string::npos : text.find(delimiter);
    while (end != std::string::npos) {
        pieces->push_back(text.substr(start, end - start));
        start = end + delimiter.size();
        end = text.find(delimiter, start);
    }
    // What follows the last delimiter is a piece too, so "a,b," ends in an empty one.
    pieces->push_back(text.substr(start));
}

bool StringHelper::splitWithForm(const std::string& text, std::vector<std::string>* pieces) {
    return splitWithForm(text, "{", "}", pieces);
}

bool StringHelper::splitWithForm(const std::string& text, const std::string& opening,
                                 const std::string& closing, std::vector<std::string>* pieces) {
    const std::size_t open = text.find(opening);
    const std::size_t close = text.find(closing);
    // A missing opening is npos, the largest value, so this comparison rejects it together with a
    // closing that comes first, as in "}{a".
    if (close == std::string::npos || open >= close) {
        return false;
    }
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find(opening) != std::string::npos) {
        return false;
    }
    split(inner, ",", pieces);
    return true;
}
