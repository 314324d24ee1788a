#include "Manuscript.h"

#include "ManuscriptMarkup.h"
#include "ManuscriptWriter.h"

#include "document/NodeTreeModel.h"
#include "formats/IniFile.h"
#include "formats/RtfFile.h"
#include "manuscript/ManuscriptFields.h"
#include "platform/Errors.h"
#include "platform/ParallelFor.h"
#include "texttools/StringUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct FormatName {
    const char* name;
    Manuscript::Format format;
};

// The order matters where a format has two names: extensionOf() returns the first, so "md" must
// stay ahead of "markdown" and "html" ahead of "htm".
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
    // Reached only by a value outside the enumerators, which is then written as plain text.
    return Manuscript::makeTextWriter();
}

// Counts the ancestors, so an item at the top of the tree has depth 0.
int depthOf(const QStandardItem* item) {
    int depth = 0;
    for (const QStandardItem* p = item->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

// The nodes to compile in tree order, each with its level (1 for the top of what is compiled).
// Nodes left out of the manuscript, themselves or through a node above them, are not taken.
std::vector<std::pair<QStandardItem*, int>>
nodesToCompile(const NodeTreeModel& tree, QStandardItem* branch, const QString& workDir) {
    std::vector<std::pair<QStandardItem*, int>> nodes;
    const int baseDepth = branch ? depthOf(branch) : 0;
    const QDir folder(workDir);
    int leftOutDepth = -1; // the depth of the node whose branch is being left out
    auto take = [&](QStandardItem* item) {
        const int depth = depthOf(item);
        if (leftOutDepth >= 0 && depth > leftOutDepth)
            return;
        leftOutDepth = -1;
        const QString properties =
            folder.filePath(QString::number(NodeTreeModel::nodeId(item)) + QStringLiteral(".ini"));
        if (!ManuscriptFieldFiles::read(properties).include) {
            leftOutDepth = depth;
            return;
        }
        nodes.emplace_back(item, depth - baseDepth + 1);
    };
    if (branch) {
        // forEachNode walks the whole tree; the branch is the run of nodes below `branch`.
        bool inside = false;
        bool aboveIncluded = true;
        tree.forEachNode([&](QStandardItem* item) {
            if (item == branch) {
                inside = true;
                // A branch below a node that is left out is left out with it.
                for (QStandardItem* p = item->parent(); p && aboveIncluded; p = p->parent())
                    aboveIncluded = ManuscriptFieldFiles::read(
                                        folder.filePath(QString::number(NodeTreeModel::nodeId(p)) +
                                                        QStringLiteral(".ini")))
                                        .include;
            } else if (inside && depthOf(item) <= baseDepth) {
                inside = false;
            }
            if (inside && aboveIncluded)
                take(item);
        });
    } else {
        tree.forEachNode(take);
    }
    return nodes;
}

// A page in the manuscript's own layout: its emphasis stays (bold, italic, underline, super- and
// subscript, strike-through), its fonts, sizes, colours, highlights and paragraph indents and
// spacing go; only centred and right-aligned paragraphs keep their alignment.
void plainManuscriptPage(QTextDocument& page) {
    QTextCursor cursor(&page);
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        for (const int property :
             {int(QTextFormat::TextIndent), int(QTextFormat::BlockLeftMargin),
              int(QTextFormat::BlockRightMargin), int(QTextFormat::BlockTopMargin),
              int(QTextFormat::BlockBottomMargin), int(QTextFormat::LineHeight),
              int(QTextFormat::LineHeightType), int(QTextFormat::BackgroundBrush)})
            format.clearProperty(property);
        if (!(format.alignment() & (Qt::AlignHCenter | Qt::AlignRight)))
            format.clearProperty(QTextFormat::BlockAlignment);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        // The stretches are read before any is rewritten: a rewritten stretch may join its
        // neighbour, which ends the fragments the walk would still visit.
        struct Stretch {
            int start;
            int end;
            QTextCharFormat format;
        };
        std::vector<Stretch> stretches;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && !fragment.charFormat().isImageFormat())
                stretches.push_back({fragment.position(), fragment.position() + fragment.length(),
                                     fragment.charFormat()});
        }
        for (Stretch& stretch : stretches) {
            for (const int property :
                 {int(QTextFormat::FontFamilies), int(QTextFormat::FontFamily),
                  int(QTextFormat::FontPointSize), int(QTextFormat::FontPixelSize),
                  int(QTextFormat::FontStyleHint), int(QTextFormat::ForegroundBrush),
                  int(QTextFormat::BackgroundBrush)})
                stretch.format.clearProperty(property);
            cursor.setPosition(stretch.start);
            cursor.setPosition(stretch.end, QTextCursor::KeepAnchor);
            cursor.setCharFormat(stretch.format);
        }
    }
}

