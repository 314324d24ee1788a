#pragma once

#include <QColor>
#include <QPointer>
#include <QTextEdit>

#include <functional>

class DisplayFormats;

// Something the editor draws over its page after the text and that is never part of the page
// (the spelling marks): nothing of it reaches the document or its files.
class EditorOverlay {
public:
    virtual ~EditorOverlay() = default;
    // Paints on the editor's viewport; `exposed` is the area being repainted.
    virtual void paintOverlay(QPainter& painter, const QRect& exposed) = 0;
};

// The editor of text pages: a QTextEdit over the page document with what the rich-text control
// of the notebook offers. Hidden text is not shown and takes no room, disabled text is drawn
// greyed, protected text refuses every edit that would change it (silently), undo keeps at most
// 100 steps, addresses in the text are detected and a click on them (or on text with the link
// attribute) is reported by linkClicked. Lines are counted as laid out on screen.
class RichEditor : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int kUndoLimit = 100;

    explicit RichEditor(QWidget* parent = nullptr);
    ~RichEditor() override;

    // Shows another page document (the session's text page, say). The editor's display and
    // undo limit follow the document even when it is set through QTextEdit::setDocument.
    void setDocument(QTextDocument* document);

    // --- content ---
    // Loads a page file (RTF; other files as plain text). False with a reason when it cannot be
    // read; the editor is then empty. Either way the undo history is empty afterwards.
    bool loadFile(const QString& path, QString* error = nullptr);
    bool saveFile(const QString& path, QString* error = nullptr) const;
    // The whole text with paragraphs joined by CR LF.
    QString text() const;
    int textLength() const;
    // Adds lines of plain text as new paragraphs at the end.
    void appendLines(const QStringList& lines);

    // --- selection ---
    int selectionStart() const;
    int selectionLength() const;
    void setSelection(int start, int length);
    // The selected text, paragraphs joined by CR LF.
    QString selectedPlainText() const;
    // Replaces the selection by `text` unless that would change protected text. True when done.
    bool replaceSelection(const QString& text);
    bool deleteSelection();

    // --- lines as laid out on screen ---
    int lineCount() const;
    QString lineText(int line) const;
    int lineStart(int line) const; // first character of a line, -1 when there is no such line
    int lineOfChar(int position) const;
    int charAt(const QPoint& viewportPoint) const; // the character nearest to a point
    int caretLine() const;
    int caretColumn() const;

    // --- undo with a limit ---
    bool canUndo() const;
    bool canRedo() const;
    // Take back and make again one edit of the page itself.
    void undoPageEdit();
    void redoPageEdit();
    // What undo() and redo() (and their keys) run instead of undoPageEdit() and redoPageEdit():
    // the window's Undo and Redo, which walk the document's structure changes too.
    void setUndoHandlers(std::function<void()> undo, std::function<void()> redo) {
        m_undoHandler = std::move(undo);
        m_redoHandler = std::move(redo);
    }

    // --- options ---
    bool wordWrap() const;
    void setWordWrap(bool on);
    bool autoWordSelection() const { return m_autoWordSelection; }
    void setAutoWordSelection(bool on) { m_autoWordSelection = on; }
    int zoomPercent() const { return m_zoomPercent; }
    void setZoomPercent(int percent);
    // Keeps the text `left` and `right` pixels away from the sides of the text area.
    void setSideMargins(int left, int right) { setViewportMargins(left, 0, right, 0); }
    // Lets the page scroll `pixels` past its end, so that its last lines can reach the middle
    // of the view (typewriter scrolling); 0 ends where the text ends.
    void setScrollSlack(int pixels);
    int scrollSlack() const { return m_scrollSlack; }
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);
    // The page's own colours, shown where a node sets no background: white paper and black
    // ink at first, whatever the desktop's palette. Sets the background to `paper` too.
    void setPaperColors(const QColor& paper, const QColor& ink);
    QColor paperColor() const { return m_paper; }
    QColor inkColor() const { return m_ink; }
    bool detectAddresses() const { return m_detectAddresses; }
    void setDetectAddresses(bool on);

    // The address at a character: text with the link attribute, or a detected address.
    QString addressAt(int position) const;

    // Draws `overlay` over the page (null: none). The overlay is not owned; it removes itself
    // before it goes.
    void setOverlay(EditorOverlay* overlay);
    EditorOverlay* overlay() const { return m_overlay; }

    // Pastes the HTML of `source`, with the pictures copied beside it (Paste Special).
    void pasteHtml(const QMimeData& source);

public Q_SLOTS:
    void undo();
    void redo();
    void cut();
    void paste();

Q_SIGNALS:
    // A click on an address or on text with the link attribute.
    void linkClicked(const QString& address, Qt::MouseButton button);
    // What canUndo() and canRedo() say may have changed (an edit, an undo or a redo is done).
    void undoStateChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_paper = Qt::white;
    QColor m_ink = Qt::black;
    bool editAllowed(int position, int length) const;
    bool selectionEditAllowed() const;
    bool keyEditAllowed(QKeyEvent* event) const;
    void dropProtectedFromTypingFormat();
    void resetUndoCounts();
    void attachDocument();
    void caretToStartOfNewPage(int from, int removed, int added);

    QPointer<DisplayFormats> m_display;
    EditorOverlay* m_overlay = nullptr;
    QMetaObject::Connection m_undoConnection;
    QMetaObject::Connection m_pageConnection;
    std::function<void()> m_undoHandler;
    std::function<void()> m_redoHandler;
    int m_undoSteps = 0;
    int m_redoSteps = 0;
    bool m_countingUndo = true;
    bool m_autoWordSelection = false;
    bool m_detectAddresses = true;
    int m_zoomPercent = 100;
    int m_scrollSlack = 0;
    int m_textScrollEnd = 0; // the scroll bar's end that the text alone gives
    bool m_extendingScroll = false;
    QString m_pressedAddress;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};
