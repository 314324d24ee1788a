// The thesaurus plug-in "wweb32": the entry points the program's thesaurus component loads.
#include "Thesaurus.h"
#include "ThesaurusWindow.h"

#include "reference/WordWebApi.h"

#include <QApplication>
#include <QPointer>

namespace {

// Opens the thesaurus on the first call and remembers the outcome: a failed opening is not tried
// again, and every later call returns null.
const Thesaurus* sharedThesaurus() {
    static Thesaurus thesaurus;
    static const bool opened = thesaurus.openDefault();
    return opened ? &thesaurus : nullptr;
}

} // namespace

extern "C" {

Q_DECL_EXPORT std::int32_t WordWebDataAvailable() {
    return sharedThesaurus() ? 1 : 0;
}

Q_DECL_EXPORT std::int16_t ShowModalWordWeb(const char* word, char* chosen,
                                            std::int32_t closeOnCopy, void* owner) {
    const Thesaurus* thesaurus = sharedThesaurus();
    if (!thesaurus || !chosen || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    // The cast checks nothing: the caller must pass a QWidget pointer or null.
    auto* parent = static_cast<QWidget*>(owner);
    ThesaurusWindow window(*thesaurus, QString::fromUtf8(word ? word : ""), closeOnCopy != 0,
                           parent);
    window.exec();
    // Judged by the word and not by the result of exec, since a window that stays open after Copy
    // is ended with Close.
    if (window.chosenWord().isEmpty())
        return 0;
    copyChosenWord(window.chosenWord(), chosen, WordWebApi::kBufferSize);
    return 1;
}
}
