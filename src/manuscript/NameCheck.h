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

// The caption of the story wizard's node whose children are the cast.
inline const QString kCastListCaption = QStringLiteral("Cast List");
// Words that name a branch of the cast ("Characters", "Minor characters", "Cast",
// "Dramatis Personae", and the same in German, French and Spanish), compared as whole words
// ignoring case.
inline const QStringList kCastWords = {QStringLiteral("cast"),      QStringLiteral("characters"),
                                       QStringLiteral("personae"),  QStringLiteral("figuren"),
                                       QStringLiteral("personen"),  QStringLiteral("personnages"),
                                       QStringLiteral("personajes")};
// Where a node's property file keeps its point-of-view character.
inline const QString kManuscriptSection = QStringLiteral("Manuscript");
inline const QString kPovKey = QStringLiteral("POV");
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

// The names of the cast: the titles of the nodes below each branch of the cast (the story
// wizard's "Cast List", or a branch named like "Characters" or "Cast": isCastBranch), of the
// character sketch and biography nodes (whose page starts with the template's heading), the
// point-of-view characters named in the nodes' property files ("[Manuscript]" "POV"), and the
// names of the document's name list. A name met again (in any case) adds its place to the first.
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
// Why `a` and `b` may be confused, as the person reads it: "same sound, same first letter
// (3 and 4 letters), one letter apart (y added)" and the like; "the same name" for reasons 0.
QString reasonText(const QString& a, const QString& b, int reasons);

// True when a node of this caption holds the cast below it.
bool isCastBranch(const QString& caption);
// True when `node` sits below a branch of the cast.
bool isInCast(const QStandardItem* node);
// The titles of the cast members (the nodes in the cast, not its branches), in the tree's order,
// each once: the points of view offered for a node.
QStringList castTitles(const DocumentSession& session);

} // namespace NameCheck
