#pragma once

#include <string>
#include <vector>

/// Cuts texts into pieces, which are appended to the list given.
class StringHelper {
public:
    /// Empty pieces are kept. With an empty delimiter the whole text is one piece.
    static void split(const std::string& text, const std::string& delimiter,
                      std::vector<std::string>* pieces);

    /// Reads the first list of the form "{a,b,c}". False, with nothing appended, when there is none.
    static bool splitWithForm(const std::string& text, std::vector<std::string>* pieces);
    static bool splitWithForm(const std::string& text, const std::string& opening, const std::string& closing,
                              std::vector<std::string>* pieces);
};
