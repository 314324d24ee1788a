/*
 * Finds a substitute font for characters that a text's own font lacks and writes that font's
 * family into the document. applyFallback walks the text in a first pass, asks familyHas and
 * familyFor about single characters and collects the runs to change; a second pass merges the new
 * families in. Both lookups go through one cache shared by the whole process, and each takes its
 * mutex itself. Failed lookups are cached as well, so fontconfig is asked once for each question.
 */
#include "FontFallback.h"

#include <QHash>
#include <QMutex>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <vector>

namespace {

// FcCharSetCopy hands out a counted reference and FcCharSetDestroy gives it back, so each copy
// needs exactly one call of this.
struct CharSetDeleter {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

// What fontconfig answered, kept for the life of the program: the font list does not change
// while a manuscript is written, and the same characters come again and again.
struct Cache {
    // Guards both tables and stays locked during the fontconfig calls that fill them.
    QMutex mutex;
    // A null pointer is an answer too: no match, or a match without a character set.
    QHash<QString, std::shared_ptr<FcCharSet>> familyCharsets; // the best match's characters
    QHash<QPair<QString, char32_t>, QString> fallbacks;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// The caller owns the pattern and must destroy it. An empty family adds no name, which leaves the
// choice to fontconfig's configuration.
FcPattern* patternFor(const QString& family) {
    FcPattern* pattern = FcPatternCreate();
    if (!family.isEmpty())
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    // Both substitutions have to run before a pattern is given to FcFontMatch or FcFontSort.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

// The characters of the font fontconfig matches for `family`; the cache's mutex is held.
std::shared_ptr<FcCharSet> charsetOf(Cache& c, const QString& family) {
    const auto found = c.familyCharsets.constFind(family);
    if (found != c.familyCharsets.constEnd())
        return *found;
    std::shared_ptr<FcCharSet> result;
    FcPattern* pattern = patternFor(family);
    FcResult outcome = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &outcome);
    FcCharSet* set = nullptr;
    // The set found here belongs to `match`, so a reference is taken before `match` is destroyed.
    if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &set) == FcResultMatch)
        result.reset(FcCharSetCopy(set), CharSetDeleter());
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    c.familyCharsets.insert(family, result);
    return result;
}

// Characters that need no glyph of their own: spaces, controls and format characters.
bool needsNoGlyph(char32_t c) {
    if (c < 0x20 || c == 0x7F || c == 0xFFFC || c == 0x2028 || c == 0x2029)
        return true;
    // Variation selectors are tested by range because their category is Mark_NonSpacing, which
    // would otherwise send them on as marks.
    const QChar::Category category = QChar::category(c);
    return category == QChar::Separator_Space || category == QChar::Other_Format ||
           category == QChar::Other_Control || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

bool isMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

bool FontFallback::familyHas(const QString& family, char32_t character) {
    Cache& c = cache();
    const QMutexLocker lock(&c.mutex);
    const std::shared_ptr<FcCharSet> set = charsetOf(c, family);
    return set && FcCharSetHasChar(set.get(), character);
}

QString FontFallback::familyFor(const QString& family, char32_t character) {
    Cache& c = cache();
    // The mutex is not recursive, so familyHas must not be called while this lock is held.
    const QMutexLocker lock(&c.mutex);
    const QPair<QString, char32_t> key(family, character);
    const auto found = c.fallbacks.constFind(key);
    if (found != c.fallbacks.constEnd())
        return *found;
    QString result;
    FcPattern* pattern = patternFor(family);
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    FcResult outcome = FcResultNoMatch;
    // FcFalse keeps the list untrimmed, in order of closeness to the pattern. The character set in
    // the pattern only influences the ranking, so the loop still checks each font.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &outcome);
    for (int i = 0; fonts && i < fonts->nfont && result.isEmpty(); ++i) {
        FcCharSet* set = nullptr;
        FcChar8* name = nullptr;
        // `name` points into the font's pattern; fromUtf8 copies it before the set is destroyed.
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &set) == FcResultMatch &&
            FcCharSetHasChar(set, character) &&
            FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch)
            result = QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    c.fallbacks.insert(key, result);
    return result;
}

void FontFallback::applyFallback(QTextDocument& document, QList<char32_t>* missing) {
    const QString defaultFamily = document.defaultFont().family();
    struct Change {
        int position;
        int length;
        QString family;
    };
    // Merging a format can split or join fragments, so nothing is changed while the iterators are
    // in use.
    std::vector<Change> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().isImageFormat())
                continue;
            const QStringList families = fragment.charFormat().fontFamilies().toStringList();
            const QString family =
                families.isEmpty() || families.first().isEmpty() ? defaultFamily : families.first();
            const QString text = fragment.text();
            QString previous; // the family the last letter was given ("" for its own)
            for (qsizetype i = 0; i < text.size();) {
                const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                                       ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                       : text.at(i).unicode();
                // Document positions count UTF-16 units: U+1F9FF takes two, U+00E9 one.
                const int units = c > 0xFFFF ? 2 : 1;
                const int position = fragment.position() + int(i);
                i += units;
                // `previous` survives a skipped character, but the run does not: substituted
                // letters at 10, 11 and 13 with a space at 12 give the runs (10, 2) and (13, 1).
                if (needsNoGlyph(c))
                    continue;
                QString chosen;
                // Tried before the text's own font, so that a letter and its mark are drawn from
                // the same font.
                if (isMark(c) && !previous.isEmpty() && familyHas(previous, c))
                    chosen = previous;
                else if (!familyHas(family, c))
                    chosen = familyFor(family, c);
                else {
                    previous.clear();
                    continue;
                }
                if (chosen.isEmpty()) {
                    if (missing && !missing->contains(c))
                        missing->append(c);
                    continue;
                }
                previous = chosen;
                if (!changes.empty() && changes.back().family == chosen &&
                    changes.back().position + changes.back().length == position)
                    changes.back().length += units;
                else
                    changes.push_back({position, units, chosen});
            }
        }
    }
    // Merging formats moves no text, so the positions collected above stay valid throughout the
    // loop.
    QTextCursor cursor(&document);
    for (const Change& change : changes) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        // Only the family is set, so the merge leaves size, weight and other properties alone.
        QTextCharFormat format;
        format.setFontFamilies(QStringList{change.family});
        cursor.mergeCharFormat(format);
    }
}

// Pads to at least four digits: 0xE9 becomes "U+00e9", then "U+00E9" through toUpper. An empty
// list gives an empty string.
QString FontFallback::codePoints(const QList<char32_t>& characters) {
    QStringList names;
    for (const char32_t c : characters)
        names << QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
    return names.join(QStringLiteral(", "));
}
