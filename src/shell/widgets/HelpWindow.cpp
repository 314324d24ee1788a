/*
 * Builds a window that shows an HTML manual beside a list of its chapters, with a text search
 * above. Loading fills the browser first, then scans the resulting document for headings and
 * stores each one's position and anchor name in its list item. Selecting a row reads these back to
 * move the text cursor and scroll. Searches start from that same cursor, so picking a chapter also
 * sets where the next search begins.
 */
#include "HelpWindow.h"

#include "platform/ProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The chapters are the manual's second-level headings.
constexpr int kChapterLevel = 2;

// Returns the first anchor name found on a text fragment of the block. An empty result makes
// showChapter scroll by position instead.
QString anchorOf(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.constFirst();
    }
    return {};
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Varnel Help"));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("helpSearch"));
    m_search->setPlaceholderText(tr("Search the manual"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(tr("Search the manual"));
    m_search->setAccessibleDescription(tr("Text to find in the manual; Return finds the next"));
    auto* findButton = new QPushButton(tr("&Find"), this);
    findButton->setObjectName(QStringLiteral("helpFind"));
    m_searchNote = new QLabel(this);
    m_searchNote->setObjectName(QStringLiteral("helpSearchNote"));

    m_contents = new QListWidget(this);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_contents->setAccessibleName(tr("Chapters"));
    m_browser->setAccessibleName(tr("Manual"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(findButton);
    searchRow->addWidget(m_searchNote);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);

    const auto find = [this] { findText(m_search->text()); };
    connect(m_search, &QLineEdit::returnPressed, this, find);
    connect(findButton, &QPushButton::clicked, this, find);
    // A "Not found" note belongs to the text that was searched for, so editing the field removes
    // it.
    connect(m_search, &QLineEdit::textChanged, m_searchNote, &QLabel::clear);
    connect(m_contents, &QListWidget::currentRowChanged, this, &HelpWindow::showChapter);

    const QSize preferred(900, 650);
    // Each dimension is limited on its own: with 1280 x 700 available, 90% is 1152 x 630, so the
    // window opens at 900 x 630.
    resize(screen() ? preferred.boundedTo(screen()->availableGeometry().size() * 0.9) : preferred);
    // Comes last because load writes to the browser and the chapter list, which must exist by
    // then.
    load(manualPath());
}

QString HelpWindow::manualPath() {
    return ProgramDir::filePath(QStringLiteral("Help/index.html"));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::load(const QString& path) {
    if (QFileInfo(path).isFile()) {
        m_browser->setSource(QUrl::fromLocalFile(path));
    } else {
        m_browser->setPlainText(
            tr("The manual was not found. It is looked for in \"%1\".\n\nA complete "
               "installation holds it; reinstalling Varnel brings it back.")
                .arg(QDir::toNativeSeparators(path)));
    }
    // Runs for the message as well: plain text has no headings, so the list ends up empty instead
    // of keeping an earlier manual's chapters.
    fillContents();
}

void HelpWindow::fillContents() {
    m_contents->clear();
    const QTextDocument* document = m_browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != kChapterLevel)
            continue;
        auto* item = new QListWidgetItem(block.text().trimmed(), m_contents);
        // A character offset into the document loaded now, which is why the list is rebuilt on
        // every load.
        item->setData(Qt::UserRole, block.position());
        item->setData(Qt::UserRole + 1, anchorOf(block));
    }
}

void HelpWindow::showChapter(int row) {
    const QListWidgetItem* item = m_contents->item(row);
    // Row -1, which the list reports when no row is current, has no item.
    if (!item)
        return;
    const QString anchor = item->data(Qt::UserRole + 1).toString();
    QTextCursor cursor(m_browser->document());
    cursor.setPosition(item->data(Qt::UserRole).toInt());
    m_browser->setTextCursor(cursor);
    if (!anchor.isEmpty()) {
        m_browser->scrollToAnchor(anchor);
    } else {
        // The heading at the top of the view, not just somewhere in it.
        m_browser->verticalScrollBar()->setValue(m_browser->verticalScrollBar()->maximum());
        // Coming from the bottom, the view scrolls up only until the heading's line appears at its
        // upper edge. A heading within the last screenful is already visible and stays where it
        // is.
        m_browser->ensureCursorVisible();
    }
}

bool HelpWindow::findText(const QString& text) {
    m_searchNote->clear();
    if (text.isEmpty())
        return false;
    // A hit is left selected, and the next search continues after it.
    if (m_browser->find(text))
        return true;
    // From the top again.
    const QTextCursor before = m_browser->textCursor();
    m_browser->moveCursor(QTextCursor::Start);
    if (m_browser->find(text))
        return true;
    // The second try moved the cursor to the start; restoring it keeps the reader's place and the
    // starting point of the next search.
    m_browser->setTextCursor(before);
    m_searchNote->setText(tr("Not found"));
    return false;
}
