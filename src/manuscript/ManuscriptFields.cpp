/*
 * Converts a node's manuscript settings between a ManuscriptFields value and the ini file that
 * keeps them, and works out from those files which nodes are left out. readFrom and writeTo do the
 * conversion on an open IniFile; the functions taking a path open the file around them, and those
 * taking a session first derive the path from the node id. A synopsis is escaped to a single line
 * and, when that line is too long for one key, also stored in pieces that are joined again on
 * reading. Nothing is cached here, so each question about a node reads its file again.
 */
#include "ManuscriptFields.h"

#include "document/DocumentSession.h"
#include "document/NodeTreeModel.h"
#include "formats/ArticleProperties.h"
#include "formats/IniFile.h"

#include <QFile>

#include <functional>

namespace ManuscriptFieldFiles {

namespace {

// Backslashes are doubled as well as line ends being replaced: otherwise a typed backslash
// followed by the letter n would come back from unescaped as a newline.
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// Takes an escape as a pair from left to right, so a doubled backslash before an n gives one
// backslash and a plain n, not a newline. A single backslash at the very end has no partner and is
// kept.
QString unescaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else if (next == u'\\')
            out += u'\\';
        else
            out += c, out += next; // not one of ours: kept as written
    }
    return out;
}

// Measures the whole line, key and equals sign included, so a longer key leaves less room for the
// value.
bool fits(const QString& key, const QString& value) {
    const QString line = key + u'=' + value;
    return IniFile::cutLine(line) == line;
}

// `text` in pieces that each fit as an item of a numbered list; joined they give `text` again.
QStringList pieces(const QString& text) {
    QStringList out;
    QString rest = text;
    // Measured with a six-digit key, so that a piece also fits under the shorter item numbers.
    const QString key = QStringLiteral("999999");
    while (!rest.isEmpty()) {
        qsizetype length = std::min<qsizetype>(rest.size(), 255);
        // Stops at one character even if that does not fit: each pass must take something from
        // `rest`, or the outer loop would not end.
        while (length > 1 && !fits(key, rest.left(length)))
            --length;
        // A cut just after a high surrogate would split one character over two pieces, so the pair
        // moves on to the next piece. The last piece is not cut and needs no check.
        if (length > 1 && length < rest.size() && rest.at(length - 1).isHighSurrogate())
            --length;
        out.append(rest.left(length));
        rest.remove(0, length);
    }
    return out;
}

