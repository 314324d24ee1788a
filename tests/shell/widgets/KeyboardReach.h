#pragma once

// Walks a window's controls the way a person with a keyboard meets them: which key reaches each
// control (its own underlined letter, the letter of the label that leads to it, the title of
// the group around a radio button, or a key of its own), which controls no key reaches, and
// which letters two controls share.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>

namespace KeyboardReach {

// The letter Alt works with in a caption ("Story &Name" gives "n"), empty without one.
inline QString mnemonicLetter(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty())
        return {};
    return key.toString(QKeySequence::PortableText).section(QLatin1Char('+'), -1).toLower();
}

inline QString describe(const QWidget* w) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text);
}

// A control a person fills in or works: buttons, boxes, lists and text fields. The parts of a
// composite control (the line edit of a spin or combo box) count as that control.
inline bool isControl(const QWidget* w) {
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) &&
               !qobject_cast<const QComboBox*>(w->parentWidget()) &&
               !box->isReadOnly(); // a shown figure is read, not worked
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

struct Walk {
    QMap<QString, QStringList> users; // letter: what it reaches
    QStringList unreached;

    // Letters that more than one control (or label, group, tab) uses.
    QStringList duplicates() const {
        QStringList found;
        for (auto it = users.cbegin(); it != users.cend(); ++it)
            if (it.value().size() > 1)
                found << QStringLiteral("%1: %2").arg(it.key(), it.value().join(u", "));
        return found;
    }
    QStringList problems() const {
        QStringList all = duplicates();
        for (const QString& control : unreached)
            all << QStringLiteral("no key reaches %1").arg(control);
        return all;
    }
};

// Walks the controls of `root` that are shown (show it first) and enabled.
inline Walk walk(QWidget* root) {
    Walk result;
    QMap<const QWidget*, QString> labelled; // control: its label's letter
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || !label->buddy())
            continue;
        const QString letter = mnemonicLetter(label->text());
        if (letter.isEmpty())
            continue;
        result.users[letter] << QStringLiteral("label \"%1\"").arg(label->text());
        labelled.insert(label->buddy(), letter);
    }
    QMap<const QGroupBox*, QString> groups;
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
        const QString letter = mnemonicLetter(group->title());
        if (!group->isVisibleTo(root) || letter.isEmpty())
            continue;
        result.users[letter] << QStringLiteral("group \"%1\"").arg(group->title());
        groups.insert(group, letter);
    }
    for (QTabBar* tabs : root->findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(root))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const QString letter = mnemonicLetter(tabs->tabText(i));
            if (!letter.isEmpty())
                result.users[letter] << QStringLiteral("tab \"%1\"").arg(tabs->tabText(i));
        }
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!isControl(w) || !w->isVisibleTo(root) || !w->isEnabledTo(root) ||
            w->focusPolicy() == Qt::NoFocus)
            continue;
        if (labelled.contains(w))
            continue;
        if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString letter = mnemonicLetter(button->text());
            if (!letter.isEmpty()) {
                result.users[letter] << describe(w);
                continue;
            }
            if (!button->shortcut().isEmpty())
                continue; // a key of its own (Page Down, Ctrl+Home)
            if (qobject_cast<const QRadioButton*>(w)) {
                const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
                if (group && groups.contains(group))
                    continue; // the group's letter, then the arrow keys
            }
        }
        result.unreached << describe(w);
    }
    return result;
}

} // namespace KeyboardReach

#include <QAccessible>
#include <QAccessibleInterface>

namespace KeyboardReach {

// The name a screen reader says for the widget (its own, its label's, its caption's).
inline QString accessibleName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The controls of `root` shown and taking the focus or a click that a screen reader would
// announce without a name.
inline QStringList unnamedControls(QWidget* root) {
    QStringList found;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const bool shownFigure = qobject_cast<QLineEdit*>(w) && !isControl(w) &&
                                 !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                                 !qobject_cast<QComboBox*>(w->parentWidget());
        if (!(isControl(w) || shownFigure || qobject_cast<QAbstractScrollArea*>(w) ||
              qobject_cast<QTabBar*>(w)) ||
            !w->isVisibleTo(root) || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (accessibleName(w).isEmpty())
            found << describe(w);
    }
    return found;
}

} // namespace KeyboardReach
