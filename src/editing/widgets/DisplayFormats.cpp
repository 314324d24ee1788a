/*
 * Lays display formats over a page's stored ones, which stay as they are. A setter keeps its value
 * and has the whole document highlighted again; highlightBlock then works out one paragraph from
 * its stored fragments and the current settings. The order matters: hiding, zoom and greying go
 * fragment by fragment first, link looks are added on top of that result, and the paragraph's own
 * visibility comes last.
 */
#include "editing/widgets/DisplayFormats.h"

#include "formats/TextAttributes.h"

#include <QTextBlock>
#include <QTextDocument>

DisplayFormats::DisplayFormats(QTextDocument* document) : QSyntaxHighlighter(document) {}

void DisplayFormats::setZoomPercent(int percent) {
    if (percent == m_zoomPercent)
        return;
    m_zoomPercent = percent;
    rehighlight();
}

void DisplayFormats::setDisabledColor(const QColor& color) {
    m_disabledColor = color;
    rehighlight();
}

void DisplayFormats::setLinkColor(const QColor& color) {
    m_linkColor = color;
    rehighlight();
}

void DisplayFormats::setDetectAddresses(bool on) {
    if (on == m_detectAddresses)
        return;
    m_detectAddresses = on;
    rehighlight();
}

QList<std::pair<int, int>> DisplayFormats::findAddresses(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral("(?:\\b(?:https?|ftp|file|mailto|news):[^\\s<>\"]+|\\bwww\\.[^\\s<>\"]+|"
                       "[\\w.+-]+@[\\w-]+(?:\\.[\\w-]+)+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<std::pair<int, int>> found;
    if (!text.contains(QLatin1Char(':')) && !text.contains(QLatin1Char('@')) &&
        !text.contains(QLatin1String("www."), Qt::CaseInsensitive))
        return found;
    auto it = address.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // In "(see file:abc)." the match is "file:abc)." with 10 characters; the loop drops the
        // full stop and the bracket and leaves 8.
        int length = int(match.capturedLength());
        // Punctuation that ends a sentence is not part of the address.
        while (length > 0 &&
               QStringLiteral(".,;:!?)]'").contains(text.at(match.capturedStart() + length - 1)))
            --length;
        if (length > 0)
            found.append({int(match.capturedStart()), length});
    }
    return found;
}

void DisplayFormats::highlightBlock(const QString& text) {
    QTextBlock block = currentBlock();
    // A font sized in pixels reports a point size of -1, hence the fallback.
    const qreal defaultSize =
        document()->defaultFont().pointSizeF() > 0 ? document()->defaultFont().pointSizeF() : 12.0;
    bool anyHidden = false;
    // An empty paragraph starts as not hidden, so blank lines stay visible.
    bool allHidden = !text.isEmpty();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat stored = fragment.charFormat();
        // Fragment positions count from the start of the document, setFormat's from the start of
        // the block.
        const int start = fragment.position() - block.position();
        QTextCharFormat shown;
        bool changed = false;
        if (TextAttributes::isHidden(stored)) {
            anyHidden = true;
            shown.setFontPointSize(0.1);
            shown.setFontLetterSpacingType(QFont::PercentageSpacing);
            shown.setFontLetterSpacing(1);
            shown.setForeground(Qt::transparent);
            shown.setBackground(Qt::transparent);
            setFormat(start, fragment.length(), shown);
            continue;
        }
        allHidden = false;
        // Zoom works from the stored size, so repeated changes do not add up: 10 pt at 150 % shows
        // as 15 pt, and 8 pt at 10 % is raised from 0.8 to 1.
        if (m_zoomPercent != 100 && !stored.isImageFormat()) {
            const qreal size = stored.hasProperty(QTextFormat::FontPointSize)
                                   ? stored.fontPointSize()
                                   : defaultSize;
            shown.setFontPointSize(std::max(1.0, size * m_zoomPercent / 100.0));
            changed = true;
        }
        if (TextAttributes::isDisabled(stored)) {
            shown.setForeground(m_disabledColor);
            changed = true;
        }
        if (changed)
            setFormat(start, fragment.length(), shown);
    }
    if (m_detectAddresses) {
        for (const auto& [start, length] : findAddresses(text)) {
            // An address may cross fragments with different looks. Extending the format of each
            // character keeps its zoomed size; a single format for the whole range would replace
            // it.
            for (int i = start; i < start + length; ++i) {
                QTextCharFormat shown = format(i);
                if (shown.hasProperty(QTextFormat::ForegroundBrush) &&
                    shown.foreground().color() == Qt::transparent)
                    continue; // hidden
                shown.setFontUnderline(true);
                shown.setForeground(m_linkColor);
                setFormat(i, 1, shown);
            }
        }
    }
    const bool visible = !(anyHidden && allHidden);
    if (block.isVisible() != visible)
        block.setVisible(visible);
}
