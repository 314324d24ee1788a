/*
 * Moves the main window's settings between the struct's fields and a QSettings whose group the
 * caller has entered. load() and save() share the key names and tables below, so a value is read
 * back under the name it was written with. load() replaces every field, falling back to a default
 * where a value is missing, and checks numbers that may have been edited by hand; save() writes
 * the fields as they stand.
 */
#include "MainWindowSettings.h"

#include "platform/AppSettings.h"

#include <algorithm>

namespace {

// The obfuscated values with the key text each is combined with.
struct ObfuscatedValue {
    const char* name;
    const char* key;
    QString MainWindowSettings::*field;
};

// The member pointers let load() and save() handle these fields in one loop with the same name and
// key, so another such field needs only a row here.
const ObfuscatedValue kObfuscatedValues[] = {
    {"DefaultAuthor", "inkwell-margin", &MainWindowSettings::defaultAuthor},
    {"DefaultEMail", "postbox-lantern", &MainWindowSettings::defaultEMail},
    {"DefaultHomePage", "harbour-compass", &MainWindowSettings::defaultHomePage},
    {"DefaultSource", "archive-quill", &MainWindowSettings::defaultSource},
};

const QString kGeometry = QStringLiteral("WindowGeometry");
const QString kState = QStringLiteral("WindowState");
const QString kCalculator = QStringLiteral("dlgCalc.Value");
const QString kCapacity = QStringLiteral("MRUManager1.Capacity");
const QString kCompression = QStringLiteral("zlb.CompressionLevel");
const QString kReopenLast = QStringLiteral("ReopenLastDocument");
const QString kAutoSave = QStringLiteral("AutoSaveMinutes");
const QString kPageColours = QStringLiteral("PageColours");
// Indexed by the value of PageColours, so the order must match the enum. A further colour needs
// its name at the same position and a higher bound in load()'s loop.
const QString kPageColourNames[] = {QStringLiteral("Paper"), QStringLiteral("Desktop"),
                                    QStringLiteral("Dark")};

// For example, "tbFile" is stored as "tbFile.Visible".
QString visibleKey(const QString& toolBar) {
    return toolBar + QStringLiteral(".Visible");
}

} // namespace

const QStringList& MainWindowSettings::toolBarNames() {
    static const QStringList names = {QStringLiteral("tbFile"),  QStringLiteral("tbEdit"),
                                      QStringLiteral("tbStyle"), QStringLiteral("tbVarious"),
                                      QStringLiteral("tbTree"),  QStringLiteral("tbTextTools")};
    return names;
}

void MainWindowSettings::load(const QSettings& settings) {
    windowGeometry = settings.value(kGeometry).toByteArray();
    windowState = settings.value(kState).toByteArray();
    toolBarVisible.clear();
    for (const QString& name : toolBarNames())
        toolBarVisible[name] = settings.value(visibleKey(name), true).toBool();
    bool ok = false;
    // `ok` is false for text that is not a number, and the calculator then starts at 0. The flag
    // is set afresh by each conversion below.
    calculatorValue = settings.value(kCalculator, 0).toDouble(&ok);
    if (!ok)
        calculatorValue = 0;
    compressionLevel = settings.value(kCompression, QStringLiteral("fcDefault")).toString();
    for (const ObfuscatedValue& value : kObfuscatedValues) {
        const QString stored = settings.value(QLatin1String(value.name)).toString();
        this->*value.field = AppSettings::reveal(stored, QLatin1String(value.key));
    }
    const int capacity = settings.value(kCapacity, RecentDocuments::kDefaultCapacity).toInt(&ok);
    // The capacity is in place before the paths are read. Text that is not a number gives the
    // default of 20.
    recentDocuments.setCapacity(ok ? capacity : RecentDocuments::kDefaultCapacity);
    recentDocuments.load(settings);
    reopenLastDocument = settings.value(kReopenLast, true).toBool();
    const int minutes = settings.value(kAutoSave, kDefaultAutoSaveMinutes).toInt(&ok);
    // A stored 500 becomes 120 and -3 becomes 0, which turns automatic saving off; "abc" gives the
    // default of 5.
    autoSaveMinutes = ok ? std::clamp(minutes, 0, kMaxAutoSaveMinutes) : kDefaultAutoSaveMinutes;
    // Set before the search, so a missing or unknown name ends as Paper even when the struct held
    // another choice. A stored "dark" matches index 2 and gives Dark.
    pageColours = PageColours::Paper;
    const QString colours = settings.value(kPageColours).toString();
    for (int i = 0; i < 3; ++i)
        if (colours.compare(kPageColourNames[i], Qt::CaseInsensitive) == 0)
            pageColours = PageColours(i);
}

void MainWindowSettings::save(QSettings& settings) const {
    settings.setValue(kGeometry, windowGeometry);
    settings.setValue(kState, windowState);
    // Goes by the fixed list and not by the map's entries: a tool bar missing from the map is
    // written as shown, and a map entry outside the list is not written.
    for (const QString& name : toolBarNames())
        settings.setValue(visibleKey(name), isToolBarVisible(name));
    settings.setValue(kCalculator, calculatorValue);
    settings.setValue(kCompression, compressionLevel);
    for (const ObfuscatedValue& value : kObfuscatedValues)
        settings.setValue(QLatin1String(value.name),
                          AppSettings::obfuscate(this->*value.field, QLatin1String(value.key)));
    settings.setValue(kCapacity, recentDocuments.capacity());
    recentDocuments.save(settings);
    settings.setValue(kReopenLast, reopenLastDocument);
    settings.setValue(kAutoSave, autoSaveMinutes);
    settings.setValue(kPageColours, kPageColourNames[int(pageColours)]);
}
