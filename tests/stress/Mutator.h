#pragma once

#include "engine/core/RandomSource.h"

#include <string>
#include <vector>

/// Makes faulty files out of a sound one. Most changes swap, drop or double whole pieces of the format, so
/// that the file still parses and the fault reaches the code behind the parser. The rest damage bytes.
class Mutator {
public:
    enum class Format { Xml, PropertyList, Json, Lines, Binary };

    Mutator(std::string sample, Format format);

    const std::string& sample() const { return _sample; }
    std::string mutate(engine::RandomSource& random) const;

private:
    struct Span {
        std::size_t start;
        std::size_t length;
    };

    /// The places in the sample of one kind of piece, and what may stand there.
    struct Pieces {
        std::vector<Span> spans;
        std::vector<std::string> replacements;
    };

    void findPieces(const char* pattern, const std::vector<std::string>& oddities);
    void findOptionalPieces(const char* pattern);
    std::string replacePieces(engine::RandomSource& random) const;

    std::string _sample;
    std::vector<Pieces> _kinds;
};
