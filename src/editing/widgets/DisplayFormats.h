#pragma once

#include <QColor>
#include <QRegularExpression>
#include <QSyntaxHighlighter>

// How the editor shows a page beyond its stored formats, without touching the page: hidden text
// shrinks to nothing (a paragraph of hidden text disappears), disabled text is greyed, detected
// addresses look like links and the zoom scales every font size.
class DisplayFormats : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit DisplayFormats(QTextDocument* document);

    void setZoomPercent(int percent);
    void setDisabledColor(const QColor& color);
    void setLinkColor(const QColor& color);
    void setDetectAddresses(bool on);

    // Addresses in a piece of text: web, mail and file addresses (start, length).
    static QList<std::pair<int, int>> findAddresses(const QString& text);

protected:
    void highlightBlock(const QString& text) override;

private:
    int m_zoomPercent = 100;
    QColor m_disabledColor = Qt::gray;
    QColor m_linkColor = Qt::blue;
    bool m_detectAddresses = true;
};
