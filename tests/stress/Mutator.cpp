/*
 * Finds the replaceable pieces of a sample once, with patterns for its format, and then makes any
 * number of faulty copies. The constructor fills _kinds with places in _sample and the texts that
 * may go there. Since mutate() changes neither, and draws its choices from the generator passed
 * in, the same generator state gives the same file again.
 */
#include "stress/Mutator.h"

#include <regex>

using engine::RandomSource;

namespace {

using Texts = std::vector<std::string>;

/// One file in so many has its bytes damaged.
constexpr int kDamageOdds = 8;

// Many of these sit at the edge of a type: 256 and 65536 are one too many for 8 and 16 bits,
// 2147483648 and -2147483649 are just outside a 32-bit int, and 3e38 is close to the largest
// float.
const Texts kOddNumbers{"0",     "-0",     "1",       "-1",         "2",           "3",    "0.5",
                        "1e-30", "0.0001", "64",      "255",        "256",         "1000", "10000",
                        "65536", "999999", "-999999", "2147483648", "-2147483649", "1e9",  "3e38"};
const Texts kOddTexts{"", " ", "nan", "-inf", "true", "珍珠", "%s%n", "../", "/", std::string(300, 'W')};
// Each entry is a complete JSON value, so it can replace a string with its quotes, or a whole list
// or object, and the file still parses.
const Texts kOddJson{"null", "true", "0", "-1", "\"\"", "\"珍珠\"", "[]", "{}", "[[]]", "[{}]", "[null]"};

// Returns a reference into the container, which must hold at least one item and outlive the
// result.
template <class Items>
const auto& pick(const Items& items, RandomSource& random) {
    return items[random.below(static_cast<int>(items.size()))];
}

void damageBytes(std::string& bytes, RandomSource& random) {
    const std::size_t place = random.below(static_cast<int>(bytes.size()));
    const std::size_t length = random.intBetween(1, 16);
    // Of eight equal chances, one cuts the file off, one removes a run, one doubles a run, two set
    // a random byte and three flip a single bit. Runs that would pass the end are shortened by the
    // string's own functions.
    switch (random.below(8)) {
    case 0:
        bytes.resize(place);
        break;
    case 1:
        bytes.erase(place, length);
        break;
    case 2:
        bytes.insert(place, bytes.substr(place, length));
        break;
    case 3:
    case 4:
        bytes.replace(place, 1, 1, static_cast<char>(random.below(256)));
        break;
    default:
        // The shift binds tighter than the exclusive or, so 'A', 0x41, with bit 1 flipped becomes
        // 0x43, 'C'.
        bytes.replace(place, 1, 1, static_cast<char>(bytes[place] ^ 1 << random.below(8)));
    }
}

} // namespace

