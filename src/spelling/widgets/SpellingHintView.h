#pragma once

#include <QObject>

class RichEditor;
class SpellingService;
class StatusBar;

// Shows in the status bar's word panel whether the word under the mouse is unknown to the
// dictionary, on every mouse move over the editor. Nothing is checked before the spelling lists
// have been read.
class SpellingHintView : public QObject {
    Q_OBJECT
public:
    SpellingHintView(RichEditor& editor, SpellingService& spelling, StatusBar& status,
                     QObject* parent = nullptr);

    // The hint for the character nearest to `viewportPoint`.
    void showHintAt(const QPoint& viewportPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RichEditor& m_editor;
    SpellingService& m_spelling;
    StatusBar& m_status;
};
