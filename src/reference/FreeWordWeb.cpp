/*
 * Runs the thesaurus plug-in through function pointers resolved from a library loaded on demand.
 * Lookup() brackets its one call with Load() and Unload(), so it works alone or inside a caller's
 * own Load(), where the count goes 1, 2, 1 and the library stays loaded. Between calls
 * m_entryPoint is non-null exactly when the count is above 0, and Unload() relies on that.
 */
#include "reference/FreeWordWeb.h"

#include "platform/ProgramDir.h"

#include <QDir>

#include <cstring>

TFreeWordWeb::TFreeWordWeb(QString libraryName) : m_libraryName(std::move(libraryName)) {}

TFreeWordWeb::~TFreeWordWeb() {
    if (m_useCount > 0)
        m_library.unload();
}

bool TFreeWordWeb::openLibrary() {
    QStringList candidates;
    if (QDir::isAbsolutePath(m_libraryName)) {
        candidates.append(m_libraryName);
    } else {
        candidates.append(ProgramDir::filePath(m_libraryName));
        candidates.append(ProgramDir::libraryPath() + m_libraryName);
        candidates.append(m_libraryName);
    }
    // The first candidate that loads wins, and m_library stays bound to it for the resolve() calls
    // in Load().
    for (const QString& name : candidates) {
        m_library.setFileName(name);
        // The plug-in keeps a window class and its word data in static storage: it stays mapped
        // after the last unload, so nothing of it can be reached after it was removed.
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        if (m_library.load())
            return true;
    }
    return false;
}

bool TFreeWordWeb::Load(QString* error) {
    if (m_useCount <= 0) {
        m_entryPoint = nullptr;
        if (openLibrary()) {
            m_entryPoint = reinterpret_cast<ShowModalWordWebFunction>(
                m_library.resolve(WordWebApi::kShowModalWordWeb));
            const auto available = reinterpret_cast<WordWebDataAvailableFunction>(
                m_library.resolve(WordWebApi::kWordWebDataAvailable));
            // The data check is optional: a library without that function is accepted, one whose
            // function answers 0 is refused.
            if (m_entryPoint && available && available() == 0)
                m_entryPoint = nullptr;
        }
        if (!m_entryPoint) {
            m_library.unload();
            if (error)
                *error = loadErrorText();
            return false;
        }
        m_useCount = 0;
    }
    ++m_useCount;
    return true;
}

void TFreeWordWeb::Unload() {
    // An Unload() without a matching Load() does nothing, so the count cannot go negative.
    if (!m_entryPoint)
        return;
    --m_useCount;
    if (m_useCount == 0) {
        m_entryPoint = nullptr;
        m_library.unload();
    }
}

TFreeWordWeb::Result TFreeWordWeb::Lookup(void* owner, QString* error) {
    if (!Load(error))
        return Result::Failed;
    char buffer[WordWebApi::kBufferSize] = {};
    const QByteArray word = m_lookupWord.toUtf8();
    const std::int32_t closeOnCopy = m_closeOnCopy ? -1 : 0;
    const std::int16_t answer = m_entryPoint(word.constData(), buffer, closeOnCopy, owner);
    // When nothing is chosen, m_returnWord keeps its earlier word.
    if (answer != 0) {
        // The plug-in may fill the whole buffer without a terminating zero.
        m_returnWord = QString::fromUtf8(buffer, qstrnlen(buffer, sizeof buffer));
    }
    Unload();
    return answer != 0 ? Result::Chosen : Result::NothingChosen;
}
