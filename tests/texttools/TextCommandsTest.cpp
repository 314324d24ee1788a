/*
 * Checks the text commands that work on plain strings, with no editor involved: case changes, line
 * commands, arithmetic, scrambling and the stored scramble key. Most tests run a table of inputs
 * through one function and compare whole strings, so spaces and CR LF line ends in the expected
 * text are part of the contract. The scrambler tests instead walk through all 65536 UTF-16 code
 * units. The settings test is the one that touches state outside itself, and it removes its key at
 * both ends.
 */
#include "texttools/TextCommands.h"

#include "platform/AppSettings.h"

#include <gtest/gtest.h>

namespace {

// Reads up to the terminating null, so a literal with a null inside would be cut short there.
QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

} // namespace

TEST(TextCommands, ChangeCaseModes) {
    // The sample mixes wrong-way case, punctuation, an apostrophe and accented letters. The
    // accented letters come back unchanged in each mode, while the plain T between them does
    // change. Title and InitialCaps also turn punctuation into word gaps, so "o'neil" becomes "O
    // Neil" and ". " shrinks to one space. InitialCaps raises first letters and leaves the rest,
    // which is why "hELLO" gives "HELLO" there but "Hello" in Title.
    const QString text = S(u"hELLO. wORLD, o'neil \u00e9T\u00c9");
    const struct {
        TextCommands::CaseMode mode;
        QString result;
    } cases[] = {
        {TextCommands::CaseMode::Sentence, S(u"Hello. world, o'neil \u00e9t\u00c9")},
        {TextCommands::CaseMode::Lower, S(u"hello. world, o'neil \u00e9t\u00c9")},
        {TextCommands::CaseMode::Upper, S(u"HELLO. WORLD, O'NEIL \u00e9T\u00c9")},
        {TextCommands::CaseMode::Title, S(u"Hello World O Neil \u00e9t\u00c9")},
        {TextCommands::CaseMode::InitialCaps, S(u"HELLO WORLD O Neil \u00e9T\u00c9")},
        {TextCommands::CaseMode::Toggle, S(u"Hello. World, O'NEIL \u00e9t\u00c9")},
        {TextCommands::CaseMode::None, text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextCommands::ChangeCase(text, c.mode), c.result) << int(c.mode);
    // Sentence mode raises the first letter of the whole selection; a full stop does not start a
    // new capital.
    EXPECT_EQ(TextCommands::ChangeCase(S(u"one. two. three"), TextCommands::CaseMode::Sentence),
              S(u"One. two. three"));
}

TEST(TextCommands, LineCommands) {
    // Blank has a narrow meaning in these cases: an empty line or one of one or two spaces counts,
    // but three spaces or a tab count as text. So reformatting "a", " ", "  ", "   ", "b" ends the
    // paragraph twice and then joins "   " to "b ". A line end at the very end of the input does
    // not open another, empty line, and a lone CR ends a line just as LF does.
    const struct {
        // The pointer type takes exactly one argument. SortLines fits it through a one-argument
        // overload, since a default value for the locale would not convert to this type.
        QString (*command)(const QString&);
        const char* name;
        QString selection, result;
    } cases[] = {
        {TextCommands::JoinLines, "join", S(u"first\r\nsecond"), S(u"first second ")},
        {TextCommands::JoinLines, "join", S(u"first \nsecond\n"), S(u"first second ")},
        {TextCommands::JoinLines, "join", S(u"\n"), S(u" ")},
        {TextCommands::JoinLines, "join", S(u"a\n\nb\rc"), S(u"a  b c ")},
        {TextCommands::JoinLines, "join", S(u""), S(u"")},
        {TextCommands::ReformatLines, "reformat", S(u"a\nb\n\nc"), S(u"a b \r\nc \r\n")},
        {TextCommands::ReformatLines, "reformat", S(u"a\n\n\nb"), S(u"a \r\n\r\nb \r\n")},
        {TextCommands::ReformatLines, "reformat", S(u"a\n \n  \n   \nb"),
         S(u"a \r\n\r\n   b \r\n")},
        {TextCommands::ReformatLines, "reformat", S(u"\nx"), S(u"\r\nx \r\n")},
        {TextCommands::ReformatLines, "reformat", S(u"x\n"), S(u"x \r\n")},
        {TextCommands::RemoveBlankLines, "remove", S(u"a\n\n \n  \n   \n\t\nb"),
         S(u"a\r\n   \r\n\t\r\nb\r\n")},
        {TextCommands::RemoveBlankLines, "remove", S(u"\n\n"), S(u"")},
        {TextCommands::RemoveBlankLines, "remove", S(u"only"), S(u"only\r\n")},
        {TextCommands::SortLines, "sort", S(u"pear\nApple\nbanana"),
         S(u"Apple\r\nbanana\r\npear\r\n")},
        {TextCommands::SortLines, "sort", S(u"b\na\nb\na"), S(u"a\r\na\r\nb\r\nb\r\n")},
        {TextCommands::SortLines, "sort", S(u"b\r\na\r\n"), S(u"a\r\nb\r\n")},
        {TextCommands::SortLines, "sort", S(u"z"), S(u"z\r\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.command(c.selection), c.result) << c.name << ": " << c.selection.toStdString();
}

TEST(TextCommands, SortIgnoresCaseAndKeepsDuplicates) {
    const QString selection = S(u"delta\nAlpha\nalpha\nCharlie\nbravo\nALPHA");
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        // Every sorted line ends with CR LF, the last one too, so the split yields one extra empty
        // string at the end.
        const QStringList sorted = TextCommands::SortLines(selection, locale).split(S(u"\r\n"));
        ASSERT_EQ(sorted.size(), 7); // six lines and the empty text after the final line end
        // The three spellings compare equal apart from case, and their order among themselves may
        // differ by locale. Lower-casing them checks that all three survive and come first without
        // fixing that order.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sorted.at(i).toLower(), S(u"alpha")) << locale.name().toStdString();
        EXPECT_EQ(sorted.mid(3), (QStringList{S(u"bravo"), S(u"Charlie"), S(u"delta"), S(u"")}))
            << locale.name().toStdString();
    }
    // The locale's collation puts accented letters beside their base letter.
    EXPECT_EQ(TextCommands::SortLines(S(u"zebra\n\u00c9clair\neagle"), QLocale(QLocale::English)),
              S(u"eagle\r\n\u00c9clair\r\nzebra\r\n"));
}

TEST(TextCommands, EvaluateReadsArithmeticAsPeopleWriteIt) {
    // Less obvious readings in the table: a trailing "=" is ignored, "$10" and "0x10" are both
    // hexadecimal 16 and so add up to 32, and the typographic signs for times, divide and minus
    // work like the ASCII ones. Results are rounded to ten digits, which turns 0.1+0.2 into a
    // clean 0.3, and they are not limited to 32-bit integers.
    const struct {
        QString selection;
        QString result; // empty: not evaluated
    } cases[] = {
        {S(u"12*3"), S(u"36")},
        {S(u"1+2+3"), S(u"6")},
        {S(u"2+3*4"), S(u"14")},
        {S(u"(2+3)*4"), S(u"20")},
        {S(u"12 * 3"), S(u"36")},
        {S(u"  8 - 3 \r\n"), S(u"5")},
        {S(u"7/2"), S(u"3.5")},
        {S(u"-7/2"), S(u"-3.5")},
        {S(u"-3"), S(u"-3")},
        {S(u"42"), S(u"42")},
        {S(u"2*-3"), S(u"-6")},
        {S(u"-(2+3)"), S(u"-5")},
        {S(u"1.5+2.25"), S(u"3.75")},
        {S(u"10/4="), S(u"2.5")},
        {S(u"1/3"), S(u"0.3333333333")},
        {S(u"3 \u00d7 4 \u2212 2"), S(u"10")},
        {S(u"6 \u00f7 4"), S(u"1.5")},
        {S(u"$10+0x10"), S(u"32")},
        {S(u"0.1+0.2"), S(u"0.3")},
        {S(u"2147483647+1"), S(u"2147483648")},
        {S(u"5/0"), QString()},
        {S(u"abc"), QString()},
        {S(u"3+"), QString()},
        {S(u"(1+2"), QString()},
        {S(u"1+2)"), QString()},
        {S(u"Chapter 3"), QString()},
        {S(u"  \t\r\n"), QString()},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a reason left by one case cannot satisfy the check of
        // the next.
        QString why;
        const std::optional<QString> result = TextCommands::EvaluateSelection(c.selection, &why);
        if (c.result.isEmpty()) {
            EXPECT_FALSE(result.has_value()) << c.selection.toStdString() << " gave "
                                             << result.value_or(QString()).toStdString();
            EXPECT_FALSE(why.isEmpty()) << c.selection.toStdString();
        } else {
            // A fatal check, because the next statement dereferences the optional.
            ASSERT_TRUE(result.has_value())
                << c.selection.toStdString() << ": " << why.toStdString();
            EXPECT_EQ(result->toStdString(), c.result.toStdString()) << c.selection.toStdString();
        }
    }
    QString why;
    TextCommands::EvaluateSelection(S(u"5/0"), &why);
    EXPECT_TRUE(why.contains(QStringLiteral("division by zero"))) << why.toStdString();
}

TEST(TextCommands, ScramblerRoundTripsEveryCharacterAndKey) {
    QString all;
    // Includes lone surrogates and the null character, so the text is not valid Unicode
    // throughout; the scrambler has to treat it as plain code units.
    for (int code = 0; code < 0x10000; ++code)
        all += QChar(static_cast<char16_t>(code));
    // Both rings, 32 to 126 and 161 to 255, hold 95 characters, so 94, 95 and 96 sit around one
    // full turn. The last two keys are the largest and smallest int; the smallest has no positive
    // counterpart, so unscrambling by simply negating the key would overflow. The cast keeps the
    // list all int, as 0x80000000 is an unsigned literal.
    for (int key : {TextCommands::kDefaultScrambleKey, 0, 1, 94, 95, 96, 256, -1, -1000, 0x7fffffff,
                    int(0x80000000)}) {
        const QString scrambled = TextCommands::ScrambleText(all, key);
        ASSERT_EQ(scrambled.size(), all.size());
        EXPECT_EQ(TextCommands::UnscrambleText(scrambled, key), all) << key;
    }
}

TEST(TextCommands, ScramblerMovesOnlyPrintableCharactersWithinTheirRing) {
    const int key = TextCommands::kDefaultScrambleKey;
    for (int code = 0; code < 0x10000; ++code) {
        const QChar c(static_cast<char16_t>(code));
        const char16_t out = TextCommands::ScrambleText(QString(c), key).at(0).unicode();
        const bool ascii = code >= 32 && code <= 126;
        const bool latin = code >= 161 && code <= 255;
        if (ascii) {
            EXPECT_TRUE(out >= 32 && out <= 126) << code;
            // Needs a default key that really moves characters; a shift by whole turns of the
            // 95-place ring would leave each one where it was.
            EXPECT_NE(out, code) << code;
        } else if (latin) {
            EXPECT_TRUE(out >= 161 && out <= 255) << code;
            EXPECT_NE(out, code) << code;
        } else {
            EXPECT_EQ(out, code) << code; // line breaks, controls, no-break space, beyond 255
        }
    }
    // One step past the end of a ring wraps to its start: 126 goes to 32, and in the next check
    // 255 goes to 161.
    EXPECT_EQ(TextCommands::ScrambleText(S(u"~"), 1), S(u" "));
    EXPECT_EQ(TextCommands::ScrambleText(S(u"\u00ff"), 1), S(u"\u00a1"));
    EXPECT_EQ(TextCommands::ScrambleText(S(u"a\r\nb"), 1), S(u"b\r\nc"));
}

TEST(TextCommands, ScrambleKeyComesFromTheSettings) {
    // Clearing the entry first makes the default case independent of whatever an earlier run
    // stored.
    auto settings = AppSettings::general();
    settings->remove(QLatin1String(TextCommands::kScrambleKeySetting));
    settings->sync();
    EXPECT_EQ(TextCommands::ScrambleKeySetting(), TextCommands::kDefaultScrambleKey);
    settings->setValue(QLatin1String(TextCommands::kScrambleKeySetting), 1234);
    settings->sync();
    EXPECT_EQ(TextCommands::ScrambleKeySetting(), 1234);
    // Text that does not parse as a number must fall back to the default key, not to 0.
    settings->setValue(QLatin1String(TextCommands::kScrambleKeySetting),
                       QStringLiteral("not a number"));
    settings->sync();
    EXPECT_EQ(TextCommands::ScrambleKeySetting(), TextCommands::kDefaultScrambleKey);
    // Leaves no test value behind for other code that reads the same settings.
    settings->remove(QLatin1String(TextCommands::kScrambleKeySetting));
}
