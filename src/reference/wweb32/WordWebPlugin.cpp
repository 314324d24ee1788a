// The thesaurus plug-in "wweb32": the entry points the program's thesaurus component loads.
#include "Thesaurus.h"
#include "ThesaurusWindow.h"

#include "reference/WordWebApi.h"

#include <QApplication>
#include <QPointer>

#include <map>
#include <memory>

namespace {

// Both statics are set up once, on the first call, and the outcome is kept: if opening fails,
// later calls return null without trying again. The returned pointer stays valid until the program
// ends.
const Thesaurus* sharedThesaurus() {
    static Thesaurus thesaurus;
    static const bool opened = thesaurus.openDefault();
    return opened ? &thesaurus : nullptr;
}

// The thesauri of other languages, each opened once on first use; null when not installed.
const Thesaurus* languageThesaurus(const QString& code) {
    // Only the part before the underscore decides on English, so "en_GB" and an empty code share
    // the default thesaurus. Other codes are kept whole: "de_AT" and "de_DE" get an entry each.
    const QString language = code.section(u'_', 0, 0);
    if (language.isEmpty() || language == u"en")
        return sharedThesaurus();
    static std::map<QString, std::unique_ptr<Thesaurus>> opened;
    auto it = opened.find(code);
    if (it == opened.end()) {
        auto thesaurus = std::make_unique<Thesaurus>();
        if (!thesaurus->openLanguage(code))
            thesaurus.reset();
        // A failed opening is stored as a null entry, so a language that is not installed is tried
        // only once.
        it = opened.emplace(code, std::move(thesaurus)).first;
    }
    return it->second.get();
}

std::int16_t showThesaurus(const Thesaurus& thesaurus, const char* word, char* chosen,
                           std::int32_t closeOnCopy, void* owner, Thesaurus::StemsFunction stems) {
    if (!chosen || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    // A void pointer carries no type, so `owner` must have been a QWidget* when it was converted,
    // or null for no parent.
    auto* parent = static_cast<QWidget*>(owner);
    ThesaurusWindow window(thesaurus, QString::fromUtf8(word ? word : ""), closeOnCopy != 0, parent,
                           std::move(stems));
    // Blocks in an event loop of its own until the window closes; only then is the choice read.
    window.exec();
    if (window.chosenWord().isEmpty())
        return 0;
    copyChosenWord(window.chosenWord(), chosen, WordWebApi::kBufferSize);
    return 1;
}

} // namespace

extern "C" {

Q_DECL_EXPORT std::int32_t WordWebDataAvailable() {
    return sharedThesaurus() ? 1 : 0;
}

Q_DECL_EXPORT std::int16_t ShowModalWordWeb(const char* word, char* chosen,
                                            std::int32_t closeOnCopy, void* owner) {
    const Thesaurus* thesaurus = sharedThesaurus();
    return thesaurus ? showThesaurus(*thesaurus, word, chosen, closeOnCopy, owner, {}) : 0;
}

Q_DECL_EXPORT std::int16_t
ShowModalWordWebLanguage(const char* word, char* chosen, std::int32_t closeOnCopy, void* owner,
                         const char* language, WordWebStemsFunction stems, void* stemsContext) {
    const Thesaurus* thesaurus = languageThesaurus(QString::fromUtf8(language ? language : ""));
    // -1 tells the caller that the language has no thesaurus, while 0 also covers a window closed
    // without a choice.
    if (!thesaurus)
        return -1;
    Thesaurus::StemsFunction forms;
    if (stems) {
        // The callback and its context are captured as plain pointers, so both must stay valid
        // until this call returns.
        forms = [stems, stemsContext](const QString& text) {
            QByteArray buffer(WordWebApi::kStemsBufferSize, '\0');
            stems(text.toUtf8().constData(), buffer.data(), std::int32_t(buffer.size()),
                  stemsContext);
            // Ends the text even if the callback filled the whole buffer. "walk\nwalking" becomes
            // two forms; an untouched buffer is all zeros and gives none.
            buffer.back() = '\0';
            return QString::fromUtf8(buffer.constData()).split(u'\n', Qt::SkipEmptyParts);
        };
    }
    return showThesaurus(*thesaurus, word, chosen, closeOnCopy, owner, std::move(forms));
}
}
