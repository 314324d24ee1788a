/*
 * Gathers the character names of a document and finds those a reader could mix up. collectNames
 * draws on the node tree, the page texts, the property files and the name list, and addName merges
 * them into one entry per name with the places it was met. confusablePairs compares that list with
 * itself and clashesOf compares one name with it, both through confusionReasons, whose bits
 * reasonText puts into words. Which nodes count as cast is decided by captions alone, through
 * isCastBranch and isInCast.
 */
#include "NameCheck.h"

#include "PageTextIndex.h"
#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "formats/IniFile.h"
#include "platform/FileWrite.h"
#include "spelling/soundex/Soundex.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <cstdlib>

namespace NameCheck {

namespace {

bool startsSoftly(QStringView name) {
    static const QString soft = QStringLiteral("AEIOUYHW");
    return !name.isEmpty() && soft.contains(name.front().toUpper());
}

// Equal keys match at once. Otherwise both names must start softly, and the keys are compared
// without their first character: "Anna" and "Hannah" differ there alone and so sound alike.
bool soundsAlike(const QString& a, const QString& b) {
    const QString codeA = Soundex::SoundexKey(Soundex::SoundexCode(a));
    const QString codeB = Soundex::SoundexKey(Soundex::SoundexCode(b));
    if (codeA == codeB)
        return true;
    // A leading vowel, H or W sounds much the same: only the consonants after it count.
    return startsSoftly(a) && startsSoftly(b) && codeA.mid(1) == codeB.mid(1);
}

// Both names must be non-empty, because front() has no character to return otherwise;
// confusionReasons checks this before calling.
bool sameShape(const QString& a, const QString& b) {
    return a.front().toCaseFolded() == b.front().toCaseFolded() &&
           std::abs(a.size() - b.size()) <= 1;
}

// True when one letter added, dropped or changed turns `a` into `b` (ignoring case).
bool oneEditApart(const QString& a, const QString& b) {
    const QString x = a.toCaseFolded();
    const QString y = b.toCaseFolded();
    // Equal names are turned away here, which also guarantees that the loop below meets a
    // difference when the lengths are the same.
    if (std::abs(x.size() - y.size()) > 1 || x == y)
        return false;
    const QString& shorter = x.size() <= y.size() ? x : y;
    const QString& longer = x.size() <= y.size() ? y : x;
    // Finds the first difference; what follows it must then be identical. If `shorter` is the
    // start of `longer`, as "Ann" is of "Anne", `i` ends at its length and both remainders are
    // empty.
    qsizetype i = 0;
    while (i < shorter.size() && shorter.at(i) == longer.at(i))
        ++i;
    // A changed letter is skipped in both names, an added one just in the longer. "Karl" and
    // "Carl" differ at 0 and leave "arl" twice; "Mara" and "Marta" differ at 3 and leave "a" from
    // index 3 and from index 4.
    const qsizetype skip = shorter.size() == longer.size() ? 1 : 0;
    return shorter.mid(i + skip) == longer.mid(i + 1);
}

// The spelling met first is the one kept; a later one in another case adds its place, once. The
// order of the calls therefore decides how a name is shown.
void addName(QList<Name>& names, const QString& name, const QString& place) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    for (Name& known : names)
        if (known.name.compare(trimmed, Qt::CaseInsensitive) == 0) {
            if (!known.places.contains(place))
                known.places.append(place);
            return;
        }
    names.append({trimmed, {place}});
}

// The point-of-view character named in a node's property file, if any.
QString povOf(const DocumentSession& session, int nodeId) {
    const QString path = session.nodeFilePath(nodeId, QStringLiteral(".ini"));
    if (session.workDir().isEmpty() || !QFile::exists(path))
        return {};
    const IniFile properties(path, FileWrite::Sync::Cache);
    return properties.readString(kManuscriptSection, kPovKey, QString()).trimmed();
}

// The letter that one edit adds, drops or changes between `a` and `b` ("y added", "C for K").
QString oneEditText(const QString& a, const QString& b) {
    // The first difference is the edited letter only for names that oneEditApart accepts, so
    // reasonText calls this under that bit. "Karl" and "Carl" give "C for K"; "Ana" and "Anna"
    // differ at index 2 and give "n added", in either order.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a.at(i).toCaseFolded() == b.at(i).toCaseFolded())
        ++i;
    if (a.size() == b.size())
        return QCoreApplication::translate("NameCheck", "%1 for %2").arg(b.mid(i, 1), a.mid(i, 1));
    const QString& longer = a.size() > b.size() ? a : b;
    return QCoreApplication::translate("NameCheck", "%1 added").arg(longer.mid(i, 1));
}

// Goes down through all levels, so people inside a group such as "Minor characters" are found too.
// The place recorded is the caption of the direct parent, not of the outermost branch.
void addCastBelow(const QStandardItem* castList, QList<Name>& names) {
    for (int row = 0; row < castList->rowCount(); ++row) {
        const QStandardItem* member = castList->child(row);
        if (!isCastBranch(NodeTreeModel::caption(member))) // "Minor characters" is no name
            addName(names, NodeTreeModel::caption(member), NodeTreeModel::caption(castList));
        addCastBelow(member, names);
    }
}

bool isCharacterPage(const QString& text) {
    // Lines of the page text are ended by a carriage return here. Without one indexOf gives -1,
    // and left(-1) returns the whole text, so a page of one line still works.
    const QString firstLine = text.left(text.indexOf(u'\r')).trimmed();
    return kCharacterPageHeadings.contains(firstLine, Qt::CaseInsensitive);
}

} // namespace

