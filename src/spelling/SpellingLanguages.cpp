/*
 * Finds installed Hunspell dictionaries, names them for the user and stores which language a
 * document or the user has chosen. Folders are searched in list order and the first one holding
 * both files of a code wins, in the listing as in the look-up by code, so both mean the same
 * files. The document's choice is kept in an INI file in its work folder, the user's in the
 * application settings. Only codes and paths are handled here; no dictionary is loaded.
 */
#include "SpellingLanguages.h"

#include "formats/IniFile.h"
#include "platform/AppSettings.h"
#include "platform/Errors.h"
#include "platform/ProgramDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace SpellingLanguages {

namespace {

const QString kDocumentFile = QStringLiteral("File.ini");
const QString kPreferredKey = QStringLiteral("DocumentLanguage");

// Languages whose Debian package is named without the country: hunspell-fr, hunspell-es ...
const QStringList kPackagesWithoutCountry = {
    QStringLiteral("an"), QStringLiteral("ar"), QStringLiteral("be"),  QStringLiteral("bg"),
    QStringLiteral("bs"), QStringLiteral("ca"), QStringLiteral("cs"),  QStringLiteral("da"),
    QStringLiteral("el"), QStringLiteral("eo"), QStringLiteral("es"),  QStringLiteral("eu"),
    QStringLiteral("fr"), QStringLiteral("gl"), QStringLiteral("gu"),  QStringLiteral("he"),
    QStringLiteral("hi"), QStringLiteral("hr"), QStringLiteral("hu"),  QStringLiteral("is"),
    QStringLiteral("it"), QStringLiteral("kk"), QStringLiteral("kmr"), QStringLiteral("ko"),
    QStringLiteral("lo"), QStringLiteral("lt"), QStringLiteral("lv"),  QStringLiteral("ml"),
    QStringLiteral("ne"), QStringLiteral("nl"), QStringLiteral("no"),  QStringLiteral("oc"),
    QStringLiteral("pl"), QStringLiteral("ro"), QStringLiteral("ru"),  QStringLiteral("si"),
    QStringLiteral("sk"), QStringLiteral("sl"), QStringLiteral("sr"),  QStringLiteral("sv"),
    QStringLiteral("te"), QStringLiteral("th"), QStringLiteral("uk"),  QStringLiteral("uz"),
    QStringLiteral("vi")};

} // namespace

// The user's own folder comes first, so a dictionary there takes precedence over a system one with
// the same code.
QStringList dictionaryFolders() {
    QStringList folders;
    // File names are appended without a slash, here and in customFileName, so this path has to end
    // in one.
    const QString user = ProgramDir::userDataPath();
    if (!user.isEmpty())
        folders.append(user + QStringLiteral("dictionaries"));
    folders.append(QStringLiteral("/usr/share/hunspell"));
    folders.append(QStringLiteral("/usr/share/myspell"));
    return folders;
}

QList<Dictionary> installedDictionaries(const QStringList& folders) {
    QList<Dictionary> found;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo& dic : dir.entryInfoList({QStringLiteral("*.dic")}, QDir::Files)) {
            const QString code = dic.completeBaseName();
            const QString aff = dir.filePath(code + QStringLiteral(".aff"));
            // Files starting with "hyph" hold hyphenation patterns, not words, and share these
            // folders. A .dic without its .aff is passed over because Hunspell needs both.
            if (code.startsWith(u'.') || code.startsWith(QStringLiteral("hyph")) ||
                !QFileInfo::exists(aff))
                continue;
            // A code already found in an earlier folder keeps that folder's files.
            if (std::none_of(found.begin(), found.end(),
                             [&code](const Dictionary& d) { return d.code == code; }))
                found.append({code, aff, dic.filePath()});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Dictionary& a, const Dictionary& b) { return a.code < b.code; });
    return found;
}

Dictionary findDictionary(const QString& code, const QStringList& folders) {
    // The code becomes part of a file name, and it can come from stored settings: a slash would
    // lead out of the folder. Names with a leading dot are refused as in installedDictionaries.
    if (code.isEmpty() || code.contains(u'/') || code.startsWith(u'.'))
        return {};
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QString aff = dir.filePath(code + QStringLiteral(".aff"));
        const QString dic = dir.filePath(code + QStringLiteral(".dic"));
        if (QFileInfo::exists(aff) && QFileInfo::exists(dic))
            return {code, aff, dic};
    }
    return {};
}

