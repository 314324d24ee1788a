#pragma once

#include <QList>
#include <QToolButton>

class Prompter;
class QFrame;

// A button that shows a colour value and, when clicked, opens a palette of 20 colours (4 columns
// by 5 rows), a button "&Other" for the full colour dialog and 16 custom colour places (8 by 2,
// white at first; a colour picked with "&Other" fills the next place). The automatic colours
// (the system colour values) are shown in the theme's colours and kept as their values.
class ColorButton : public QToolButton {
    Q_OBJECT
public:
    ColorButton(const QString& objectName, const QString& text, Prompter* prompter,
                QWidget* parent = nullptr);

    qint32 colorValue() const { return m_value; }
    void setColorValue(qint32 value);

    // The palette's colour values, row by row.
    static const QList<qint32>& paletteColors();
    const QList<qint32>& customColors() const { return m_custom; }

    // Opens the palette below the button; null when it cannot be shown.
    QFrame* showPalette();
    // What the palette's buttons do.
    void choose(qint32 value);
    void chooseOther();

Q_SIGNALS:
    void colorChosen(qint32 value);

private:
    QFrame* buildPalette();
    QColor shownColor(qint32 value) const;
    void updateSwatch();

    Prompter* m_prompter;
    qint32 m_value = 0;
    QList<qint32> m_custom;
    int m_nextCustom = 0;
    QFrame* m_palette = nullptr;
};
