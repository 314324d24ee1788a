#pragma once

#include <QDialog>
#include <QList>

class QListWidget;
class QMimeData;
class QTextEdit;

// "Paste Special": lists the forms in which the clipboard can be pasted and lets the writer pick
// one.
class PasteFormatDialog : public QDialog {
    Q_OBJECT
public:
    enum class Format { RichText, Html, PlainText, Picture };

    PasteFormatDialog(const QMimeData& data, QWidget* parent = nullptr);

    // The forms `data` offers, best first.
    static QList<Format> formatsOf(const QMimeData& data);
    static QString captionOf(Format format);
    // Inserts `data` in the chosen form in place of the editor's selection.
    static void paste(QTextEdit& editor, const QMimeData& data, Format format);

    Format chosenFormat() const;
    // Chooses a form as a click in the list would (for tests and keyboard use).
    bool choose(Format format);

private:
    QListWidget* m_list;
    QList<Format> m_formats;
};
