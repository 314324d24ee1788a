#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class DocumentSession;
class IniFile;
class QStandardItem;

// What a node contributes to the manuscript, kept in its property file "<id>.ini":
//
//   [Manuscript] Include   "1" or "0"; missing: included
//                Status    the writer's progress ("First draft"), one of the document's statuses
//                Synopsis  a short summary; newlines kept as "\n", a backslash as "\\"
//                POV       the point-of-view character
//   [Synopsis]   numbered list: the whole synopsis in pieces, when it is longer than a line
//                keeps (then "Synopsis" holds the start that fits)
//
// Writing changes only these keys; every other section and key of the file stays as it was, and
// a file without them reads as an included node with nothing else set.
struct ManuscriptFields {
    bool include = true;
    QString status;
    QString synopsis;
    QString pov;
    bool operator==(const ManuscriptFields&) const = default;
};

namespace ManuscriptFieldFiles {

inline const QString kSection = QStringLiteral("Manuscript");
inline const QString kIncludeKey = QStringLiteral("Include");
inline const QString kStatusKey = QStringLiteral("Status");
inline const QString kSynopsisKey = QStringLiteral("Synopsis");
inline const QString kPovKey = QStringLiteral("POV");
inline const QString kSynopsisSection = QStringLiteral("Synopsis");
// The document's statuses in "File.ini": a numbered list.
inline const QString kStatusesSection = QStringLiteral("Statuses");

ManuscriptFields readFrom(const IniFile& ini);
void writeTo(IniFile& ini, const ManuscriptFields& fields);

// A missing file reads as the defaults.
ManuscriptFields read(const QString& path);
// Writes the fields into the file at `path` (a workspace file); a file that does not exist is
// created only when a field differs from its default.
bool write(const QString& path, const ManuscriptFields& fields, QString* error = nullptr);

// The fields of a node of `session`'s workspace.
ManuscriptFields readNode(const DocumentSession& session, int nodeId);
bool writeNode(const DocumentSession& session, int nodeId, const ManuscriptFields& fields,
               QString* error = nullptr);

// Whether the node of `item` goes into the manuscript: it and every node above it are included
// (a node left out leaves out its branch).
bool isIncluded(const DocumentSession& session, const QStandardItem* item);
// The ids of every node left out of the manuscript, itself or through a node above it, in one
// walk over the tree (each property file read once).
QSet<int> leftOutNodes(const DocumentSession& session);

// The statuses offered when the document names none.
QStringList defaultStatuses();
// The document's statuses (File.ini of the workspace): the defaults when it keeps none.
QStringList readStatuses(const QString& documentPropertyPath);
bool writeStatuses(const QString& documentPropertyPath, const QStringList& statuses,
                   QString* error = nullptr);
QStringList documentStatuses(const DocumentSession& session);
bool setDocumentStatuses(const DocumentSession& session, const QStringList& statuses,
                         QString* error = nullptr);

} // namespace ManuscriptFieldFiles