// The longest start of `text` that the key keeps whole.
QString fittingStart(const QString& key, const QString& text) {
    // Unlike pieces, this may shrink to nothing, because no loop depends on its progress.
    qsizetype length = std::min<qsizetype>(text.size(), 255);
    while (length > 0 && !fits(key, text.left(length)))
        --length;
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

ManuscriptFields readFrom(const IniFile& ini) {
    ManuscriptFields fields;
    const QHash<QString, QString> values = ini.sectionValues(kSection);
    const auto include = values.constFind(kIncludeKey.toLower());
    // Without the key the default of the struct stands, which is included; a number other than 0
    // also means included.
    if (include != values.constEnd())
        fields.include = IniFile::toInteger(include->trimmed(), 1) != 0;
    fields.status = values.value(kStatusKey.toLower());
    fields.pov = values.value(kPovKey.toLower());
    // The list wins over the key, since beside a list the key holds just the start of the
    // synopsis.
    const QStringList longSynopsis = ini.readList(kSynopsisSection);
    const QString stored = longSynopsis.isEmpty() ? values.value(kSynopsisKey.toLower())
                                                  : longSynopsis.join(QString());
    // Unescaping has to wait until the pieces are joined: a cut may fall between a backslash and
    // its letter, and neither half means a newline alone.
    fields.synopsis = unescaped(stored);
    return fields;
}

void writeTo(IniFile& ini, const ManuscriptFields& fields) {
    // An empty value removes its key instead of storing an empty one, and a value that is already
    // there is not written again.
    const auto put = [&ini](const QString& key, const QString& value) {
        if (value.isEmpty()) {
            if (ini.valueExists(kSection, key))
                ini.deleteKey(kSection, key);
        } else if (ini.readString(kSection, key, QString()) != value ||
                   !ini.valueExists(kSection, key)) {
            ini.writeString(kSection, key, value);
        }
    };
    // Included is the default, so "1" is written just over an existing key; a node that was never
    // left out gets no Include key.
    if (!fields.include || ini.valueExists(kSection, kIncludeKey))
        put(kIncludeKey, fields.include ? QStringLiteral("1") : QStringLiteral("0"));
    put(kStatusKey, fields.status);
    put(kPovKey, fields.pov);
    const QString synopsis = escaped(fields.synopsis);
    if (fits(kSynopsisKey, synopsis)) {
        put(kSynopsisKey, synopsis);
        // A list left from an earlier, longer synopsis must go, because readFrom would prefer it
        // to the new key.
        if (ini.sectionExists(kSynopsisSection))
            ini.eraseSection(kSynopsisSection);
    } else {
        put(kSynopsisKey, fittingStart(kSynopsisKey, synopsis));
        const QStringList parts = pieces(synopsis);
        ini.writeList(kSynopsisSection, parts);
    }
}

ManuscriptFields read(const QString& path) {
    if (!QFile::exists(path))
        return {};
    return readFrom(IniFile(path, FileWrite::Sync::Cache));
}

bool write(const QString& path, const ManuscriptFields& fields, QString* error) {
    // Default fields are still written to a file that exists, since that is how earlier values are
    // cleared from it.
    if (!QFile::exists(path) && fields == ManuscriptFields{})
        return true;
    IniFile ini(path, FileWrite::Sync::Cache);
    writeTo(ini, fields);
    return ini.close(error);
}

ManuscriptFields readNode(const DocumentSession& session, int nodeId) {
    if (session.workDir().isEmpty())
        return {};
    return read(session.nodeFilePath(nodeId, QStringLiteral(".ini")));
}

bool writeNode(const DocumentSession& session, int nodeId, const ManuscriptFields& fields,
               QString* error) {
    return write(session.nodeFilePath(nodeId, QStringLiteral(".ini")), fields, error);
}

// Climbs from the item itself to the top of its branch and stops at the first node left out. It
// reads one file per level, so leftOutNodes suits questions about the whole tree better. A null
// item counts as included.
bool isIncluded(const DocumentSession& session, const QStandardItem* item) {
    for (; item; item = item->parent())
        if (!readNode(session, NodeTreeModel::nodeId(item)).include)
            return false;
    return true;
}

QSet<int> leftOutNodes(const DocumentSession& session) {
    QSet<int> out;
    const std::function<void(const QStandardItem*, bool)> walk = [&](const QStandardItem* item,
                                                                     bool parentLeftOut) {
        const int id = NodeTreeModel::nodeId(item);
        // Once a parent is left out the file of the node is not read: its own setting cannot bring
        // it back.
        const bool leftOut = parentLeftOut || !readNode(session, id).include;
        if (leftOut)
            out.insert(id);
        for (int row = 0; row < item->rowCount(); ++row)
            walk(item->child(row), leftOut);
    };
    const NodeTreeModel& tree = session.tree();
    for (int row = 0; row < tree.rowCount(); ++row)
        walk(tree.item(row), false);
    return out;
}

QStringList defaultStatuses() {
    return {QStringLiteral("To do"), QStringLiteral("First draft"), QStringLiteral("Revised"),
            QStringLiteral("Final")};
}

QStringList readStatuses(const QString& documentPropertyPath) {
    if (!QFile::exists(documentPropertyPath))
        return defaultStatuses();
    const IniFile ini(documentPropertyPath, FileWrite::Sync::Cache);
    // A missing section means the defaults, while a section that exists without items gives an
    // empty list.
    if (!ini.sectionExists(kStatusesSection))
        return defaultStatuses();
    return ini.readList(kStatusesSection);
}

bool writeStatuses(const QString& documentPropertyPath, const QStringList& statuses,
                   QString* error) {
    IniFile ini(documentPropertyPath, FileWrite::Sync::Cache);
    ini.writeList(kStatusesSection, statuses);
    return ini.close(error);
}

QStringList documentStatuses(const DocumentSession& session) {
    if (session.workDir().isEmpty())
        return defaultStatuses();
    return readStatuses(PropertyFiles::documentPropertyPath(session.workDir()));
}

bool setDocumentStatuses(const DocumentSession& session, const QStringList& statuses,
                         QString* error) {
    return writeStatuses(PropertyFiles::documentPropertyPath(session.workDir()), statuses, error);
}

} // namespace ManuscriptFieldFiles