// The built-in lists come first, outside the sorting by code of the rest.
QStringList availableLanguages(bool builtInShips, const QStringList& folders) {
    QStringList codes;
    if (builtInShips)
        codes.append(kBuiltIn);
    for (const Dictionary& d : installedDictionaries(folders))
        codes.append(d.code);
    return codes;
}

QString displayName(const QString& code) {
    if (code == kBuiltIn)
        return QCoreApplication::translate("SpellingLanguages", "English (built-in lists)");
    const QLocale locale(code);
    // QLocale falls back to the C locale for a name it does not know; the bare code is then the
    // best name there is.
    if (locale.language() == QLocale::C)
        return code;
    QString name = locale.nativeLanguageName();
    // QLocale supplies a likely territory even for a plain "fr", so it is shown only when the code
    // names one: "fr_FR" becomes "français (France) – fr_FR".
    if (code.contains(u'_'))
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    return name.isEmpty() ? code : name + QStringLiteral(" \u2013 ") + code;
}

// "de_DE" gives "hunspell-de-de", and "fr_CA" gives "hunspell-fr" because fr is in the list above.
// A plain "en" is given the US package, while "en_GB" goes through to "hunspell-en-gb".
QString debianPackageFor(const QString& code) {
    const QString lower = code.toLower().replace(u'_', u'-');
    const QString language = lower.section(u'-', 0, 0);
    if (language == u"en" && !lower.contains(u'-'))
        return QStringLiteral("hunspell-en-us");
    if (kPackagesWithoutCountry.contains(language))
        return QStringLiteral("hunspell-") + language;
    return QStringLiteral("hunspell-") + lower;
}

QString missingDictionaryMessage(const QString& code) {
    // Both values go into one arg call, so a percent sign in the code is not taken for a
    // placeholder.
    return QCoreApplication::translate(
               "SpellingLanguages",
               "No spelling dictionary for %1 is installed: install the Debian package %2.")
        .arg(code, debianPackageFor(code));
}

// Empty when there is no workspace, no file or no entry, so callers need just one test for
// "nothing chosen".
QString documentLanguage(const QString& workDir) {
    if (workDir.isEmpty())
        return {};
    const QString path = QDir(workDir).filePath(kDocumentFile);
    if (!QFileInfo::exists(path))
        return {};
    const IniFile file(path, FileWrite::Sync::Cache);
    return file.readString(kSection, kKey, QString()).trimmed();
}

bool setDocumentLanguage(const QString& workDir, const QString& code, QString* error) {
    if (workDir.isEmpty())
        return Errors::fail(error, QCoreApplication::translate("SpellingLanguages",
                                                               "The document has no workspace."));
    IniFile file(QDir(workDir).filePath(kDocumentFile), FileWrite::Sync::Cache);
    // An empty code removes the entry instead of storing an empty one; documentLanguage then
    // returns empty again.
    if (code.isEmpty())
        file.deleteKey(kSection, kKey);
    else
        file.writeString(kSection, kKey, code);
    return file.close(error);
}

QString preferredLanguage() {
    return AppSettings::general()->value(kPreferredKey).toString().trimmed();
}

void setPreferredLanguage(const QString& code) {
    auto settings = AppSettings::general();
    if (code.isEmpty())
        settings->remove(kPreferredKey);
    else
        settings->setValue(kPreferredKey, code);
}

QString defaultLanguage(bool builtInShips, const QStringList& folders) {
    const QString preferred = preferredLanguage();
    // The preferred language counts only if it can be used now: the built-in lists must ship, any
    // other code needs its dictionary installed. A preference that fails this is passed over but
    // stays stored.
    if (preferred == kBuiltIn ? builtInShips
                              : !preferred.isEmpty() && findDictionary(preferred, folders).found())
        return preferred;
    if (builtInShips)
        return kBuiltIn;
    // The full name is looked up, such as "de_DE"; a dictionary installed only as "de" does not
    // match.
    const QString locale = QLocale::system().name();
    if (findDictionary(locale, folders).found())
        return locale;
    // Reached only when builtInShips is false, so the caller can get kBuiltIn without the lists
    // being there.
    return kBuiltIn;
}

// The built-in code and an empty one share "english.cust"; "de_DE" gets "de_DE.cust". Without a
// user folder the name is empty, which HunspellChecker::open takes as no words of the writer's.
QString customFileName(const QString& code) {
    const QString folder = ProgramDir::userDataPath();
    if (folder.isEmpty())
        return {};
    return folder + (code == kBuiltIn || code.isEmpty() ? QStringLiteral("english") : code) +
           QStringLiteral(".cust");
}

} // namespace SpellingLanguages