// The last word of the author's name.
QString surnameOf(const QString& author) {
    const QStringList words = author.simplified().split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.last();
}

// A title short enough for the running header: up to a colon, at most four words.
QString shortTitleOf(const QString& title) {
    QString shortTitle = title.section(u':', 0, 0).simplified();
    const QStringList words = shortTitle.split(u' ', Qt::SkipEmptyParts);
    if (words.size() > 4)
        shortTitle = words.mid(0, 4).join(u' ');
    return shortTitle;
}

// How the node at `level` starts under a preset other than the draft. `previousLevel` is the
// level of the node written before (0 for none).
Manuscript::NodeStart presetStart(const Manuscript::Options& options, int level, int previousLevel,
                                  const QString& title) {
    Manuscript::NodeStart start;
    start.level = level;
    start.title = title;
    if (level <= options.chapterLevel) {
        start.heading = true;
        start.breakBefore =
            previousLevel == 0 ? Manuscript::NodeBreak::None : Manuscript::NodeBreak::Page;
        start.chapter = level == options.chapterLevel;
    } else {
        start.heading = false;
        // A scene after another scene (or the text below one) of the same chapter.
        start.breakBefore = level == options.sceneLevel && previousLevel >= options.sceneLevel
                                ? Manuscript::NodeBreak::Scene
                                : Manuscript::NodeBreak::None;
    }
    return start;
}

bool loadPage(const QString& workDir, int nodeId, QTextDocument& page, QString* error) {
    // The file is named after the node id, so node 12 is read from 12.rtf.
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

// The pages of the nodes to compile, read a batch at a time on the processors there are, the next
// batch while the writer takes the pages of this one: reading and preparing a page costs more
// than the disk, and the writer takes one page after another.
class PageBatches {
public:
    // What is done to each page as it is read: its hidden text is always taken out.
    struct Preparation {
        bool countWords = false;
        bool plain = false; // in the manuscript's own layout (plainManuscriptPage)
    };
    struct Page {
        std::unique_ptr<QTextDocument> document;
        int words = 0;
    };

    PageBatches(const std::vector<std::pair<QStandardItem*, int>>& nodes, const QString& workDir,
                Preparation preparation)
        : m_nodes(nodes), m_workDir(workDir), m_preparation(preparation),
          m_thread(QThread::currentThread()) {
        startReading(0);
    }
    // A batch still being read is waited for (std::future does).
    ~PageBatches() = default;

    // The page of node `index` (in the order of `nodes`), asked for in order; null (and
    // `error`) when its file could not be read.
    Page* page(size_t index, QString* error) {
        while (index >= m_current.first + m_current.pages.size()) {
            m_current = m_next.get();
            startReading(m_current.first + m_current.pages.size());
        }
        const size_t at = index - m_current.first;
        Page& page = m_current.pages[at];
        if (!page.document) {
            Errors::fail(error, m_current.errors.at(qsizetype(at)));
            return nullptr;
        }
        return &page;
    }

private:
    static constexpr size_t kBatch = 128;

    struct Batch {
        size_t first = 0;
        std::vector<Page> pages;
        QStringList errors;
    };

    void startReading(size_t first) {
        if (first >= m_nodes.size())
            return;
        m_next = std::async(std::launch::async, [this, first] { return read(first); });
    }

    Batch read(size_t first) const {
        Batch batch;
        batch.first = first;
        const size_t count = std::min(kBatch, m_nodes.size() - first);
        batch.pages.resize(count);
        batch.errors = QStringList(qsizetype(count), QString());
        ParallelFor::run(qsizetype(count), [&](qsizetype i) {
            auto document = std::make_unique<QTextDocument>();
            document->setUndoRedoEnabled(false);
            if (!loadPage(m_workDir, NodeTreeModel::nodeId(m_nodes[first + size_t(i)].first),
                          *document, &batch.errors[i]))
                return;
            ManuscriptMarkup::removeHiddenText(*document);
            if (m_preparation.countWords)
                batch.pages[size_t(i)].words = StringUtils::CountWords(document->toPlainText());
            if (m_preparation.plain)
                plainManuscriptPage(*document);
            // The writer uses the page on the thread that compiles.
            document->moveToThread(m_thread);
            batch.pages[size_t(i)].document = std::move(document);
        });
        return batch;
    }

    const std::vector<std::pair<QStandardItem*, int>>& m_nodes;
    QString m_workDir;
    Preparation m_preparation;
    QThread* m_thread;
    Batch m_current;
    std::future<Batch> m_next;
};

} // namespace

