/*
 * Maps the property structures to INI sections and back, leaving storage and line limits to
 * IniFile. A read loads the file, fills the shared values through readCommon and, for an article,
 * adds colour, related articles and custom fields. A write loads the existing file first, changes
 * it in memory and ends with close, which reports whether saving worked. Both directions must
 * agree on two ways of counting: Count of the related articles is a last index, while the numbered
 * lists store a number of items.
 */
#include "ArticleProperties.h"

#include "formats/IniFile.h"

namespace {

const QString kProperties = QStringLiteral("Properties");
const QString kOptions = QStringLiteral("Options");
const QString kNotes = QStringLiteral("Notes");
const QString kRelated = QStringLiteral("Related");
const QString kRelatedText = QStringLiteral("RelatedText");
const QString kRelatedId = QStringLiteral("RelatedID");
const QString kMoreProps = QStringLiteral("MoreProps");
const QString kTopicValues = QStringLiteral("TopicValues");
const QString kCount = QStringLiteral("Count");

// True when `text` is kept whole as an item of a numbered list, whatever its number.
bool fitsAsListItem(const QString& text) {
    // The prefix stands for a six-digit item number, so the answer does not depend on where the
    // item ends up. It takes 7 of the 255 characters and leaves 248 for plain Western text, even
    // for item 5, whose own key is shorter.
    const QString line = QStringLiteral("999999=") + text;
    return IniFile::cutLine(line) == line;
}

// The longest start of `text` kept whole as a list item, never splitting a character.
qsizetype fittingLength(const QString& text) {
    qsizetype length = text.size();
    // Stopping at 1 guarantees that the caller removes at least one character per round, so its
    // loop ends.
    while (length > 1 && !fitsAsListItem(text.left(length)))
        --length;
    // A cut between the halves of a surrogate pair moves back by one, so the pair goes to the next
    // line together.
    if (length > 1 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    return length;
}

// A stored line keeps at most 255 characters: a longer line of the notes is broken at spaces
// (inside a word only when the word alone is too long) into lines that are kept whole, so no
// word of the notes is cut off.
QStringList notesThatFit(const QStringList& notes) {
    QStringList lines;
    for (const QString& note : notes) {
        if (fitsAsListItem(note)) {
            lines.append(note);
            continue;
        }
        QString line;
        // Words are gathered until the next one no longer fits. The space at a break is dropped,
        // since the line break takes its place.
        for (const QString& word : note.split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (fitsAsListItem(longer)) {
                line = longer;
                continue;
            }
            if (!line.isEmpty())
                lines.append(line);
            line = word;
            // Reached with a single word in `line`; the loop runs only when that word alone is too
            // long. A word of 300 plain letters gives a line of 248, and the remaining 52 stay in
            // `line` to be joined by the words that follow.
            while (!fitsAsListItem(line)) {
                const qsizetype length = fittingLength(line);
                lines.append(line.left(length));
                line.remove(0, length);
            }
        }
        lines.append(line);
    }
    return lines;
}

// A default is used only when its key is absent: an author stored as empty stays empty. The title
// has no default from the settings.
void readCommon(const IniFile& ini, const PropertyDefaults& defaults, DocumentProperties& out) {
    out.title = ini.readString(kProperties, QStringLiteral("Title"), QString());
    out.author = ini.readString(kProperties, QStringLiteral("Author"), defaults.author);
    out.email = ini.readString(kProperties, QStringLiteral("Email"), defaults.email);
    out.home = ini.readString(kProperties, QStringLiteral("Home"), defaults.home);
    out.source = ini.readString(kProperties, QStringLiteral("Source"), defaults.source);
    out.notes = ini.readList(kNotes);
}

// Leaves out the notes, which the callers must first pass through notesThatFit. Values too long
// for a line are cut here without notice; keptWhole tells beforehand.
void writeCommon(IniFile& ini, const DocumentProperties& in) {
    ini.writeString(kProperties, QStringLiteral("Title"), in.title);
    ini.writeString(kProperties, QStringLiteral("Author"), in.author);
    ini.writeString(kProperties, QStringLiteral("Email"), in.email);
    ini.writeString(kProperties, QStringLiteral("Home"), in.home);
    ini.writeString(kProperties, QStringLiteral("Source"), in.source);
}

QList<RelatedArticle> relatedOf(const IniFile& ini) {
    QList<RelatedArticle> related;
    // Count is the index of the last row, so 0 means one article, and a missing Count reads as -1,
    // meaning none.
    const int last = ini.readInteger(kRelated, kCount, -1);
    if (last < 0)
        return related;
    const QHash<QString, QString> titles = ini.sectionValues(kRelatedText);
    const QHash<QString, QString> ids = ini.sectionValues(kRelatedId);
    // A count far beyond the stored keys (a damaged file) gives no endless list of empty rows.
    const int stored = static_cast<int>(std::max(titles.size(), ids.size()));
    // With Count 1000000 and two stored titles the last row is 1. With nothing stored it is -1 and
    // the loop does not run.
    const int lastShown = std::min(last, stored - 1);
    for (int n = 0; n <= lastShown; ++n) {
        const QString key = QString::number(n);
        related.append({titles.value(key), ids.value(key)});
    }
    return related;
}

QList<CustomField> fieldsOf(const IniFile& ini) {
    const QHash<QString, QString> values = ini.sectionValues(kTopicValues);
    QList<CustomField> fields;
    // sectionValues returns its keys in lower case, so the name must be lowered for the lookup. A
    // nameless field keeps its row but gets no value, matching writeArticle, which stores none for
    // it.
    for (const QString& name : ini.readList(kMoreProps))
        fields.append({name, name.isEmpty() ? QString() : values.value(name.toLower())});
    return fields;
}

} // namespace

namespace PropertyFiles {

QString nodePropertyPath(const QString& workDir, int nodeId) {
    return workDir + QString::number(nodeId) + QStringLiteral(".ini");
}

QString documentPropertyPath(const QString& workDir) {
    return workDir + kDocumentFileName;
}

ArticleProperties readArticle(const QString& path, const PropertyDefaults& defaults) {
    // The object is const and stays unmodified, so its destructor writes nothing back.
    const IniFile ini(path);
    ArticleProperties properties;
    readCommon(ini, defaults, properties);
    properties.background = {ini.readInteger(kOptions, QStringLiteral("bgR"), -1),
                             ini.readInteger(kOptions, QStringLiteral("bgG"), -1),
                             ini.readInteger(kOptions, QStringLiteral("bgB"), -1)};
    properties.related = relatedOf(ini);
    properties.fields = fieldsOf(ini);
    return properties;
}

DocumentProperties readDocument(const QString& path, const PropertyDefaults& defaults) {
    const IniFile ini(path);
    DocumentProperties properties;
    readCommon(ini, defaults, properties);
    return properties;
}

QList<RelatedArticle> readRelated(const QString& path) {
    return relatedOf(IniFile(path));
}

QList<CustomField> readFields(const QString& path) {
    return fieldsOf(IniFile(path));
}

bool writeArticle(const QString& path, const ArticleProperties& properties, QString* error) {
    IniFile ini(path);
    writeCommon(ini, properties);
    ini.writeInteger(kOptions, QStringLiteral("bgR"), properties.background.R);
    ini.writeInteger(kOptions, QStringLiteral("bgG"), properties.background.G);
    ini.writeInteger(kOptions, QStringLiteral("bgB"), properties.background.B);
    ini.writeList(kNotes, notesThatFit(properties.notes));
    // An empty list stores -1. Rows left from a longer earlier list stay in the file, but
    // relatedOf stops at Count and does not show them.
    ini.writeInteger(kRelated, kCount, static_cast<int>(properties.related.size()) - 1);
    for (qsizetype n = 0; n < properties.related.size(); ++n) {
        const QString key = QString::number(n);
        ini.writeString(kRelatedText, key, properties.related.at(n).title);
        ini.writeString(kRelatedId, key, properties.related.at(n).id);
    }
    QStringList names;
    for (const CustomField& field : properties.fields)
        names.append(field.name);
    ini.writeList(kMoreProps, names);
    for (const CustomField& field : properties.fields)
        if (!field.name.isEmpty())
            ini.writeString(kTopicValues, field.name, field.value);
    return ini.close(error);
}

bool keptWhole(const QString& key, const QString& value) {
    // Builds the same line as IniFile::writeString, so the real key counts against the limit:
    // "Title=" leaves 249 plain characters, "Author=" 248.
    const QString line = key + u'=' + value;
    return IniFile::cutLine(line) == line;
}

bool writeDocument(const QString& path, const DocumentProperties& properties, QString* error) {
    IniFile ini(path);
    writeCommon(ini, properties);
    ini.writeList(kNotes, notesThatFit(properties.notes));
    return ini.close(error);
}

} // namespace PropertyFiles
