/*
 * Runs a thesaurus dialog that lives in a plug-in library and brings back the word chosen there. A
 * lookup loads the library, picks one of two entry points by language and by whether a stems
 * function is set, copies the answer out of a shared buffer and releases the library again.
 * Loading is counted, so a caller that holds its own load keeps the library open across lookups,
 * and each successful load needs one matching unload. While the dialog runs, the plug-in may call
 * back for stems, which are written into its buffer as lines of text.
 */
#include "reference/FreeWordWeb.h"

#include "platform/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace {

// Only the part before the underscore counts, so "en_GB" is English, and so is an empty code.
bool isEnglish(const QString& code) {
    const QString language = code.section(u'_', 0, 0);
    return language.isEmpty() || language == u"en";
}

// The plug-in's way back into the program: `context` is the address of the stems function that
// Lookup passed along, so it is valid only during that call.
void stemsForPlugin(const char* word, char* buffer, std::int32_t size, void* context) {
    if (!buffer || size <= 0)
        return;
    // Terminated first, so the plug-in reads an empty list when there is no function or no word.
    buffer[0] = '\0';
    const auto* stems = static_cast<const TFreeWordWeb::StemsFunction*>(context);
    if (stems && *stems && word)
        TFreeWordWeb::writeStems((*stems)(QString::fromUtf8(word)), buffer, size);
}

} // namespace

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
        // A relative name is tried in the program's own places before the bare name is left to the
        // system's library search; the first that loads wins.
        candidates.append(ProgramDir::filePath(m_libraryName));
        candidates.append(ProgramDir::libraryPath() + m_libraryName);
        candidates.append(m_libraryName);
    }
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
    // Only the first user opens the library and resolves its functions; later ones just raise the
    // count.
    if (m_useCount <= 0) {
        m_entryPoint = nullptr;
        if (openLibrary()) {
            m_entryPoint = reinterpret_cast<ShowModalWordWebFunction>(
                m_library.resolve(WordWebApi::kShowModalWordWeb));
            m_languageEntryPoint = reinterpret_cast<ShowModalWordWebLanguageFunction>(
                m_library.resolve(WordWebApi::kShowModalWordWebLanguage));
            const auto available = reinterpret_cast<WordWebDataAvailableFunction>(
                m_library.resolve(WordWebApi::kWordWebDataAvailable));
            // The data check is optional: a plug-in that doesn't export it is accepted, while one
            // that answers 0 is refused like a missing library.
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
    // No entry point means nothing is loaded, so a surplus call can't take the count below zero.
    if (!m_entryPoint)
        return;
    --m_useCount;
    if (m_useCount == 0) {
        m_entryPoint = nullptr;
        m_languageEntryPoint = nullptr;
        m_library.unload();
    }
}

TFreeWordWeb::Result TFreeWordWeb::Lookup(void* owner, QString* error) {
    if (!Load(error))
        return Result::Failed;
    char buffer[WordWebApi::kBufferSize] = {};
    const QByteArray word = m_lookupWord.toUtf8();
    const std::int32_t closeOnCopy = m_closeOnCopy ? -1 : 0;
    std::int16_t answer = 0;
    bool missing = false;
    if (isEnglish(m_language) && !m_stems) {
        answer = m_entryPoint(word.constData(), buffer, closeOnCopy, owner);
    } else if (m_languageEntryPoint) {
        const QByteArray language = m_language.toUtf8();
        answer =
            m_languageEntryPoint(word.constData(), buffer, closeOnCopy, owner, language.constData(),
                                 m_stems ? stemsForPlugin : nullptr, &m_stems);
        // Only this entry point reports a missing thesaurus, by a negative answer; from the plain
        // one any nonzero answer means a word was chosen.
        missing = answer < 0;
    } else if (isEnglish(m_language)) {
        // A plug-in without the second entry point still serves English, without stems.
        answer = m_entryPoint(word.constData(), buffer, closeOnCopy, owner);
    } else {
        missing = true;
    }
    if (missing) {
        // The load at the top succeeded, so this early exit has to give it back too.
        Unload();
        if (error)
            *error = missingThesaurusMessage(m_language);
        return Result::NoThesaurus;
    }
    // On a zero answer the word from an earlier lookup stays, so callers go by the result.
    if (answer != 0) {
        // The plug-in may fill the whole buffer without a terminating zero.
        m_returnWord = QString::fromUtf8(buffer, qstrnlen(buffer, sizeof buffer));
    }
    Unload();
    return answer != 0 ? Result::Chosen : Result::NothingChosen;
}

QString TFreeWordWeb::debianPackageFor(const QString& code) {
    const QString language = code.section(u'_', 0, 0).toLower();
    const QString country = code.section(u'_', 1, 1).toLower();
    if (language.isEmpty() || language == u"en")
        return QStringLiteral("mythes-en-us");
    // Debian keeps a package per country only where the thesauri differ.
    static const QStringList byCountry{QStringLiteral("de-ch"), QStringLiteral("pt-br"),
                                       QStringLiteral("pt-pt")};
    // "pt_BR" gives "pt-br", which is listed, so the package is "mythes-pt-br"; "de_AT" gives
    // "de-at", which isn't, so it falls back to "mythes-de".
    const QString both = language + u'-' + country;
    if (byCountry.contains(both))
        return QStringLiteral("mythes-") + both;
    return QStringLiteral("mythes-") + language;
}

QString TFreeWordWeb::missingThesaurusMessage(const QString& code) {
    return QCoreApplication::translate(
               "TFreeWordWeb", "No thesaurus for %1 is installed: install the Debian package %2.")
        .arg(code, debianPackageFor(code));
}

void TFreeWordWeb::writeStems(const QStringList& forms, char* buffer, int size) {
    if (!buffer || size <= 0)
        return;
    int used = 0;
    for (const QString& form : forms) {
        const QByteArray bytes = form.toUtf8() + '\n';
        // A form that doesn't fit whole is skipped, not cut, and shorter ones after it may still
        // go in. With size 9, "run" takes 4 bytes, "runs" would reach 9 and is dropped, and "ran"
        // reaches 8, leaving the last byte for the terminating zero.
        if (form.isEmpty() || form.contains(u'\n') || used + bytes.size() >= size)
            continue;
        std::memcpy(buffer + used, bytes.constData(), size_t(bytes.size()));
        used += int(bytes.size());
    }
    buffer[used] = '\0';
}
