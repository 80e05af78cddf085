/*
 * Covers the way from text to typed values: property lists parsed into a Value tree, conversions
 * between scalars, and the short notations for points, rectangles and colours. Parsed lists are
 * compared as JSON, which shows structure and types at once. Malformed lists must give nothing and
 * one log line.
 */
#include "engine/files/PropertyList.h"

#include "engine/files/Json.h"
#include "engine/files/TextParsing.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

#include <climits>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(PropertyList, ReadsEveryKindOfValue) {
    const auto list = parsePropertyList(R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <!-- a comment --> <key>name</key> <string>珍珠 &amp; shell</string> <key>blank</key> <string/>
        <key>inner</key> <dict> <key>items</key>
          <array> <integer>-3</integer> <real> 0.5 </real> <true/> <false/> </array> </dict>
        </dict></plist>)",
                                        "all.plist");
    ASSERT_TRUE(list);
    // Keys come out sorted, so name is last although the file has it first. The blanks around 0.5
    // are dropped, and the empty element becomes an empty string.
    EXPECT_EQ(toJson(*list), R"({"blank":"","inner":{"items":[-3,0.5,true,false]},"name":"珍珠 & shell"})");
    // Looking up a missing key gives a value that can be looked into again, so the whole chain
    // ends in the default, 7.
    EXPECT_EQ((*list)["name"]["absent"]["deeper"].asInt(7), 7);
}

TEST(PropertyList, RejectsAMalformedFileWithOneLineThatNamesThePlace) {
    // Unclosed arrays, nested so deeply that a parser recursing without a limit could run out of
    // stack before it reports the fault.
    std::string nested;
    for (int depth = 0; depth < 100'000; ++depth) {
        nested += "<array>";
    }
    // Pairs a file with the message expected for it. A number after a colon is the line of the
    // fault: two line breaks before the <array> make it 3.
    const std::pair<std::string, const char*> cases[] = {
        {"", "expected well-formed XML"},
        {"<plist><dict><key>a</key><str", "expected well-formed XML"},
        {"<plist><dict><key>a</key>" + nested, "expected well-formed XML"},
        {"<plist><array/></plist>", ":1: expected a <plist> holding a <dict>"},
        {"<plist><dict>\n<key>a</key></dict></plist>", ":2: expected a <key> and its value"},
        {"<plist><dict><true/><true/></dict></plist>", "expected a <key> and its value"},
        {"<plist><dict><key>a</key>\n\n<array><real>1x</real></array></dict></plist>",
         ":3: expected a number"},
        {"<plist><dict><key>a</key><key>b</key></dict></plist>", "expected a value, not <key>"},
    };
    LoggedErrors errors;
    for (const auto& [xml, fault] : cases) {
        EXPECT_FALSE(parsePropertyList(xml, "bad.plist")) << fault;
        EXPECT_THAT(errors.take(), ElementsAre(AllOf(StartsWith("bad.plist:"), HasSubstr(fault))));
    }
}

TEST(Value, ConvertsBetweenScalarsWithinTheirLimits) {
    // Text counts as far as it reads as a number: the blank is skipped, "px" is ignored and the
    // fraction is cut off, not rounded.
    EXPECT_EQ(Value(" 42.9px").asInt(), 42);
    EXPECT_EQ(Value("").asInt(), 0);
    EXPECT_EQ(Value("nan").asFloat(3), 3);
    // Numbers beyond the range of int stop at its nearest limit, since converting them directly
    // would be undefined.
    EXPECT_EQ(Value(1e300).asInt(), INT_MAX);
    EXPECT_EQ(Value("-1e300").asInt(), INT_MIN);
    // All ten digits must survive. A float of this size can hold only multiples of 128.
    EXPECT_EQ(Value(std::int64_t{1798304183}).asString(), "1798304183");
    EXPECT_FALSE(Value("false").asBool(true));
    EXPECT_TRUE(Value().asBool(true));
}

TEST(TextParsing, ReadsTheNotationsAndNothingElse) {
    EXPECT_EQ(parsePoint(" { -1.5 , +2 } "), Vec2(-1.5f, 2));
    EXPECT_EQ(parseRect("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    EXPECT_EQ(parseColor("#Ff8000"), (Color4{255, 128, 0, 255}));
    EXPECT_EQ(parseColor("#01020304"), (Color4{1, 2, 3, 4}));
    // Trailing text and wrong counts are refused, and so are numbers that are not finite as a
    // float: 1e60 is far above its maximum of about 3.4e38.
    for (const char* text : {"", "{1,2", "1,2", "{1}", "{1,2,3}", "{1,2}x", "{a,2}", "{nan,2}", "{1e60,2}"}) {
        EXPECT_FALSE(parsePoint(text)) << text;
    }
    // The last text has the right length of seven characters, but a sign is not a hexadecimal
    // digit.
    for (const char* text : {"", "FF8000", "#FF800", "#FF80GG", "#F-8000"}) {
        EXPECT_FALSE(parseColor(text)) << text;
    }
}

} // namespace
