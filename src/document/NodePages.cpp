/*
 * Moves the text, grid and picture of the current node between the session's shared pages and the
 * node's files in the workspace. Selecting another node runs through SwitchNode: the shown pages
 * are stored under the old id, then the id changes, then the property file and the three pages of
 * the new node are read. What counts as changed is decided against a baseline taken after each
 * load or store: the text document's modified flag, the grid's formatted text and the picture's
 * bytes. While pages are loading, m_loading keeps the views' change signals from marking the
 * document as modified.
 */
#include "NodePages.h"

#include "document/DocumentSession.h"
#include "document/MatrixFile.h"
#include "formats/ColorParts.h"
#include "formats/IniFile.h"
#include "formats/RtfFile.h"
#include "platform/Errors.h"
#include "platform/FileWrite.h"
#include "platform/Host.h"
#include "platform/Prompter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTextDocument>

namespace {

// Fallback handed to readInteger; it lies outside 0 to 255, so a missing part stays distinct from
// a part of 0.
constexpr qint32 kNoColourPart = -1;
constexpr qint32 kWindowBackground = static_cast<qint32>(0x80000005u);

QByteArray jpegOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

// The user's own files are synced to disk; the pages of the workspace are scratch and are not.
bool writeBytes(const QString& path, const QByteArray& bytes,
                FileWrite::Sync sync = FileWrite::Sync::ToDisk, QString* error = nullptr) {
    return FileWrite::replaceWhole(path, bytes, sync, error);
}

bool pageNotWritten(const QString& path, const QString& reason, QString* error) {
    return Errors::fail(error,
                        QCoreApplication::translate("NodePages", "%1 could not be written: %2")
                            .arg(QDir::toNativeSeparators(path), reason));
}

// `ok` tells only whether the file could be opened. An empty or damaged file still gives true, and
// setImageFromBytes then judges the content.
QByteArray readBytes(const QString& path, bool* ok) {
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

// A colour value of the property file as a colour; invalid for "none" and the system colours.
QColor colourOf(qint32 value) {
    if (value < 0 || value == kWindowBackground)
        return {};
    // Red sits in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

NodePages::NodePages(DocumentSession& session, QObject* parent)
    : QObject(parent), m_session(session) {
    // Pages already in the session are kept; only an empty grid or picture gets its start-up
    // content.
    if (m_session.matrixPage().rowCount() == 0 && m_session.matrixPage().columnCount() == 0)
        MatrixFile::resetToDefault(m_session.matrixPage());
    if (m_session.imageBytes.isEmpty())
        setImageFromBytes(blankJpeg());
    // Needs the grid and picture filled in above, or the start-up content itself would later count
    // as a change.
    rememberLoadedPages();
    QStandardItemModel* grid = &m_session.matrixPage();
    for (auto signal : {&QStandardItemModel::rowsInserted, &QStandardItemModel::rowsRemoved,
                        &QStandardItemModel::columnsInserted, &QStandardItemModel::columnsRemoved})
        connect(grid, signal, this, &NodePages::pageEdited);
    connect(grid, &QStandardItemModel::dataChanged, this, &NodePages::pageEdited);
    // The Root of a new document starts as the page of any new node does.
    connect(&m_session, &DocumentSession::documentReset, this, [this] {
        // Slots that fill in the starting text may touch the document, so the modified state is
        // put back afterwards and a fresh document does not ask to be saved.
        const bool wasModified = m_session.isModified();
        m_loading = true;
        Q_EMIT emptyPageCreated(m_session.textPage());
        m_loading = false;
        rememberLoadedPages();
        m_session.setModified(wasModified);
    });
    // A structure change captures the node files as shown; an undo or redo shows a node again.
    StructureHistory& history = m_session.history();
    connect(&history, &StructureHistory::storePagesRequested, this,
            [this] { StoreCurrentPages(); });
    connect(&history, &StructureHistory::restored, this, [this](int nodeId) {
        // The restored tree may lack this node; a null request then tells the views to select
        // nothing.
        if (!SelectNodeById(nodeId))
            Q_EMIT selectNodeRequested(nullptr);
    });
}

void NodePages::pageEdited() {
    // An edit of a page the person sees marks the document at once, as typing does.
    if (!m_loading && m_session.currentNodeId() != DocumentSession::kNoCurrentNode)
        m_session.setModified(true);
}

// Sets the baseline StoreCurrentPages compares with. It may run only when the pages match their
// files or are untouched defaults, since an edit made before it is no longer seen as a change and
// would not be written.
void NodePages::rememberLoadedPages() {
    m_session.textPage().setModified(false);
    m_loadedMatrix = MatrixFile::format(m_session.matrixPage());
    m_loadedImage = m_session.imageBytes;
}

// Encoded once and shared, so each blank picture has identical bytes and compares as unchanged.
const QByteArray& NodePages::blankJpeg() {
    static const QByteArray bytes = [] {
        QImage blank(5, 5, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return jpegOf(blank);
    }();
    return bytes;
}

// For plan.bnl and the title Ideas this gives "plan.bnl - (Ideas) - Varnel"; without a document
// path the part before the first dash is empty.
QString NodePages::nodeCaption(const QString& documentPath, const QString& nodeTitle) {
    const QString file = documentPath.isEmpty() ? QString() : QFileInfo(documentPath).fileName();
    return file + QStringLiteral(" - (") + nodeTitle + QStringLiteral(") - Varnel");
}

void NodePages::SwitchNode(QStandardItem* selected) {
    if (!selected)
        return;
    const int newId = NodeTreeModel::nodeId(selected);
    if (newId != m_session.currentNodeId()) {
        // Must come before setCurrentNodeId, because the store derives its file paths from the
        // current id; the other way round, the old pages would overwrite the new node's files.
        if (!storeBeforeLeaving())
            return;
        // readPropertyFile sets the colour only when the node has a property file, so without this
        // reset the previous node's background would carry over.
        m_background = QColor();
        m_session.setCurrentNodeId(newId);
        readPropertyFile(newId);
        loadPages(newId);
        Q_EMIT m_session.captionChanged(
            nodeCaption(m_session.documentPath(), NodeTreeModel::caption(selected)));
    }
    // Also sent when the shown node is selected again, where nothing is stored or reloaded.
    Q_EMIT m_session.commandStatesChanged();
    Q_EMIT nodeSwitched();
}

// The result tells whether the tree holds the id. If a slot of the signal has already switched to
// the node, the SwitchNode call finds the id current and loads nothing twice.
bool NodePages::SelectNodeById(int id) {
    QStandardItem* node = m_session.tree().findById(id);
    if (!node)
        return false;
    Q_EMIT selectNodeRequested(node);
    SwitchNode(node);
    return true;
}

// Brings the views' selection back to the shown node without storing or loading pages.
void NodePages::selectShownNode() {
    if (QStandardItem* shown = m_session.tree().findById(m_session.currentNodeId()))
        Q_EMIT selectNodeRequested(shown);
}

// False means the switch must not go on, as loading would replace edits that exist only in memory.
bool NodePages::storeBeforeLeaving() {
    QString error;
    if (StoreCurrentPages(&error))
        return true;
    QStandardItem* shown = m_session.tree().findById(m_session.currentNodeId());
    if (!shown) // a node taken out of the tree: its pages belong to no node any more
        return true;
    m_session.prompter().error(
        QCoreApplication::translate("NodePages", "The pages of this article could not be stored, "
                                                 "so it stays shown and nothing is lost: %1")
            .arg(error));
    // The views may already have moved on to the new node; this takes their selection back to the
    // one still shown.
    Q_EMIT selectNodeRequested(shown);
    return false;
}

bool NodePages::StoreCurrentPages(QString* error) {
    const int id = m_session.currentNodeId();
    if (id == DocumentSession::kNoCurrentNode)
        return true;
    // Pages as they were loaded are in their files already (or are empty): only what changed is
    // written, and only a change marks the document.
    const bool textChanged = m_session.textPage().isModified();
    // Compared as file text, so a cell changed and then changed back needs no write.
    const bool matrixChanged = MatrixFile::format(m_session.matrixPage()) != m_loadedMatrix;
    const bool imageChanged = m_session.imageBytes != m_loadedImage;
    if (!textChanged && !matrixChanged && !imageChanged)
        return true;
    // Set before any write, so the document counts as modified even when a write below fails.
    m_session.setModified(true);
    if (!QDir().mkpath(m_session.workDir()))
        return pageNotWritten(m_session.workDir(),
                              QCoreApplication::translate("NodePages", "the folder is missing"),
                              error);
    QString reason;
    const QString textPath = m_session.nodeFilePath(id, QStringLiteral(".rtf"));
    if (textChanged &&
        !RtfFile::save(textPath, m_session.textPage(), FileWrite::Sync::Cache, &reason))
        return pageNotWritten(textPath, reason, error);
    const QString imagePath = m_session.nodeFilePath(id, QStringLiteral(".jpg"));
    if (imageChanged &&
        !writeBytes(imagePath, m_session.imageBytes, FileWrite::Sync::Cache, &reason))
        return pageNotWritten(imagePath, reason, error);
    const QString matrixPath = m_session.nodeFilePath(id, QStringLiteral(".matrix"));
    if (matrixChanged && !MatrixFile::writeMatrixFile(m_session.matrixPage(), matrixPath, &reason))
        return pageNotWritten(matrixPath, reason, error);
    // Reached only after every needed write succeeded. After a failure the old baseline stands, so
    // the next call writes all changed pages again, including those that had got through.
    rememberLoadedPages();
    return true;
}

void NodePages::readPropertyFile(int nodeId) {
    const QString path = m_session.nodeFilePath(nodeId, QStringLiteral(".ini"));
    m_hasPropertyFile = QFileInfo::exists(path);
    if (m_hasPropertyFile) {
        IniFile ini(path);
        const QString options = QStringLiteral("Options");
        const TColorParts parts{ini.readInteger(options, QStringLiteral("bgR"), kNoColourPart),
                                ini.readInteger(options, QStringLiteral("bgG"), kNoColourPart),
                                ini.readInteger(options, QStringLiteral("bgB"), kNoColourPart)};
        // The colour is unset only when all three parts are missing; a file giving just bgR still
        // goes through PackColor.
        const bool unset =
            parts.R == kNoColourPart && parts.G == kNoColourPart && parts.B == kNoColourPart;
        m_background = unset ? QColor() : colourOf(ColorParts::PackColor(parts));
    }
    // Both signals are sent without a property file too, so that the views drop the previous
    // node's colour.
    Q_EMIT propertyFileChanged(m_hasPropertyFile);
    Q_EMIT pageBackgroundChanged(m_background);
}

void NodePages::loadPages(int nodeId) {
    // Loading changes no document, though the views see their pages change meanwhile.
    const bool wasModified = m_session.isModified();
    m_loading = true;
    loadTextPage(nodeId);
    loadMatrixPage(nodeId);
    loadImagePage(nodeId);
    m_loading = false;
    // Taken once all three pages are in place, so default pages shown for missing or unreadable
    // files are not written back unless someone edits them.
    rememberLoadedPages();
    m_session.setModified(wasModified);
}

void NodePages::loadTextPage(int nodeId) {
    QTextDocument& page = m_session.textPage();
    page.clear();
    const QString path = m_session.nodeFilePath(nodeId, QStringLiteral(".rtf"));
    if (QFileInfo::exists(path)) {
        if (!RtfFile::load(path, page))
            page.clear(); // an unreadable page shows empty
    } else {
        // Connected slots may put starting content into the page; the flag cleared below keeps
        // that from counting as an edit.
        Q_EMIT emptyPageCreated(page);
    }
    page.setModified(false);
}

void NodePages::loadMatrixPage(int nodeId) {
    const QString path = m_session.nodeFilePath(nodeId, QStringLiteral(".matrix"));
    // A node without a grid file starts from the start-up size, so one large grid does not
    // spread to every node shown after it.
    if (!QFileInfo::exists(path)) {
        MatrixFile::resetToDefault(m_session.matrixPage());
        return;
    }
    QString error;
    if (MatrixFile::readMatrixFile(path, m_session.matrixPage(), &error))
        return;
    // A failed read leaves the grid as it was, which here is the previous node's; without the
    // reset it would appear under this node.
    MatrixFile::resetToDefault(m_session.matrixPage());
    if (QFileInfo(path).isFile()) // an unreadable file shows an empty grid silently
        m_session.prompter().warning(
            QCoreApplication::translate("NodePages",
                                        "The grid page of this article is not shown: %1.")
                .arg(error));
}

void NodePages::loadImagePage(int nodeId) {
    bool ok = false;
    const QByteArray bytes = readBytes(m_session.nodeFilePath(nodeId, QStringLiteral(".jpg")), &ok);
    // setImageFromBytes changes nothing when decoding fails, so the blank picture is needed to
    // replace the previous node's.
    if (!ok || !setImageFromBytes(bytes))
        setImageFromBytes(blankJpeg());
}

bool NodePages::setImageFromBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Detected from the bytes, not from a file name, so a PNG named .jpg is recognised as one.
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        return false;
    m_session.imagePage = image;
    // JPEG data is kept byte for byte, which avoids another lossy encoding; other formats are
    // converted, because these bytes are what gets written to the node's .jpg file and to exports.
    m_session.imageBytes = format == "jpeg" || format == "jpg" ? bytes : jpegOf(image);
    Q_EMIT imageChanged();
    return true;
}

void NodePages::ClearMatrix() {
    // Clearing announces a model reset, which is not connected to pageEdited; restoring the row
    // and column counts afterwards sends the insert signals that mark the document.
    MatrixFile::clearMatrix(m_session.matrixPage());
}

void NodePages::AddRow() {
    MatrixFile::addRow(m_session.matrixPage());
}

void NodePages::AddColumn() {
    MatrixFile::addColumn(m_session.matrixPage());
}

bool NodePages::ImportJpegImage() {
    const QString path = m_session.prompter().openFileName(
        QCoreApplication::translate("NodePages", "Import A JPEG Image"), QString(),
        QCoreApplication::translate("NodePages", "JPEG Images (*.jpg)"));
    if (path.isEmpty())
        return false;
    bool ok = false;
    const QByteArray bytes = readBytes(path, &ok);
    if (!ok || !setImageFromBytes(bytes)) {
        m_session.prompter().error(
            QCoreApplication::translate("NodePages", "%1 is not a picture that can be shown.")
                .arg(QFileInfo(path).fileName()));
        return false;
    }
    // No signal connects a new picture to pageEdited, as the grid's signals do, so the import
    // marks the document itself.
    pageEdited();
    return true;
}

bool NodePages::ExportJpegImage() {
    const QString path = m_session.prompter().saveFileName(
        QCoreApplication::translate("NodePages", "Export To JPEG Image"), QString(),
        QCoreApplication::translate("NodePages", "JPEG Images (*.jpg)"), QStringLiteral("jpg"));
    if (path.isEmpty())
        return false;
    // Writes the stored bytes rather than encoding imagePage again, and syncs them to disk by
    // writeBytes' default.
    if (!writeBytes(path, m_session.imageBytes)) {
        m_session.prompter().error(
            QCoreApplication::translate("NodePages", "The picture could not be written to %1.")
                .arg(path));
        return false;
    }
    return true;
}
