#include "Manuscript.h"

#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"

#include "document/NodeTreeModel.h"
#include "editing/IniFile.h"
#include "editing/RtfFile.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <utility>
#include <vector>

namespace {

struct FormatName {
    const char* name;
    Manuscript::Format format;
};

const FormatName kFormatNames[] = {
    {"odt", Manuscript::Format::Odt},     {"docx", Manuscript::Format::Docx},
    {"epub", Manuscript::Format::Epub},   {"pdf", Manuscript::Format::Pdf},
    {"md", Manuscript::Format::Markdown}, {"markdown", Manuscript::Format::Markdown},
    {"html", Manuscript::Format::Html},   {"htm", Manuscript::Format::Html},
    {"txt", Manuscript::Format::Text},    {"text", Manuscript::Format::Text},
};

std::unique_ptr<Manuscript::Writer> makeWriter(Manuscript::Format format) {
    switch (format) {
    case Manuscript::Format::Odt:
        return Manuscript::makeOdtWriter();
    case Manuscript::Format::Docx:
        return Manuscript::makeDocxWriter();
    case Manuscript::Format::Epub:
        return Manuscript::makeEpubWriter();
    case Manuscript::Format::Pdf:
        return Manuscript::makePdfWriter();
    case Manuscript::Format::Markdown:
        return Manuscript::makeMarkdownWriter();
    case Manuscript::Format::Html:
        return Manuscript::makeHtmlWriter();
    case Manuscript::Format::Text:
        return Manuscript::makeTextWriter();
    }
    return Manuscript::makeTextWriter();
}

int depthOf(const QStandardItem* item) {
    int depth = 0;
    for (const QStandardItem* p = item->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

// The nodes to compile in tree order, each with its level (1 for the top of what is compiled).
std::vector<std::pair<QStandardItem*, int>> nodesToCompile(const NodeTreeModel& tree,
                                                           QStandardItem* branch) {
    std::vector<std::pair<QStandardItem*, int>> nodes;
    const int baseDepth = branch ? depthOf(branch) : 0;
    auto take = [&](QStandardItem* item) {
        nodes.emplace_back(item, depthOf(item) - baseDepth + 1);
    };
    if (branch) {
        // forEachNode walks the whole tree; the branch is the run of nodes below `branch`.
        bool inside = false;
        tree.forEachNode([&](QStandardItem* item) {
            if (item == branch)
                inside = true;
            else if (inside && depthOf(item) <= baseDepth)
                inside = false;
            if (inside)
                take(item);
        });
    } else {
        tree.forEachNode(take);
    }
    return nodes;
}

bool loadPage(const QString& workDir, int nodeId, QTextDocument& page, QString* error) {
    const QString path = QDir(workDir).filePath(QString::number(nodeId) + QStringLiteral(".rtf"));
    if (!QFileInfo::exists(path))
        return true; // a node without a text file has an empty page
    QString reason;
    if (!RtfFile::load(path, page, &reason))
        return Errors::fail(error, QCoreApplication::translate(
                                       "Manuscript", "the page of node %1 could not be read: %2")
                                       .arg(nodeId)
                                       .arg(reason));
    return true;
}

} // namespace

std::optional<Manuscript::Format> Manuscript::formatFromName(const QString& name) {
    for (const FormatName& entry : kFormatNames)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.format;
    return std::nullopt;
}

std::optional<Manuscript::Format> Manuscript::formatFromPath(const QString& path) {
    return formatFromName(QFileInfo(path).suffix());
}

QString Manuscript::extensionOf(Format format) {
    for (const FormatName& entry : kFormatNames)
        if (entry.format == format)
            return QLatin1String(entry.name);
    return QStringLiteral("txt");
}

bool Manuscript::isSafeTarget(const QString& outPath, const QString& documentPath, QString* error) {
    const QFileInfo target(outPath);
    const QFileInfo document(documentPath);
    if (documentPath.isEmpty() || !target.exists() || !document.exists() ||
        target.canonicalFilePath() != document.canonicalFilePath())
        return true;
    return Errors::fail(error, QCoreApplication::translate(
                                   "Manuscript",
                                   "%1 is the document itself; the manuscript needs a file of "
                                   "its own")
                                   .arg(QDir::toNativeSeparators(outPath)));
}

bool Manuscript::compile(const NodeTreeModel& tree, const QString& workDir, const QString& outPath,
                         Format format, const Options& options, const Progress& progress,
                         QString* error) {
    return compile(tree, workDir, outPath, format, options, progress, nullptr, error);
}

bool Manuscript::compile(const NodeTreeModel& tree, const QString& workDir, const QString& outPath,
                         Format format, const Options& options, const Progress& progress,
                         QStringList* warnings, QString* error) {
    if (warnings)
        warnings->clear();
    QStandardItem* branch = nullptr;
    if (options.branchId) {
        branch = tree.findById(*options.branchId);
        if (!branch)
            return Errors::fail(
                error, QCoreApplication::translate("Manuscript", "there is no node with id %1")
                           .arg(*options.branchId));
    }
    const auto nodes = nodesToCompile(tree, branch);
    std::unique_ptr<Writer> writer = makeWriter(format);
    if (!writer->start(outPath, error))
        return false;

    const QString propertiesPath = QDir(workDir).filePath(QStringLiteral("File.ini"));
    if (options.titlePage && QFileInfo::exists(propertiesPath)) {
        IniFile properties(propertiesPath);
        const QString title =
            properties.readString(QStringLiteral("Properties"), QStringLiteral("Title"), QString());
        if (!title.trimmed().isEmpty())
            writer->titlePage(title.trimmed(), properties
                                                   .readString(QStringLiteral("Properties"),
                                                               QStringLiteral("Author"), QString())
                                                   .trimmed());
    }

    int done = 0;
    for (const auto& [item, level] : nodes) {
        QTextDocument page;
        if (!loadPage(workDir, NodeTreeModel::nodeId(item), page, error))
            return false;
        ManuscriptMarkup::removeHiddenText(page);
        writer->beginNode({level, NodeTreeModel::caption(item), options.headings,
                           done == 0 ? NodeBreak::None : options.nodeBreak});
        writer->page(page);
        ++done;
        if (progress)
            progress(done, static_cast<int>(nodes.size()));
    }
    if (!writer->finish(outPath, error))
        return false;
    if (warnings)
        *warnings = writer->warnings();
    return true;
}