Mutator::Mutator(std::string sample, Format format) : _sample(std::move(sample)) {
    // The character in front keeps digits inside names, colours and fractions from counting as
    // numbers. Each format must search for numbers first, because replacePieces() favours the
    // first kind.
    constexpr auto kNumber = R"([^\w.#-](-?\d+(?:\.\d+)?))";
    switch (format) {
    case Format::Xml:
        findPieces(kNumber, kOddNumbers);
        findPieces(R"x(="([^"]*)")x", kOddTexts);
        findOptionalPieces(R"(( [\w-]+="[^"]*"))");
        findOptionalPieces(R"((<[^<>]*/>))");
        // The closing tag must repeat the opening name. The space required in front spares a root
        // element that starts the sample.
        findOptionalPieces(R"(\s(<([\w-]+)(?: [^<>]*[^/])?>[\s\S]*?</\2>))");
        break;
    case Format::PropertyList:
        findPieces(kNumber, kOddNumbers);
        findPieces(R"(<key>([^<]*))", kOddTexts);
        findPieces(R"(<string>([^<]*))", kOddTexts);
        // A key is taken together with its value, so leaving the piece out keeps the dictionary in
        // pairs.
        findOptionalPieces(R"((<key>[^<]*</key>(?:<\w+/>|<(\w+)>[\s\S]*?</\2>)))");
        break;
    case Format::Json:
        findPieces(kNumber, kOddNumbers);
        // Without oddities, a key can only become another key of the same sample.
        findPieces(R"(("[\w-]+"):)", {});
        findPieces(R"(: ("[^"]*"))", kOddJson);
        findPieces(R"((\[[^\[\]]*\]|\{[^{}]*\}))", kOddJson);
        // The comma belongs to the piece, so the list stays valid without it. A last member has no
        // comma and is not found.
        findOptionalPieces(R"(("[\w-]+": (?:"[^"]*"|[\w.-]+|\[[^\[\]]*\]|\{[^{}]*\}),))");
        findOptionalPieces(R"([^:] (\{[^{}]*\},))");
        break;
    case Format::Lines:
        findPieces(kNumber, kOddNumbers);
        findPieces(R"([\n,:]([^\r\n,:]+))", kOddTexts);
        // Needs a line break in front, so the first line, such as a table's header, is neither
        // dropped nor doubled.
        findOptionalPieces(R"(\n(.*\r?\n))");
        break;
    case Format::Binary:
        break;
    }
}

std::string Mutator::mutate(RandomSource& random) const {
    std::string file = _kinds.empty() ? _sample : replacePieces(random);
    // A file without known pieces is always damaged here, or it would come back unchanged.
    if (_kinds.empty() || random.below(kDamageOdds) == 0) {
        for (int left = random.intBetween(1, 3); left > 0; --left) {
            damageBytes(file, random);
        }
    }
    return file;
}

/// A piece is the pattern's first group. Any other piece of its kind, or an oddity, may replace it.
void Mutator::findPieces(const char* pattern, const Texts& oddities) {
    const std::regex expression(pattern);
    Pieces pieces{{}, oddities};
    std::smatch match;
    // Searching on from within a match finds the pieces that are nested in it too.
    for (auto from = _sample.cbegin(); std::regex_search(from, _sample.cend(), match, expression);
         from = match[0].first + 1) {
        // Only the group is replaced, so the characters that the pattern needs around it stay.
        // Repeated texts are kept, which makes common ones likelier to be picked.
        pieces.spans.push_back({static_cast<std::size_t>(match[1].first - _sample.cbegin()),
                                static_cast<std::size_t>(match.length(1))});
        pieces.replacements.push_back(match[1]);
    }
    if (!pieces.spans.empty()) {
        _kinds.push_back(std::move(pieces));
    }
}

/// For pieces that may also be left out, or be given a neighbour.
void Mutator::findOptionalPieces(const char* pattern) {
    const std::size_t known = _kinds.size();
    findPieces(pattern, {});
    if (_kinds.size() == known) {
        return;
    }
    // Copied before the empty texts are added below. With a length of 0, these spans insert a copy
    // in front of a piece and replace nothing.
    Pieces insertions = _kinds.back();
    for (Span& span : insertions.spans) {
        span.length = 0;
    }
    // Adds as many empty texts as there are pieces: three attributes give three texts and three
    // blanks, so half of the picks delete.
    _kinds.back().replacements.resize(2 * insertions.replacements.size());
    _kinds.push_back(std::move(insertions));
}

std::string Mutator::replacePieces(RandomSource& random) const {
    std::vector<std::pair<Span, const std::string*>> edits;
    do {
        // Numbers, the first kind, get half of all edits: they are what sizes, counts and indices are.
        const Pieces& kind = random.below(2) == 0 ? _kinds.front() : pick(_kinds, random);
        // The pointer stays valid because _kinds does not change while the edits are applied.
        edits.push_back({pick(kind.spans, random), &pick(kind.replacements, random)});
    } while (random.below(2) == 0);

    // From the back, so that the earlier places stay where they are.
    std::ranges::stable_sort(edits, std::greater(), [](const auto& edit) { return edit.first.start; });
    std::string file = _sample;
    std::size_t untouched = file.size();
    for (const auto& [span, replacement] : edits) {
        // Skips an edit that reaches into one already made. After an edit at 10, a piece of length
        // 4 at 8 would end at 12 and is left alone, but an insertion at 10 still fits.
        if (span.start + span.length <= untouched) {
            file.replace(span.start, span.length, *replacement);
            untouched = span.start;
        }
    }
    return file;
}
