#pragma once

#include "formats/ColorParts.h"

#include <QList>
#include <QString>
#include <QStringList>

// The property files of a document: "<id>.ini" for a node (article) and "File.ini" for the
// document, both in the document workspace, both packed into the document file with the other
// member files. A missing file reads as empty (with the defaults below); values that are not
// numbers read as their defaults.
//
//   [Properties] Title, Author, Email, Home, Source
//   [Options]    bgR, bgG, bgB          background colour parts; all three -1: none set
//   [Notes]      numbered list, one item per line
//   [Related]    Count                  index of the last related article; -1: none
//   [RelatedText], [RelatedID]  0 .. Count: title and decimal node id of each related article
//   [MoreProps]  numbered list of field names (empty names kept)
//   [TopicValues] one key per field name: its value
//
// The document file holds only [Properties] and [Notes].

// What fills the boxes of a property file that does not name them: the writer's settings
// DefaultAuthor, DefaultEMail, DefaultHomePage and DefaultSource.
struct PropertyDefaults {
    QString author;
    QString email;
    QString home;
    QString source;
};

struct RelatedArticle {
    QString title;
    QString id; // as stored; a decimal node id unless the file was edited by hand
    bool operator==(const RelatedArticle&) const = default;
};

struct CustomField {
    QString name;
    QString value;
    bool operator==(const CustomField&) const = default;
};

struct DocumentProperties {
    QString title;
    QString author;
    QString email;
    QString home;
    QString source;
    QStringList notes;
};

struct ArticleProperties : DocumentProperties {
    static constexpr qint32 kNoColourPart = -1;
    TColorParts background{kNoColourPart, kNoColourPart, kNoColourPart};
    QList<RelatedArticle> related;
    QList<CustomField> fields;

    bool hasBackground() const {
        return !(background.R == kNoColourPart && background.G == kNoColourPart &&
                 background.B == kNoColourPart);
    }
};

namespace PropertyFiles {

inline const QString kDocumentFileName = QStringLiteral("File.ini");

// "<workDir><id>.ini" and "<workDir>File.ini"; `workDir` ends with '/'.
QString nodePropertyPath(const QString& workDir, int nodeId);
QString documentPropertyPath(const QString& workDir);

ArticleProperties readArticle(const QString& path, const PropertyDefaults& defaults);
DocumentProperties readDocument(const QString& path, const PropertyDefaults& defaults);
// Just the related articles or the fields (the related-articles view, "Copy From").
QList<RelatedArticle> readRelated(const QString& path);
QList<CustomField> readFields(const QString& path);

// Writes every value into the file (other keys it holds stay); false with a reason when the
// file cannot be written. Field values are stored only for fields with a name.
bool writeArticle(const QString& path, const ArticleProperties& properties,
                  QString* error = nullptr);
bool writeDocument(const QString& path, const DocumentProperties& properties,
                   QString* error = nullptr);
// True when the file keeps `value` under `key` whole: a line keeps at most 255 characters (fewer
// with accents and other signs), and a longer value would be cut.
bool keptWhole(const QString& key, const QString& value);

} // namespace PropertyFiles
