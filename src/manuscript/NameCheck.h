#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DocumentSession;
class PageTextIndex;
class QStandardItem;

// Character names a reader may confuse: the cast of a document and the pairs that look or sound
// alike.
namespace NameCheck {

// The caption of the node whose children are the cast.
inline const QString kCastListCaption = QStringLiteral("Cast List");
// The first lines of the character sketch and biography templates.
inline const QStringList kCharacterPageHeadings = {QStringLiteral("Character Sketch"),
                                                   QStringLiteral("Character Biography")};
// The document's own list of further names, one a line (UTF-8).
inline const QString kNameListFile = QStringLiteral("Names.txt");

struct Name {
    QString name;
    QStringList places; // the titles of the nodes the name comes from, or "name list"
};

// Why two names may be confused; a pair has one or more.
enum Reason {
    SameSound = 1,    // the same Soundex code
    SameShape = 2,    // the same first letter and a length within one
    OneEditApart = 4, // one letter added, dropped or changed
};

struct Pair {
    Name first;
    Name second;
    int reasons = 0;
};

// The names of the cast: the titles of the nodes below each "Cast List" node, of the character
// sketch and biography nodes (whose page starts with the template's heading), and the names of
// the document's name list. A name met again (in any case) adds its place to the first.
QList<Name> collectNames(DocumentSession& session, PageTextIndex& index);
// The extra names of the document's name list; saving writes the list beside the node files.
QStringList nameList(const DocumentSession& session);
bool setNameList(const DocumentSession& session, const QStringList& names,
                 QString* error = nullptr);

// The reasons why `a` and `b` may be confused; 0 when none (or when they are the same name).
// The Soundex code treats a leading H or W like a vowel, so "Anna" sounds like "Hannah".
int confusionReasons(const QString& a, const QString& b);
// Every pair of `names` that may be confused, in the order of the names.
QList<Pair> confusablePairs(const QList<Name>& names);
// The names of `names` that `name` may be confused with, and the reasons; a name spelt the same
// (in any case) at another place than `place` counts as a clash too (reasons 0).
QList<Pair> clashesOf(const QString& name, const QString& place, const QList<Name>& names);
// "same sound, one letter apart" and the like.
QString reasonText(int reasons);

// True when `node` sits below a "Cast List" node.
bool isInCast(const QStandardItem* node);

} // namespace NameCheck
