/*
 * Plays spell-check runs over a QTextDocument with a scripted person answering, and compares what
 * the run reported with what was expected. ScriptedRun owns the page and gives the run hooks that
 * record each stop, highlight and progress value and hand back the next prepared answer. The
 * parameterised cases compare stops, outcome and final text; the single tests pin positions,
 * ranges, counts, protected text, tables and errors. A test prepares a ScriptedRun, calls make(),
 * then checkPage() or checkRange(), and reads the records afterwards.
 */
#include "spelling/SpellCheckRun.h"

#include "SpellingTestLists.h"
#include "formats/TextAttributes.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <deque>

#include <gtest/gtest.h>

namespace {

// The dictionary and suggestions of these tests. "teh" and "the" share the code T, "colour",
// "col" and "our" have suggestions, "zzx" has a code whose table line is empty.
SpellingTestLists& testLists() {
    // Built on first use and shared by the tests that pass no lists of their own. A test that adds
    // words needs its own SpellingTestLists, or the word would stay known to later tests.
    static SpellingTestLists lists(
        {"a", "and", "b", "cat", "dog", "don", "mat", "on", "sat", "the", "well-known", "yy"},
        {"the", "tea", "color", "cool", "or"}, {Soundex::SoundexCode(u"zzx")});
    return lists;
}

using Answer = SpellAnswer;

// A person answering the stops from a script, remembering each stop.
struct ScriptedRun {
    QTextDocument page;
    std::deque<SpellDecision> answers;
    QStringList stops;              // the words, in order
    QList<int> shownAt;             // where each stop highlighted its word (-1: nowhere)
    QList<QStringList> suggestions; // what each stop offered
    QList<int> progress;
    int modifiedCalls = 0;
    QList<std::pair<int, int>> highlights;
    // Runs after the stop is recorded and before its answer is taken, so a test can change the
    // page or the lists while the run waits for the person.
    std::function<void(const SpellStop&)> onStop;

    explicit ScriptedRun(const QString& text, std::deque<SpellDecision> script = {})
        : answers(std::move(script)) {
        page.setPlainText(text);
    }

    // The hooks capture this, so the ScriptedRun has to outlive the returned run; the tests
    // declare it first, which makes it the last of the two to be destroyed.
    SpellCheckRun make(const SpellingLists& lists = testLists().lists) {
        SpellCheckRun::Hooks hooks;
        hooks.ask = [this](const SpellStop& stop) {
            stops.append(stop.word);
            shownAt.append(stop.shown.start);
            suggestions.append(stop.lookup.suggestions);
            if (onStop)
                onStop(stop);
            // ADD_FAILURE records the failure without leaving the lambda, so an answer is still
            // due: Stop ends the run here, and front() is not called on an empty deque.
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected stop at " << stop.word.toStdString();
                return SpellDecision{Answer::Stop, {}};
            }
            SpellDecision next = answers.front();
            answers.pop_front();
            return next;
        };
        hooks.highlight = [this](int start, int length) { highlights.append({start, length}); };
        hooks.progress = [this](int percent) { progress.append(percent); };
        hooks.markModified = [this] { ++modifiedCalls; };
        return SpellCheckRun(lists, page, std::move(hooks));
    }
};

struct RunCase {
    const char* name;
    const char* text;
    std::deque<SpellDecision> answers;
    QStringList stops;
    const char* after;
    SpellCheckRun::Outcome outcome = SpellCheckRun::Outcome::Finished;
};

class SpellRunPages : public ::testing::TestWithParam<RunCase> {};

TEST_P(SpellRunPages, StopsAtReportedWordsInOrderAndActsOnTheAnswers) {
    const RunCase& c = GetParam();
    ScriptedRun run(QString::fromUtf8(c.text), c.answers);
    SpellCheckRun spell = run.make();
    EXPECT_EQ(spell.checkPage(), c.outcome);
    EXPECT_EQ(run.stops, c.stops);
    EXPECT_EQ(run.page.toPlainText(), QString::fromUtf8(c.after));
    EXPECT_TRUE(run.answers.empty()) << "answers left over";
}

const SpellDecision kIgnore{Answer::Ignore, {}};
const SpellDecision kStop{Answer::Stop, {}};

