/*
 * Answers the program's questions with modal Qt message boxes and standard dialogs, each placed
 * over the widget that owner() picks at the moment of asking. A dismissed dialog becomes a result
 * the caller can act on: false, Cancel, std::nullopt, or an empty path or list. The file and
 * folder methods share one route: startIn() fills in an empty directory before the dialog opens,
 * and chosen() reports the pick to a hook after it closes. Both hooks are optional and tested
 * before use.
 */
#include "DialogPrompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {
QString appTitle() {
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Varnel") : name;
}

// "rtf" for the filter "Rich Text Format (*.rtf)": the extension of its first pattern.
QString firstFilterSuffix(const QString& filter) {
    // The capture stops at a space, semicolon, bracket or wildcard, so "Images (*.png *.jpg)"
    // gives "png" and "(*.tar.gz)" gives "tar.gz". "All files (*)" has no match, and captured(1)
    // is then empty.
    static const QRegularExpression kPattern(QStringLiteral("\\(\\*\\.([^ ;)*?]+)"));
    return kPattern.match(filter).captured(1);
}
} // namespace

QWidget* DialogPrompter::owner() const {
    // A question asked from within a modal dialog shows over that dialog: over the main window
    // it could open behind a dialog that stays on top, out of sight.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // May be null, as the constructor's default is; the dialogs then open without a parent.
    return m_parent;
}

bool DialogPrompter::confirm(const QString& question) {
    return QMessageBox::question(owner(), appTitle(), question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Prompter::Answer DialogPrompter::confirmOrCancel(const QString& question) {
    const QMessageBox::StandardButton button = QMessageBox::question(
        owner(), appTitle(), question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    // Closing the box or pressing Escape counts as Cancel, so only an explicit No gives No.
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

std::optional<QString> DialogPrompter::inputText(const QString& title, const QString& prompt,
                                                 const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner(), title, prompt, QLineEdit::Normal, initial, &ok);
    // The flag, not the text, tells a cancelled dialog from an empty line that was accepted.
    if (!ok)
        return std::nullopt;
    return text;
}

QString DialogPrompter::startIn(const QString& directory) const {
    if (!directory.isEmpty() || !m_fileDialogs.startFolder)
        return directory;
    return m_fileDialogs.startFolder();
}

QString DialogPrompter::chosen(const QString& path) const {
    // An empty path means the dialog was cancelled, so the hook never sees one.
    if (!path.isEmpty() && m_fileDialogs.chosen)
        m_fileDialogs.chosen(path);
    return path;
}

QString DialogPrompter::openFileName(const QString& title, const QString& directory,
                                     const QString& filter) {
    return chosen(QFileDialog::getOpenFileName(owner(), title, startIn(directory), filter));
}

QStringList DialogPrompter::openFileNames(const QString& title, const QString& directory,
                                          const QString& filter) {
    const QStringList paths =
        QFileDialog::getOpenFileNames(owner(), title, startIn(directory), filter);
    // Of several files only the first is reported to the hook; the caller still gets the whole
    // list.
    if (!paths.isEmpty())
        chosen(paths.constFirst());
    return paths;
}

QString DialogPrompter::saveFileName(const QString& title, const QString& directory,
                                     const QString& filter, const QString& defaultSuffix) {
    // A dialog object rather than the static getSaveFileName(), which has no parameter for a
    // default suffix.
    QFileDialog dialog(owner(), title, startIn(directory), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // With a default extension, choosing a file type makes that type's extension the default.
    if (!defaultSuffix.isEmpty())
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& chosen) {
                             // Picking "Rich Text Format (*.rtf)" makes "rtf" the default; a
                             // filter without an extension leaves the previous default in place.
                             const QString suffix = firstFilterSuffix(chosen);
                             if (!suffix.isEmpty())
                                 dialog.setDefaultSuffix(suffix);
                         });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return chosen(dialog.selectedFiles().constFirst());
}

QString DialogPrompter::folderName(const QString& title, const QString& directory) {
    return chosen(QFileDialog::getExistingDirectory(owner(), title, startIn(directory)));
}

std::optional<QColor> DialogPrompter::chooseColor(const QColor& initial) {
    const QColor color = QColorDialog::getColor(initial, owner());
    // QColorDialog reports cancelling as an invalid colour.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QFont> DialogPrompter::chooseFont(const QFont& initial) {
    bool ok = false;
    // On cancel getFont() returns the initial font, so only the flag shows whether one was picked.
    const QFont font = QFontDialog::getFont(&ok, initial, owner());
    if (!ok)
        return std::nullopt;
    return font;
}

void DialogPrompter::information(const QString& text) {
    QMessageBox::information(owner(), appTitle(), text);
}

void DialogPrompter::warning(const QString& text) {
    QMessageBox::warning(owner(), appTitle(), text);
}

void DialogPrompter::error(const QString& text) {
    QMessageBox::critical(owner(), appTitle(), text);
}