// Case does not matter, so "DOCX" is found as well; an unknown name gives nullopt.
std::optional<Manuscript::Format> Manuscript::formatFromName(const QString& name) {
    for (const FormatName& entry : kFormatNames)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.format;
    return std::nullopt;
}

// The suffix is what follows the last dot: "book.v2.epub" gives Epub. A path without a suffix
// yields an empty name, which matches no entry.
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
    // Canonical paths resolve links and "..", so the document is recognised under another spelling
    // too. They are empty for files that do not exist, hence the exists() checks first; otherwise
    // two missing files would compare as equal.
    if (documentPath.isEmpty() || !target.exists() || !document.exists() ||
        target.canonicalFilePath() != document.canonicalFilePath())
        return true;
    return Errors::fail(error, QCoreApplication::translate(
                                   "Manuscript",
                                   "%1 is the document itself; the manuscript needs a file of "
                                   "its own")
                                   .arg(QDir::toNativeSeparators(outPath)));
}

std::optional<Manuscript::Preset> Manuscript::presetFromName(const QString& name) {
    for (const Preset preset : {Preset::Draft, Preset::Manuscript, Preset::Reading})
        if (name.compare(presetName(preset), Qt::CaseInsensitive) == 0)
            return preset;
    return std::nullopt;
}

QString Manuscript::presetName(Preset preset) {
    switch (preset) {
    case Preset::Draft:
        return QStringLiteral("draft");
    case Preset::Manuscript:
        return QStringLiteral("manuscript");
    case Preset::Reading:
        return QStringLiteral("reading");
    }
    return QStringLiteral("draft");
}

bool Manuscript::validLevels(int chapterLevel, int sceneLevel) {
    return chapterLevel >= 1 && chapterLevel <= kDeepestLevel &&
           (sceneLevel == 0 || (sceneLevel > chapterLevel && sceneLevel <= kDeepestLevel));
}

int Manuscript::approximateWordCount(int words) {
    if (words <= 0)
        return 0;
    const int step = words < 10000 ? 100 : 1000;
    return std::max(step, (words + step / 2) / step * step);
}

