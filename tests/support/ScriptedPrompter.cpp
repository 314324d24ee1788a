/*
 * Plays the user's side of a Prompter from a queue filled by the expect methods. Those all go
 * through push(), and every question or message goes through take(), which compares it with the
 * front of the queue and hands back the stored QVariant. The public overrides then turn that
 * QVariant into their own return type, with an invalid one standing for cancel. Mismatches and
 * leftovers are reported as non-fatal gtest failures, so the code under test runs on with a
 * cautious answer.
 */
#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {
const char* kindName(ScriptedPrompter::Kind kind) {
    using K = ScriptedPrompter::Kind;
    switch (kind) {
    case K::Confirm:
        return "confirm";
    case K::ConfirmOrCancel:
        return "confirm or cancel";
    case K::Input:
        return "input";
    case K::OpenFile:
        return "open file";
    case K::OpenFiles:
        return "open files";
    case K::SaveFile:
        return "save file";
    case K::Folder:
        return "folder";
    case K::Color:
        return "colour";
    case K::Font:
        return "font";
    case K::Information:
        return "information";
    case K::Warning:
        return "warning";
    case K::Error:
        return "error";
    }
    // Reached only by a value outside the enumerators; having no default case lets the compiler
    // warn when a new Kind is not handled.
    return "?";
}
} // namespace

ScriptedPrompter::~ScriptedPrompter() {
    // ADD_FAILURE does not stop the loop, so each leftover expectation gets its own report.
    for (const Expectation& e : m_expected)
        ADD_FAILURE() << "expected " << kindName(e.kind) << " containing \""
                      << e.contains.toStdString() << "\" was never asked";
}

ScriptedPrompter& ScriptedPrompter::push(Kind kind, const QString& contains,
                                         const QVariant& answer) {
    m_expected.push_back({kind, contains, answer});
    // Returning the prompter lets expectations be chained, and they are met in the order they were
    // written.
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectConfirm(const QString& q, bool answer) {
    return push(Kind::Confirm, q, answer);
}
ScriptedPrompter& ScriptedPrompter::expectConfirmOrCancel(const QString& q, Answer answer) {
    // Stored as an int, which confirmOrCancel() casts back to Answer.
    return push(Kind::ConfirmOrCancel, q, static_cast<int>(answer));
}
ScriptedPrompter& ScriptedPrompter::expectInput(const QString& p, std::optional<QString> answer) {
    // nullopt becomes an invalid QVariant, meaning cancel, whereas an empty string stays valid and
    // comes back as an empty answer.
    return push(Kind::Input, p, answer ? QVariant(*answer) : QVariant());
}
ScriptedPrompter& ScriptedPrompter::expectOpenFile(const QString& answer) {
    // The empty text matches any title, so only the kind is checked.
    return push(Kind::OpenFile, {}, answer);
}
ScriptedPrompter& ScriptedPrompter::expectOpenFiles(const QStringList& answer) {
    return push(Kind::OpenFiles, {}, answer);
}
ScriptedPrompter& ScriptedPrompter::expectSaveFile(const QString& answer) {
    return push(Kind::SaveFile, {}, answer);
}
ScriptedPrompter& ScriptedPrompter::expectFolder(const QString& answer) {
    return push(Kind::Folder, {}, answer);
}
ScriptedPrompter& ScriptedPrompter::expectColor(std::optional<QColor> answer) {
    return push(Kind::Color, {}, answer ? QVariant(*answer) : QVariant());
}
ScriptedPrompter& ScriptedPrompter::expectFont(std::optional<QFont> answer) {
    return push(Kind::Font, {}, answer ? QVariant(*answer) : QVariant());
}
ScriptedPrompter& ScriptedPrompter::expectMessage(Kind kind, const QString& text) {
    // The value true is a filler, since information(), warning() and error() discard what take()
    // returns.
    return push(kind, text, true);
}

QVariant ScriptedPrompter::take(Kind kind, const QString& text) {
    // Recorded before matching, so seen() also lists questions that were not expected.
    m_seen.append(text);
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": \"" << text.toStdString() << "\"";
        return {};
    }
    const Expectation next = m_expected.front();
    // A mismatch leaves the expectation in the queue. For example, if an input containing "Name"
    // is due and a confirm arrives, the confirm fails and gets an invalid answer, but a later
    // input containing "Name" can still be met. If none comes, the destructor reports it as well.
    // The text comparison is case sensitive.
    if (next.kind != kind || !text.contains(next.contains)) {
        ADD_FAILURE() << "expected " << kindName(next.kind) << " containing \""
                      << next.contains.toStdString() << "\", got " << kindName(kind) << ": \""
                      << text.toStdString() << "\"";
        return {};
    }
    m_expected.pop_front();
    return next.answer;
}

bool ScriptedPrompter::confirm(const QString& question) {
    // An invalid answer converts to false, which is No.
    return take(Kind::Confirm, question).toBool();
}

Prompter::Answer ScriptedPrompter::confirmOrCancel(const QString& question) {
    const QVariant answer = take(Kind::ConfirmOrCancel, question);
    // Invalid is tested first because toInt() would turn it into 0, which could pass for a real
    // answer.
    return answer.isValid() ? static_cast<Answer>(answer.toInt()) : Answer::Cancel;
}

std::optional<QString> ScriptedPrompter::inputText(const QString& title, const QString& prompt,
                                                   const QString&) {
    // Title and prompt are joined, so an expectation may quote either one.
    const QVariant answer = take(Kind::Input, title + u'\n' + prompt);
    if (!answer.isValid())
        return std::nullopt;
    return answer.toString();
}

QString ScriptedPrompter::openFileName(const QString& title, const QString&, const QString&) {
    // An invalid answer converts to an empty string, as if the file dialog had been cancelled.
    return take(Kind::OpenFile, title).toString();
}

QStringList ScriptedPrompter::openFileNames(const QString& title, const QString&, const QString&) {
    return take(Kind::OpenFiles, title).toStringList();
}

QString ScriptedPrompter::saveFileName(const QString& title, const QString&, const QString&,
                                       const QString&) {
    return take(Kind::SaveFile, title).toString();
}

QString ScriptedPrompter::folderName(const QString& title, const QString&) {
    return take(Kind::Folder, title).toString();
}

std::optional<QColor> ScriptedPrompter::chooseColor(const QColor&) {
    // There is no text to compare here, so the kind alone decides, and seen() gains an empty
    // entry.
    const QVariant answer = take(Kind::Color, {});
    if (!answer.isValid())
        return std::nullopt;
    return answer.value<QColor>();
}

std::optional<QFont> ScriptedPrompter::chooseFont(const QFont&) {
    const QVariant answer = take(Kind::Font, {});
    if (!answer.isValid())
        return std::nullopt;
    return answer.value<QFont>();
}

void ScriptedPrompter::information(const QString& text) {
    take(Kind::Information, text);
}
void ScriptedPrompter::warning(const QString& text) {
    take(Kind::Warning, text);
}
void ScriptedPrompter::error(const QString& text) {
    take(Kind::Error, text);
}