// In replace_all_with_the_word_inside one answer serves three places; another stop at an inserted
// teh would find the script empty and fail. In typographic_punctuation the apostrophe of cat's
// leaves cat, which is known, and s, which stops; don't leaves don and t in the same way.
// close_after_add_goes_on adds nothing to the lists, so the second teh stops again.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpellRunPages,
    ::testing::Values(
        RunCase{"all_known", "the cat sat on the mat", {}, {}, "the cat sat on the mat"},
        RunCase{"replace_each",
                "Teh cat sat on teh mat",
                {{Answer::Replace, "The"}, {Answer::Replace, "the"}},
                {"Teh", "teh"},
                "The cat sat on the mat"},
        // The replacement holds the word itself: Replace All goes on after it and ends, and the
        // run does not stop at the word inside the replacements.
        RunCase{"replace_all_with_the_word_inside",
                "teh cat teh dog teh",
                {{Answer::ReplaceAll, "teh the"}},
                {"teh"},
                "teh the cat teh the dog teh the"},
        RunCase{"replace_all_then_the_word_is_gone",
                "teh cat teh zzx",
                {{Answer::ReplaceAll, "the"}, kIgnore},
                {"teh", "zzx"},
                "the cat the zzx"},
        // After Ignore All on colour, every later word inside the ignore text passes; the test
        // is case-sensitive.
        RunCase{"ignore_all_is_a_substring_test",
                "colour cat colour col our Colour",
                {{Answer::IgnoreAll, {}}, kIgnore},
                {"colour", "Colour"},
                "colour cat colour col our Colour"},
        RunCase{
            "ignore_stops_again", "teh and teh", {kIgnore, kIgnore}, {"teh", "teh"}, "teh and teh"},
        // Replace changes the occurrence shown, not the first one of the page.
        RunCase{"replace_after_ignore_changes_the_second",
                "teh and teh",
                {kIgnore, {Answer::Replace, "the"}},
                {"teh", "teh"},
                "teh and the"},
        RunCase{"stop_ends_at_once",
                "teh teh teh",
                {kStop},
                {"teh"},
                "teh teh teh",
                SpellCheckRun::Outcome::Stopped},
        // The Replace With box starts empty: Replace alone deletes the word.
        RunCase{"empty_replacement_deletes", "a teh b", {{Answer::Replace, {}}}, {"teh"}, "a  b"},
        // Apostrophes split words, hyphens do not.
        RunCase{
            "apostrophes_and_hyphens", "don't well-known", {kIgnore}, {"t"}, "don't well-known"},
        RunCase{"empty_table_line_still_stops", "zzx cat", {kIgnore}, {"zzx"}, "zzx cat"},
        // A word whose code has no suggestions still stops, as it is marked in the page.
        RunCase{"no_code_still_stops", "qqq cat 1984", {kIgnore}, {"qqq"}, "qqq cat 1984"},
        // Typographic quotes, apostrophes and the ellipsis are not part of words.
        RunCase{"typographic_punctuation",
                "\u201cTeh cat\u2019s mat\u2026\u201d \u2018cat\u2019 don\u2019t teh\u2014cat",
                {kIgnore, kIgnore, kIgnore, kIgnore},
                {"Teh", "s", "t", "teh"},
                "\u201cTeh cat\u2019s mat\u2026\u201d \u2018cat\u2019 don\u2019t teh\u2014cat"},
        RunCase{"close_after_add_goes_on",
                "teh cat teh",
                {{Answer::Close, {}}, {Answer::Close, {}}},
                {"teh", "teh"},
                "teh cat teh"},
        RunCase{"paragraphs",
                "the cat\nteh dog\n\ncolour",
                {{Answer::Replace, "the"}, kStop},
                {"teh", "colour"},
                "the cat\nthe dog\n\ncolour",
                SpellCheckRun::Outcome::Stopped}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// A case-sensitive search for teh from the top would land inside tehx at 4. The third stop has to
// show 9, the word itself, and the last one 17, past the place that was ignored.
TEST(SpellCheckRun, EachStopShowsItsOwnOccurrence) {
    ScriptedRun run(QStringLiteral("Teh tehx teh and teh"), {kIgnore, kIgnore, kIgnore, kIgnore});
    SpellCheckRun spell = run.make();
    spell.checkPage();
    EXPECT_EQ(run.stops, QStringList({"Teh", "tehx", "teh", "teh"}));
    EXPECT_EQ(run.shownAt, QList<int>({0, 4, 9, 17})); // Ignore ignores that one place
    // A capitalised word gets capitalised suggestions; the others keep the table's case.
    EXPECT_EQ(run.suggestions.at(0), QStringList({"The", "Tea"}));
    EXPECT_EQ(run.suggestions.at(2), QStringList({"the", "tea"}));
}

// The single answer covers the places at 0 and 8. Replacements are counted one by one, giving 2,
// while the modified hook is called once for the whole answer.
TEST(SpellCheckRun, AfterReplaceAllTheRunGoesOnWithoutAskingAboutTheWordAgain) {
    ScriptedRun run(QStringLiteral("teh cat teh"), {{Answer::ReplaceAll, QStringLiteral("the")}});
    SpellCheckRun spell = run.make();
    EXPECT_EQ(spell.checkPage(), SpellCheckRun::Outcome::Finished);
    EXPECT_EQ(run.shownAt, QList<int>({0}));
    EXPECT_EQ(run.page.toPlainText(), QStringLiteral("the cat the"));
    EXPECT_EQ(spell.replacements(), 2);
    EXPECT_EQ(run.modifiedCalls, 1);
}

TEST(SpellCheckRun, ReplaceAllMarksTheDocumentModifiedEvenWhenNothingWasReplaced) {
    ScriptedRun run(QStringLiteral("teh"), {{Answer::ReplaceAll, QStringLiteral("the")}});
    // The page changes between the stop and the answer: nothing is left to replace.
    run.onStop = [&run](const SpellStop&) { run.page.setPlainText(QStringLiteral("cat")); };
    SpellCheckRun spell = run.make();
    spell.checkPage();
    EXPECT_EQ(spell.replacements(), 0);
    EXPECT_EQ(run.modifiedCalls, 1);
}

// Each value is the share of words that come before the current one: 0, 1, 2 and 3 of 4. The hook
// therefore does not see 100 from a finished run.
TEST(SpellCheckRun, ProgressGoesUpOncePerWord) {
    ScriptedRun run(QStringLiteral("the cat sat on"));
    SpellCheckRun spell = run.make();
    spell.checkPage();
    EXPECT_EQ(run.progress, QList<int>({0, 25, 50, 75}));
}

TEST(SpellCheckRun, EmptyPagesAndRangesHaveNothingToCheck) {
    // Braces are needed: with round brackets C++ would read the line as the declaration of a
    // function.
    ScriptedRun run{QString()};
    SpellCheckRun spell = run.make();
    EXPECT_EQ(spell.checkPage(), SpellCheckRun::Outcome::NothingToCheck);
    run.page.setPlainText(QStringLiteral("teh"));
    // A length of 0 selects nothing, although position 1 lies inside the unknown word teh; the
    // widening to whole words needs a range with some length.
    EXPECT_EQ(spell.checkRange(1, 0), SpellCheckRun::Outcome::NothingToCheck);
    EXPECT_TRUE(run.stops.isEmpty());
}

// checkRange takes a start and a length: 9 and 7 cover the positions 9 to 15. The teh at 0 and the
// one at 17 lie outside, so even Replace All has to leave them alone.
TEST(SpellCheckRun, RangeRunChecksAndReplacesOnlyInsideTheRange) {
    ScriptedRun run(QStringLiteral("teh cat. teh dog teh"),
                    {{Answer::ReplaceAll, QStringLiteral("the")}});
    SpellCheckRun spell = run.make();
    EXPECT_EQ(spell.checkRange(9, 7), SpellCheckRun::Outcome::Finished); // "teh dog"
    EXPECT_EQ(run.stops, QStringList({"teh"}));
    EXPECT_EQ(run.shownAt, QList<int>({9}));
    EXPECT_EQ(run.page.toPlainText(), QStringLiteral("teh cat. the dog teh"));
}

// The range covers 3 to 9. Replacing the first teh by "the a" adds two characters and moves the
// second from 7 to 9, so that it ends at 11, beyond the old end. The end of the range has to move
// along, or that word would be missed.
TEST(SpellCheckRun, RangeFollowsTheReplacementsMadeInsideIt) {
    ScriptedRun run(QStringLiteral("yy teh teh yy"), {{Answer::Replace, QStringLiteral("the a")},
                                                      {Answer::Replace, QStringLiteral("the")}});
    SpellCheckRun spell = run.make();
    spell.checkRange(3, 7);
    EXPECT_EQ(run.shownAt, QList<int>({3, 9}));
    EXPECT_EQ(run.page.toPlainText(), QStringLiteral("yy the a the yy"));
}

TEST(SpellCheckRun, ARangeCuttingWordsChecksTheWholeWords) {
    // The range starts inside "ateh" and ends inside "dgo": both are checked whole.
    ScriptedRun run(QStringLiteral("ateh cat dgo on"),
                    {{Answer::Replace, QStringLiteral("the")}, kIgnore});
    SpellCheckRun spell = run.make();
    // The range covers 1 to 9, and 9 is the d of dgo. Replacing ateh by the shorter "the" moves
    // dgo from 9 to 8, where the second stop shows it.
    spell.checkRange(1, 9);
    EXPECT_EQ(run.stops, QStringList({"ateh", "dgo"}));
    EXPECT_EQ(run.shownAt, QList<int>({0, 8}));
    EXPECT_EQ(run.page.toPlainText(), QStringLiteral("the cat dgo on"));
}

TEST(SpellCheckRun, ProtectedTextIsNeverReplaced) {
    ScriptedRun run(QStringLiteral("teh cat teh"), {{Answer::ReplaceAll, QStringLiteral("the")}});
    QTextCursor cursor(&run.page);
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat locked;
    TextAttributes::setProtected(locked, true);
    cursor.mergeCharFormat(locked);
    SpellCheckRun spell = run.make();
    spell.checkPage();
    EXPECT_EQ(run.page.toPlainText(), QStringLiteral("teh cat the"));
    // The protected place is passed over without ending the Replace All, so only the teh at 8
    // counts.
    EXPECT_EQ(spell.replacements(), 1);
    EXPECT_EQ(run.shownAt, QList<int>({0})); // the protected word stops the run once
}

// The object takes one position: cat fills 0 to 2 and the object 3, so teh starts at 4. If the
// object did not separate words, cat and teh would run into one.
TEST(SpellCheckRun, WordsAroundPicturesAndTablesAreFoundInThePage) {
    ScriptedRun run(QString(), {{Answer::Replace, QStringLiteral("the")},
                                {Answer::Replace, QStringLiteral("the")}});
    QTextCursor cursor(&run.page);
    cursor.insertText(QStringLiteral("cat"));
    cursor.insertText(QString(QChar(0xFFFC))); // an object between two words
    cursor.insertText(QStringLiteral("teh"));
    QTextTable* table = cursor.insertTable(1, 2);
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("teh"));
    SpellCheckRun spell = run.make();
    spell.checkPage();
    EXPECT_EQ(run.stops, QStringList({"teh", "teh"}));
    EXPECT_EQ(run.shownAt.first(), 4);
    EXPECT_EQ(spell.replacements(), 2);
    EXPECT_FALSE(run.page.toPlainText().contains(QStringLiteral("teh")));
}

