#include "texttools/StringUtils.h"

#include <gtest/gtest.h>

namespace {

QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

std::string show(const QString& s) {
    return s.toStdString();
}

QStringList splitWords(const QString& s) {
    QStringList list;
    StringUtils::SplitWords(s, list);
    return list;
}

} // namespace

// --- Words ----------------------------------------------------------------------------------

TEST(StringUtilsWords, SplitWordsFollowsTheDelimiterSet) {
    const struct {
        QString text;
        QStringList words;
    } cases[] = {
        {S(u"Hello, world! (again)"), {S(u"Hello"), S(u"world"), S(u"again")}},
        {S(u"well-known"), {S(u"well-known")}},
        {S(u"don't"), {S(u"don"), S(u"t")}},
        {S(u"a/b 12.5"), {S(u"a/b"), S(u"12"), S(u"5")}},
        {S(u"\t[x]{y}\r\n\"z\";:?"), {S(u"x"), S(u"y"), S(u"z")}},
        {S(u""), {}},
        {S(u" ,.!? "), {}},
        // A word made only of control characters is trimmed to an empty word.
        {S(u"a \x01\x02 b"), {S(u"a"), S(u""), S(u"b")}},
        // Control characters inside a word belong to it; trimming takes them off the ends.
        {S(u"\x01x\x02y\x03"), {S(u"x\x02y")}},
        // Characters above 127 and letters of other scripts are word characters.
        {S(u"caf\u00e9 \u00bfqu\u00e9? \u03b1\u03b2\u03b3,\u4e2d\u6587 \U0001F600x"),
         {S(u"caf\u00e9"), S(u"\u00bfqu\u00e9"), S(u"\u03b1\u03b2\u03b3"), S(u"\u4e2d\u6587"),
          S(u"\U0001F600x")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitWords(c.text), c.words) << show(c.text);
}

TEST(StringUtilsWords, SplitWordsAppendsWithoutClearing) {
    QStringList list{S(u"kept")};
    StringUtils::SplitWords(S(u"one two"), list);
    EXPECT_EQ(list, (QStringList{S(u"kept"), S(u"one"), S(u"two")}));
}

TEST(StringUtilsWords, CountWordsMatchesTheWordsRead) {
    const struct {
        QString text;
        int count;
    } cases[] = {
        {S(u""), 0},
        {S(u" ,.;:!?\t\r\n"), 0},
        {S(u"one"), 1},
        {S(u"  one  two,three. "), 3},
        {S(u"don't stop"), 3},
        {S(u"well-known 3/4"), 2},
        {S(u"\x01"), 1}, // not trimmed, unlike SplitWords
        {S(u"\u00e9t\u00e9 \u03b1\u03b2\u03b3"), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::CountWords(c.text), c.count) << show(c.text);
}

TEST(StringUtilsWords, SkipDelimitersAndReadWordMoveThePosition) {
    const QString s = S(u", ab;cd");
    qsizetype pos = 1;
    StringUtils::SkipDelimiters(s, pos);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(StringUtils::ReadWord(s, pos), S(u"ab"));
    EXPECT_EQ(pos, 5); // on the ";"
    StringUtils::SkipDelimiters(s, pos);
    EXPECT_EQ(StringUtils::ReadWord(s, pos), S(u"cd"));
    EXPECT_EQ(pos, 8); // after the end
    StringUtils::SkipDelimiters(s, pos);
    EXPECT_EQ(pos, 8);
    EXPECT_EQ(StringUtils::ReadWord(s, pos), QString());
}

TEST(StringUtilsWords, SplitFirstWordKeepsTheDelimiterInTheRest) {
    const struct {
        QString text, word, rest;
    } cases[] = {
        {S(u"  hello, world"), S(u"hello"), S(u", world")},
        {S(u"single"), S(u"single"), S(u"")},
        {S(u"..."), S(u""), S(u"")},
        {S(u""), S(u""), S(u"")},
        {S(u"o'neil"), S(u"o"), S(u"'neil")},
    };
    for (const auto& c : cases) {
        const StringUtils::WordSplit split = StringUtils::SplitFirstWord(c.text);
        EXPECT_EQ(split.word, c.word) << show(c.text);
        EXPECT_EQ(split.rest, c.rest) << show(c.text);
    }
}

// --- Trimming -------------------------------------------------------------------------------

TEST(StringUtilsTrim, TrimsControlCharactersAndSpacesOnly) {
    const struct {
        QString text, both, left, right;
    } cases[] = {
        {S(u"  a b \t"), S(u"a b"), S(u"a b \t"), S(u"  a b")},
        {S(u"\r\n\x01x\x1f\n"), S(u"x"), S(u"x\x1f\n"), S(u"\r\n\x01x")},
        {S(u" \t\r\n"), S(u""), S(u""), S(u"")},
        {S(u""), S(u""), S(u""), S(u"")},
        // A no-break space (160) and Unicode spaces are text, not trimmed.
        {S(u"\u00a0x\u2003"), S(u"\u00a0x\u2003"), S(u"\u00a0x\u2003"), S(u"\u00a0x\u2003")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::Trim(c.text), c.both) << show(c.text);
        EXPECT_EQ(StringUtils::TrimLeft(c.text), c.left) << show(c.text);
        EXPECT_EQ(StringUtils::TrimRight(c.text), c.right) << show(c.text);
        EXPECT_EQ(StringUtils::TrimmedView(c.text).toString(), c.both) << show(c.text);
    }
}

TEST(StringUtilsTrim, TrimBySets) {
    const struct {
        QString text;
        QStringView set;
        QString left, right;
    } cases[] = {
        {S(u"xxaxbxx"), u"x", S(u"axbxx"), S(u"xxaxb")},
        {S(u"xxx"), u"x", S(u""), S(u"")},
        {S(u""), u"x", S(u""), S(u"")},
        {S(u"abc"), u"", S(u"abc"), S(u"abc")},
        {S(u"(hi!)"), StringUtils::kWordDelimiters, S(u"hi!)"), S(u"(hi")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::TrimLeftOf(c.text, c.set), c.left) << show(c.text);
        EXPECT_EQ(StringUtils::TrimRightOf(c.text, c.set), c.right) << show(c.text);
    }
    EXPECT_EQ(StringUtils::TrimLeftDelimiters(S(u" \"quote\" ")), S(u"quote\" "));
    EXPECT_EQ(StringUtils::TrimRightDelimiters(S(u" \"quote\" ")), S(u" \"quote"));
    EXPECT_EQ(StringUtils::TrimDelimiters(S(u"{[(x-y)]};")), S(u"x-y"));
    EXPECT_EQ(StringUtils::TrimDelimiters(S(u"!?.,")), QString());
}

TEST(StringUtilsTrim, WordDelimiterSetHasExactlyTheEighteenCharacters) {
    QString members;
    for (int code = 0; code < 0x3000; ++code) {
        if (StringUtils::IsWordDelimiter(QChar(static_cast<char16_t>(code))))
            members += QChar(static_cast<char16_t>(code));
    }
    EXPECT_EQ(members, S(u"\t\n\r !\"'(),.:;?[]{}"));
}

// --- Case -----------------------------------------------------------------------------------

TEST(StringUtilsCase, CaseFunctions) {
    const struct {
        QString (*function)(const QString&);
        const char* name;
        QString input, output;
    } cases[] = {
        {StringUtils::InitialCaps, "InitialCaps", S(u"the  quick,brown"), S(u"The Quick Brown")},
        {StringUtils::InitialCaps, "InitialCaps", S(u"hello,  world."), S(u"Hello World")},
        {StringUtils::InitialCaps, "InitialCaps", S(u"o'neil"), S(u"O Neil")},
        {StringUtils::InitialCaps, "InitialCaps", S(u"mIXED cASE"), S(u"MIXED CASE")},
        {StringUtils::InitialCaps, "InitialCaps", S(u" ... "), S(u"")},
        {StringUtils::InitialCaps, "InitialCaps", S(u"\u00e9t\u00e9 \u03b1\u03b2"),
         S(u"\u00e9t\u00e9 \u03b1\u03b2")},
        {StringUtils::TitleCase, "TitleCase", S(u"tHE qUICK"), S(u"The Quick")},
        {StringUtils::TitleCase, "TitleCase", S(u"hello, world!"), S(u"Hello World")},
        {StringUtils::TitleCase, "TitleCase", S(u"well-KNOWN"), S(u"Well-known")},
        {StringUtils::TitleCase, "TitleCase", S(u""), S(u"")},
        {StringUtils::SentenceCase, "SentenceCase", S(u"hELLO. wORLD"), S(u"Hello. world")},
        {StringUtils::SentenceCase, "SentenceCase", S(u" leading"), S(u" leading")},
        {StringUtils::SentenceCase, "SentenceCase", S(u""), S(u"")},
        {StringUtils::SentenceCase, "SentenceCase", S(u"\u00c9COLE"), S(u"\u00c9cole")},
        {StringUtils::ToggleCase, "ToggleCase", S(u"Hello"), S(u"hELLO")},
        {StringUtils::ToggleCase, "ToggleCase", S(u"a1Z\u00e9\u00c9\u03b1"),
         S(u"A1z\u00e9\u00c9\u03b1")},
        {StringUtils::LowerCase, "LowerCase", S(u"ABC \u00c0\u0391 xyz"),
         S(u"abc \u00c0\u0391 xyz")},
        {StringUtils::UpperCase, "UpperCase", S(u"abc \u00e0\u03b1 XYZ"),
         S(u"ABC \u00e0\u03b1 XYZ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.function(c.input), c.output) << c.name << " of " << show(c.input);
}

TEST(StringUtilsCase, LowerCharChangesOnlyAsciiCapitals) {
    for (int code = 0; code < 256; ++code) {
        const QChar c(static_cast<char16_t>(code));
        const QChar expected = (code >= 'A' && code <= 'Z') ? QChar(code + 32) : c;
        EXPECT_EQ(StringUtils::LowerChar(c), expected) << code;
    }
}

TEST(StringUtilsCase, CapitaliseWordsWithAndWithoutLoweringTheRest) {
    EXPECT_EQ(StringUtils::CapitaliseWords(S(u"aBC dEF"), false), S(u"ABC DEF"));
    EXPECT_EQ(StringUtils::CapitaliseWords(S(u"aBC dEF"), true), S(u"Abc Def"));
}

TEST(StringUtilsText, ReverseAndStrip) {
    EXPECT_EQ(StringUtils::ReverseText(S(u"abc def")), S(u"fed cba"));
    EXPECT_EQ(StringUtils::ReverseText(S(u"")), S(u""));
    EXPECT_EQ(StringUtils::ReverseText(S(u"a\U0001F600b")), S(u"b\U0001F600a"));
    // Combining accents stay on their letters, joined scripts keep their syllables.
    EXPECT_EQ(StringUtils::ReverseText(S(u"cafe\u0301 no\u0308")), S(u"o\u0308n e\u0301fac"));
    EXPECT_EQ(StringUtils::ReverseText(S(u"\u0915\u093F\u0924")), S(u"\u0924\u0915\u093F"));
    EXPECT_EQ(StringUtils::ReverseText(StringUtils::ReverseText(S(u"x\u00e9\U0001F600\u03b1"))),
              S(u"x\u00e9\U0001F600\u03b1"));

    EXPECT_EQ(StringUtils::StripPunctuation(
                  S(u"It's 10:30, \"ok\"? [a-b] {c|d} ~e/f\\g*h+i<j>k&l%m$n#o!")),
              S(u"Itsokabcdefghijklmno"));
    // '@', '=', '^', '_', '`' are not in the set; neither are letters beyond ASCII.
    EXPECT_EQ(StringUtils::StripPunctuation(S(u"a@b=c^d_e`f \u00e9\u03b1\t\r\n")),
              S(u"a@b=c^d_e`f\u00e9\u03b1"));
}

// --- Scrambling, replacing, splitting -------------------------------------------------------

TEST(StringUtilsScramble, ShiftMovesCodesUpTo255AndUnshiftRestores) {
    EXPECT_EQ(StringUtils::ShiftChars(S(u"abc"), 1), S(u"bcd"));
    EXPECT_EQ(StringUtils::ShiftChars(S(u"\u00ff"), 1), QString(QChar(0)));
    EXPECT_EQ(StringUtils::ShiftChars(S(u"a"), 256 + 2), S(u"c"));
    EXPECT_EQ(StringUtils::ShiftChars(S(u"c"), -2), S(u"a"));
    EXPECT_EQ(StringUtils::UnshiftChars(S(u"\u0001"), 2), S(u"\u00ff"));
    // Beyond 255 nothing moves.
    EXPECT_EQ(StringUtils::ShiftChars(S(u"\u03b1\U0001F600"), 7), S(u"\u03b1\U0001F600"));

    QString all;
    for (int code = 0; code < 0x500; ++code)
        all += QChar(static_cast<char16_t>(code));
    for (int key : {0, 1, 13, 255, 256, 1000, -7, 0x7fffffff, int(0x80000000)}) {
        const QString shifted = StringUtils::ShiftChars(all, key);
        EXPECT_EQ(shifted.size(), all.size());
        EXPECT_EQ(StringUtils::UnshiftChars(shifted, key), all) << key;
    }
}

TEST(StringUtilsReplace, ReplaceIgnoresCaseAndKeepsTheRest) {
    const struct {
        QString s, find, repl;
        bool all;
        QString result;
    } cases[] = {
        {S(u"say \"hi\" and \"bye\""), S(u"\""), S(u""), true, S(u"say hi and bye")},
        {S(u"Cat cat CAT"), S(u"cat"), S(u"dog"), false, S(u"dog cat CAT")},
        {S(u"Cat cat CAT"), S(u"cAt"), S(u"dog"), true, S(u"dog dog dog")},
        {S(u"aaa"), S(u"aa"), S(u"b"), true, S(u"ba")},
        {S(u"abc"), S(u""), S(u"x"), true, S(u"abc")},
        {S(u"abc"), S(u"z"), S(u"x"), true, S(u"abc")},
        {S(u""), S(u"a"), S(u"x"), true, S(u"")},
        {S(u"x"), S(u"x"), S(u"xx"), true, S(u"xx")}, // no endless loop on a growing text
        // Letters beyond ASCII match their other case too.
        {S(u"\u00c9t\u00e9 \u00e9T\u00c9"), S(u"\u00e9t\u00e9"), S(u"-"), true, S(u"- -")},
        {S(u"\u0391\u03b2 \u03b1\u0392"), S(u"\u03b1\u03b2"), S(u"ab"), true, S(u"ab ab")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::ReplaceText(c.s, c.find, c.repl, c.all), c.result) << show(c.s);
}

TEST(StringUtilsSplit, SplitAtSeparator) {
    const struct {
        QString s, sep;
        QStringList items;
    } cases[] = {
        {S(u"a,,b"), S(u","), {S(u"a"), S(u""), S(u"b")}},
        {S(u"a,b,"), S(u","), {S(u"a"), S(u"b")}},
        {S(u",a"), S(u","), {S(u""), S(u"a")}},
        {S(u","), S(u","), {S(u"")}},
        {S(u"abc"), S(u","), {S(u"abc")}},
        {S(u"Mary-Anne"), S(u"-"), {S(u"Mary"), S(u"Anne")}},
        {S(u"dir\\sub\\file"), S(u"\\"), {S(u"dir"), S(u"sub"), S(u"file")}},
        {S(u"a, b"), S(u","), {S(u"a"), S(u" b")}}, // items are not trimmed
    };
    for (const auto& c : cases) {
        QStringList list{S(u"old")};
        StringUtils::SplitAt(list, c.s, c.sep);
        EXPECT_EQ(list, c.items) << show(c.s);
    }
    QStringList untouched{S(u"old")};
    StringUtils::SplitAt(untouched, QString(), S(u","));
    EXPECT_EQ(untouched, QStringList{S(u"old")});
}

TEST(StringUtilsSplit, CopyRangeAndLastPos) {
    EXPECT_EQ(StringUtils::CopyRange(S(u"abcdef"), 2, 4), S(u"bcd"));
    EXPECT_EQ(StringUtils::CopyRange(S(u"a  b  c"), 2, 6), S(u"b"));
    EXPECT_EQ(StringUtils::CopyRange(S(u"abc"), 3, 2), S(u""));
    EXPECT_EQ(StringUtils::CopyRange(S(u"abc"), 1, 3), S(u"abc"));
    EXPECT_EQ(StringUtils::CopyRange(S(u"abc"), 2, 99), S(u"bc")); // clamped, never past the end

    EXPECT_EQ(StringUtils::LastPos(S(u"/"), S(u"/a/b")), 3);
    EXPECT_EQ(StringUtils::LastPos(S(u"ab"), S(u"abab")), 3);
    EXPECT_EQ(StringUtils::LastPos(S(u"x"), S(u"abc")), 0);
    EXPECT_EQ(StringUtils::LastPos(S(u"x"), S(u"")), 0);
    EXPECT_EQ(StringUtils::LastPos(S(u""), S(u"abc")), 0);
}

// --- URLs -----------------------------------------------------------------------------------

TEST(StringUtilsURL, ParseURLPlacesEachPart) {
    const struct {
        QString url;
        StringUtils::URLParts parts; // scheme, user, password, host, port, path
    } cases[] = {
        {S(u"http://ann@h:8080/a/b"),
         {S(u"http"), S(u"ann"), S(u""), S(u"h"), S(u"8080"), S(u"/a/b")}},
        {S(u"ftp://ann:secret@files.example:21/pub"),
         {S(u"ftp"), S(u"ann"), S(u"secret"), S(u"files.example"), S(u"21"), S(u"/pub")}},
        {S(u"https://example.org"), {S(u"https"), {}, {}, S(u"example.org"), {}, {}}},
        {S(u"svn+ssh://bob@host/repo"),
         {S(u"svn+ssh"), S(u"bob"), {}, S(u"host"), {}, S(u"/repo")}},
        // "@" after the last ":" means the colon is in the user information.
        {S(u"http://a:b@host/x"), {S(u"http"), S(u"a"), S(u"b"), S(u"host"), {}, S(u"/x")}},
        {S(u""), {}},
        // An upper-case scheme is no scheme: the whole text is the remainder.
        {S(u"LOOKUP://Mary"), {S(u"http"), {}, {}, S(u"LOOKUP"), {}, S(u"//Mary")}},
        {S(u"/dir/page.html"), {S(u"http"), {}, {}, {}, {}, S(u"/dir/page.html")}},
        {S(u"//host/p"), {S(u"http"), {}, {}, {}, {}, S(u"/host/p")}},
        {S(u"/"), {S(u"http"), {}, {}, {}, {}, {}}},
        {S(u"http:page.html"), {S(u"http"), {}, {}, {}, {}, S(u"page.html")}},
        {S(u"HTTP://h/p"), {S(u"http"), {}, {}, {}, {}, S(u"/h/p")}},
        {S(u"mailto:ann@example.org"), {S(u"mailto"), S(u"ann"), {}, S(u"example.org"), {}, {}}},
        {S(u"www.example.org:81/i.html"),
         {{}, {}, {}, S(u"www.example.org"), S(u"81"), S(u"/i.html")}},
        {S(u"host"), {{}, {}, {}, S(u"host"), {}, {}}},
    };
    for (const auto& c : cases) {
        const StringUtils::URLParts p = StringUtils::ParseURL(c.url);
        EXPECT_EQ(p.scheme, c.parts.scheme) << show(c.url);
        EXPECT_EQ(p.user, c.parts.user) << show(c.url);
        EXPECT_EQ(p.password, c.parts.password) << show(c.url);
        EXPECT_EQ(p.host, c.parts.host) << show(c.url);
        EXPECT_EQ(p.port, c.parts.port) << show(c.url);
        EXPECT_EQ(p.path, c.parts.path) << show(c.url);
    }
}

TEST(StringUtilsURL, SchemePartAndFileName) {
    const struct {
        QString url, scheme, file;
    } cases[] = {
        {S(u"LOOKUP://Mary"), S(u"LOOKUP:"), S(u"Mary")},
        {S(u"http://www.example.org/dir/page.html"), S(u"http:"), S(u"page.html")},
        {S(u"http://h/dir/page.php?q=a/b"), S(u"http:"), S(u"")}, // "?" before the last "/"
        {S(u"http://h/dir/page.php?q=1"), S(u"http:"), S(u"page.php")},
        {S(u"http://h/dir/"), S(u"http:"), S(u"")},
        {S(u"http://h"), S(u"http:"), S(u"")},
        {S(u"no colon"), S(u""), S(u"")},
        {S(u"  file : x"), S(u"file :"), S(u"")},
        {S(u""), S(u""), S(u"")},
        {S(u"file://My+Article/12"), S(u"file:"), S(u"12")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::URLSchemePart(c.url), c.scheme) << show(c.url);
        EXPECT_EQ(StringUtils::URLFileName(c.url), c.file) << show(c.url);
    }
}

TEST(StringUtilsURL, EncodeAndDecode) {
    const struct {
        QString text;
        bool spaceAsPlus;
        QString encoded;
    } cases[] = {
        {S(u"a b&c"), true, S(u"a+b%26c")},
        {S(u"a b&c"), false, S(u"a%20b%26c")},
        {S(u""), true, S(u"")},
        {S(u"AZaz09"), true, S(u"AZaz09")},
        {S(u"-_.~+%"), true, S(u"%2D%5F%2E%7E%2B%25")},
        {S(u"caf\u00e9\n\x01"), true, S(u"caf%E9%0A%01")},
        {S(u"\u00ff\u0080"), true, S(u"%FF%80")},
        // Beyond 255 characters pass unchanged.
        {S(u"\u03a9mega \u20ac"), true, S(u"\u03a9mega+\u20ac")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::URLEncode(c.text, c.spaceAsPlus), c.encoded) << show(c.text);
        EXPECT_EQ(StringUtils::URLDecode(c.encoded), c.text) << show(c.encoded);
    }
}

TEST(StringUtilsURL, DecodeOddEscapes) {
    const struct {
        QString encoded, text;
    } cases[] = {
        {S(u"100%"), S(u"100%")}, // nothing to read after "%"
        {S(u"%4"), S(u"%4")},     // one character only
        {S(u"%41%42"), S(u"AB")},
        {S(u"%6a%6A"), S(u"jj")},               // lower-case digits
        {S(u"%G1x"), QString(QChar(0)) + u'x'}, // not hex: code 0
        {S(u"%1Hz"), S(u"\u0001z")},            // "1H" reads as hex 1
        {S(u"a+b++"), S(u"a b  ")},
        {S(u"%2B"), S(u"+")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::URLDecode(c.encoded), c.text) << show(c.encoded);
}

TEST(StringUtilsURL, EncodeDecodeRoundTripsEveryCharacter) {
    QString all;
    for (int code = 0; code < 0xD800; ++code)
        all += QChar(static_cast<char16_t>(code));
    all += S(u"\U0001F600");
    EXPECT_EQ(StringUtils::URLDecode(StringUtils::URLEncode(all, true)), all);
    EXPECT_EQ(StringUtils::URLDecode(StringUtils::URLEncode(all, false)), all);
}

TEST(StringUtilsURL, HexToInt) {
    const struct {
        QString text;
        int value;
    } cases[] = {
        {S(u"1FH"), 31}, {S(u"1G"), 0}, {S(u"ff"), 255},      {S(u"0"), 0},
        {S(u""), 0},     {S(u"H"), 0},  {S(u"10h"), 16},      {S(u"7FFFFFFF"), 0x7fffffff},
        {S(u"1HH"), 0},  {S(u" 1"), 0}, {S(u"FFFFFFFF"), -1}, {S(u"\uff21"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::HexToInt(c.text), c.value) << show(c.text);
}

// --- Phrase utilities -----------------------------------------------------------------------

TEST(StringUtilsPhrase, PhraseWords) {
    const struct {
        QString text;
        QStringList words;
    } cases[] = {
        {S(u"good morning, my friend!"), {S(u"good"), S(u"morning"), S(u"my"), S(u"friend")}},
        {S(u"a|b?c.d"), {S(u"a"), S(u"b"), S(u"c"), S(u"d")}},
        // Only the six phrase delimiters split: apostrophes, hyphens and tabs stay.
        {S(u"don't well-known\tx"), {S(u"don't"), S(u"well-known\tx")}},
        {S(u" ,.!?| "), {}},
        {S(u""), {}},
        {S(u"\u00e9t\u00e9 \u03b1"), {S(u"\u00e9t\u00e9"), S(u"\u03b1")}},
    };
    for (const auto& c : cases) {
        QStringList list;
        StringUtils::SplitPhraseWords(c.text, list);
        EXPECT_EQ(list, c.words) << show(c.text);
    }
    EXPECT_EQ(StringUtils::TrimPhraseDelimiters(S(u"| (x) ?")), S(u"(x)"));
    EXPECT_EQ(StringUtils::TrimLeftPhraseDelimiters(S(u".. x ..")), S(u"x .."));
    EXPECT_EQ(StringUtils::TrimRightPhraseDelimiters(S(u".. x ..")), S(u".. x"));
    const StringUtils::WordSplit split = StringUtils::SplitFirstPhraseWord(S(u"  one, two"));
    EXPECT_EQ(split.word, S(u"one"));
    EXPECT_EQ(split.rest, S(u", two"));
}