QString Manuscript::wordCountText(int approximateWords) {
    if (approximateWords <= 0)
        return {};
    return QCoreApplication::translate("Manuscript", "about %1 words")
        .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(approximateWords));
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
    const bool draft = options.preset == Preset::Draft;
    if (!draft && !validLevels(options.chapterLevel, options.sceneLevel))
        return Errors::fail(error, QCoreApplication::translate(
                                       "Manuscript", "chapters at level %1 and scenes at level %2 "
                                                     "cannot be laid out")
                                       .arg(options.chapterLevel)
                                       .arg(options.sceneLevel));
    auto nodes = nodesToCompile(tree, branch, workDir);

    // A whole tree under one top node is a book: its title names the manuscript and its
    // children are the first level of headings.
    QString bookTitle;
    QStandardItem* book = nullptr;
    if (!draft && !branch && tree.invisibleRootItem()->rowCount() == 1 && !nodes.empty() &&
        nodes.front().first == tree.invisibleRootItem()->child(0)) {
        book = nodes.front().first;
        bookTitle = NodeTreeModel::caption(book).trimmed();
        for (auto& node : nodes)
            --node.second;
    }

    QString title;
    QString author;
    QString contact;
    const QString propertiesPath = QDir(workDir).filePath(QStringLiteral("File.ini"));
    if (QFileInfo::exists(propertiesPath)) {
        IniFile properties(propertiesPath);
        const QString section = QStringLiteral("Properties");
        title = properties.readString(section, QStringLiteral("Title"), QString()).trimmed();
        author = properties.readString(section, QStringLiteral("Author"), QString()).trimmed();
        contact = properties.readString(section, QStringLiteral("Email"), QString()).trimmed();
    }
    if (title.isEmpty())
        title = bookTitle;

    Layout layout;
    layout.preset = options.preset;
    if (options.preset == Preset::Manuscript) {
        layout.sceneMark = QStringLiteral("#");
        layout.bodyFont = options.bodyFont == BodyFont::Courier ? QStringLiteral("Courier New")
                                                                : QStringLiteral("Times New Roman");
        layout.author = author;
        layout.contact = contact;
        QStringList header;
        if (const QString surname = surnameOf(author); !surname.isEmpty())
            header << surname;
        if (const QString shortTitle = shortTitleOf(title); !shortTitle.isEmpty())
            header << shortTitle;
        layout.headerPrefix = header.isEmpty()
                                  ? QString()
                                  : header.join(QStringLiteral(" / ")) + QStringLiteral(" / ");
    }

    std::unique_ptr<Writer> writer = makeWriter(format);
    writer->setLayout(layout);
    if (!writer->start(outPath, error))
        return false;
    const bool manuscript = layout.standardManuscript();
    if (options.titlePage && !title.isEmpty()) {
        if (manuscript && writer->needsWordCountFirst()) {
            int words = 0;
            PageBatches counted(nodes, workDir, {true, false});
            for (size_t k = 0; k < nodes.size(); ++k) {
                const PageBatches::Page* page = counted.page(k, error);
                if (!page)
                    return false;
                words += page->words;
            }
            writer->setWordCount(approximateWordCount(words));
        }
        writer->titlePage(title, author);
    }

    int done = 0;
    int previousLevel = 0;
    int words = 0;
    PageBatches pages(nodes, workDir, {manuscript, manuscript});
    for (size_t k = 0; k < nodes.size(); ++k) {
        const auto& [item, level] = nodes[k];
        PageBatches::Page* read = pages.page(k, error);
        if (!read)
            return false;
        QTextDocument& page = *read->document;
        words += read->words;
        if (item == book) {
            // The book's own page, if it has one, opens the manuscript without a heading.
            if (!page.toPlainText().trimmed().isEmpty()) {
                writer->beginNode({1, bookTitle, false, NodeBreak::None});
                writer->page(page);
                previousLevel = 1;
            }
        } else if (draft) {
            writer->beginNode({level, NodeTreeModel::caption(item), options.headings,
                               done == 0 ? NodeBreak::None : options.nodeBreak});
            writer->page(page);
        } else {
            writer->beginNode(
                presetStart(options, level, previousLevel, NodeTreeModel::caption(item)));
            if (!page.isEmpty()) // a chapter without text of its own adds no empty line
                writer->page(page);
            previousLevel = level;
        }
        read->document.reset(); // written: only the batch being written is held
        ++done;
        if (progress)
            progress(done, static_cast<int>(nodes.size()));
    }
    if (layout.standardManuscript()) {
        // "END" after the last line, centred.
        QTextDocument end;
        QTextCursor cursor(&end);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
        cursor.insertText(QStringLiteral("END"));
        writer->page(end);
        writer->setWordCount(approximateWordCount(words));
    }
    if (!writer->finish(outPath, error))
        return false;
    if (warnings)
        *warnings = writer->warnings();
    return true;
}