// Uses lists of its own because the first stop changes them. The hook adds the word while the run
// waits, Close then carries on, and a stop at the second Zoë would fail for want of an answer.
TEST(SpellCheckRun, AddGoesOnToTheNextUnknownWordAndTheAddedWordPassesLater) {
    SpellingTestLists own({"cat", "the"}, {"the", "receive"});
    ScriptedRun run(QStringLiteral("Zo\u00eb cat recieve Zo\u00eb"),
                    {{Answer::Close, {}}, kIgnore});
    run.onStop = [&own](const SpellStop& stop) {
        if (stop.word.startsWith(u'Z')) {
            ASSERT_TRUE(own.lists.AddCustomWord(stop.lookup.notFound));
        }
    };
    SpellCheckRun spell = run.make(own.lists);
    EXPECT_EQ(spell.checkPage(), SpellCheckRun::Outcome::Finished);
    EXPECT_EQ(run.stops, QStringList({"Zo\u00eb", "recieve"}));
    EXPECT_EQ(run.suggestions.at(1), QStringList({"receive"}));
    // The file holds the word lower-cased, with ë as the single byte EB and a CR LF line end.
    EXPECT_EQ(TestFiles::readBytes(own.dir + u"english.cust"), QByteArray("zo\xeb\r\n"));
}

TEST(SpellCheckRun, TableShorterThanItsHashEndsTheRunWithAnError) {
    SpellingTestLists broken({"cat"}, {"the"});
    broken.write(QStringLiteral("english.table"), {});
    // Loaded again after the table file was emptied: the hash file still lists the code of teh,
    // but no table line goes with it. The known word cat passes, and the run fails at teh before
    // the person is asked.
    broken.lists.LoadSpellingLists(broken.dir);
    ScriptedRun run(QStringLiteral("cat teh"));
    SpellCheckRun spell = run.make(broken.lists);
    EXPECT_EQ(spell.checkPage(), SpellCheckRun::Outcome::Failed);
    EXPECT_TRUE(spell.error().contains(QStringLiteral("english.table")));
    EXPECT_TRUE(run.stops.isEmpty());
}

} // namespace