bool isCastBranch(const QString& caption) {
    if (caption.compare(kCastListCaption, Qt::CaseInsensitive) == 0)
        return true;
    // Splitting at every run of non-letters compares whole words: "Minor characters" matches
    // through its second word, while "Castle" does not match "cast".
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    const QStringList words = caption.toCaseFolded().split(nonLetters, Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(),
                       [](const QString& word) { return kCastWords.contains(word); });
}

bool isInCast(const QStandardItem* node) {
    // Starts at the parent, so the outermost cast branch is not itself in the cast. A null node
    // gives false.
    for (const QStandardItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        if (isCastBranch(NodeTreeModel::caption(p)))
            return true;
    return false;
}

QList<Name> collectNames(DocumentSession& session, PageTextIndex& index) {
    QList<Name> names;
    // Points of view are set aside during the walk and added after it, so that the spelling and
    // first place of a name come from its own node where it has one.
    QList<std::pair<QString, QString>> povs; // name, place
    session.tree().forEachNode([&](QStandardItem* node) {
        const QString caption = NodeTreeModel::caption(node);
        // Only the outermost branch starts a descent, as addCastBelow already covers the branches
        // nested in it. Page text is asked for just when a node is outside the cast and reaches
        // the second test.
        if (isCastBranch(caption) && !isInCast(node))
            addCastBelow(node, names); // a branch inside the cast adds its names with it
        else if (!isInCast(node) && isCharacterPage(index.pageText(NodeTreeModel::nodeId(node))))
            addName(names, caption, caption);
        // Read for each node, cast members included, whichever branch above was taken.
        const QString pov = povOf(session, NodeTreeModel::nodeId(node));
        if (!pov.isEmpty())
            povs.append({pov, caption});
    });
    for (const auto& [pov, place] : std::as_const(povs))
        addName(names, pov, QCoreApplication::translate("NameCheck", "POV of %1").arg(place));
    for (const QString& name : nameList(session))
        addName(names, name, QCoreApplication::translate("NameCheck", "name list"));
    return names;
}

QStringList nameList(const DocumentSession& session) {
    QFile file(session.workDir() + kNameListFile);
    if (session.workDir().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    // Trimming also removes the carriage return that setNameList writes before each newline.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.trimmed().isEmpty())
            names.append(line.trimmed());
    return names;
}

bool setNameList(const DocumentSession& session, const QStringList& names, QString* error) {
    QByteArray bytes;
    for (const QString& name : names)
        if (!name.trimmed().isEmpty())
            bytes += name.trimmed().toUtf8() + "\r\n";
    const QString path = session.workDir() + kNameListFile;
    // A list with no names left is stored as no file at all, and a file that is already absent
    // counts as success.
    if (bytes.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    return FileWrite::replaceWhole(path, bytes, FileWrite::Sync::Cache, error);
}

int confusionReasons(const QString& a, const QString& b) {
    // Rejects empty names before sameShape looks at their first letters. The same name in another
    // case is not a confusion, so it gives 0 as well.
    if (a.isEmpty() || b.isEmpty() || a.compare(b, Qt::CaseInsensitive) == 0)
        return 0;
    // The tests are independent and their bits add up: "Mara" and "Marta" have the same first
    // letter and lengths 4 and 5, and are one letter apart, which gives at least 2 + 4 = 6.
    int reasons = 0;
    if (soundsAlike(a, b))
        reasons |= SameSound;
    if (sameShape(a, b))
        reasons |= SameShape;
    if (oneEditApart(a, b))
        reasons |= OneEditApart;
    return reasons;
}

QList<Pair> confusablePairs(const QList<Name>& names) {
    QList<Pair> pairs;
    // Starting `j` after `i` yields each pair once and compares no entry with itself; the work
    // grows with the square of the number of names.
    for (qsizetype i = 0; i < names.size(); ++i)
        for (qsizetype j = i + 1; j < names.size(); ++j)
            if (const int reasons = confusionReasons(names[i].name, names[j].name))
                pairs.append({names[i], names[j], reasons});
    return pairs;
}

QList<Pair> clashesOf(const QString& name, const QString& place, const QList<Name>& names) {
    QList<Pair> clashes;
    // Trimmed like the names that addName stores, so that the comparisons below see the same form.
    const Name asked{name.trimmed(), {place}};
    for (const Name& known : names) {
        if (known.name.compare(asked.name, Qt::CaseInsensitive) == 0) {
            // An entry whose only place is `place` is the asked name itself and no clash. With a
            // second place, or a different one, the name is in use elsewhere and is reported with
            // reasons 0, which reasonText words as "the same name".
            if (known.places.size() > 1 || !known.places.contains(place))
                clashes.append({asked, known, 0});
        } else if (const int reasons = confusionReasons(asked.name, known.name)) {
            clashes.append({asked, known, reasons});
        }
    }
    return clashes;
}

QString reasonText(const QString& a, const QString& b, int reasons) {
    if (reasons == 0)
        return QCoreApplication::translate("NameCheck", "the same name");
    QStringList parts;
    if (reasons & SameSound)
        parts.append(QCoreApplication::translate("NameCheck", "same sound"));
    // The lengths are spelled out only when they differ, in the order of `a` and `b`.
    if (reasons & SameShape) {
        parts.append(
            a.size() == b.size()
                ? QCoreApplication::translate("NameCheck", "same first letter and length")
                : QCoreApplication::translate("NameCheck", "same first letter (%1 and %2 letters)")
                      .arg(a.size())
                      .arg(b.size()));
    }
    if (reasons & OneEditApart)
        parts.append(QCoreApplication::translate("NameCheck", "one letter apart (%1)")
                         .arg(oneEditText(a, b)));
    return parts.join(QStringLiteral(", "));
}

QStringList castTitles(const DocumentSession& session) {
    QStringList titles;
    session.tree().forEachNode([&titles](QStandardItem* node) {
        const QString caption = NodeTreeModel::caption(node).trimmed();
        // Headings of groups are skipped, but the people below them are kept. Duplicates are
        // compared with case here, unlike in addName, so "Anna" and "anna" would both be listed.
        if (isInCast(node) && !isCastBranch(caption) && !caption.isEmpty() &&
            !titles.contains(caption))
            titles.append(caption);
    });
    return titles;
}

} // namespace NameCheck
