#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {

/// Of one layout, with all that it includes, repeats and nests: a few lines can ask for billions.
inline constexpr int kMostElements = 5'000;

/// One element of a layout file, after includes, repeats and parameters have been worked out.
struct Element {
    std::string kind;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;

    std::string file;
    int line = 0;      ///< 0 where the format has no line numbers.
    int serial = 0;    ///< Its place in the whole document, counted in reading order.
    int inclusion = 0; ///< Which of the document's inclusions it came with; 0 is the file itself.

    /// Null when the element has no such attribute.
    const std::string* find(std::string_view name) const;
};

/// The elements that one `<include>` brought in, as a range of serial numbers.
struct Inclusion {
    int first = 0;
    int end = 0;
    int outer = 0;
};

/// Logs the first fault of a file. Later ones are mostly its consequences, so readers just carry on.
class Faults {
public:
    void report(const Element& element, const std::string& message);
    bool any() const { return _any; }

private:
    bool _any = false;
};

} // namespace engine::ui
