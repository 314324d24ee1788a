#pragma once

#include "shell/RecentDocuments.h"

#include <QByteArray>
#include <QMap>
#include <QSettings>
#include <QString>

// The colours of the text page: a white sheet whatever the desktop (the pages' colours are
// chosen for paper), the desktop palette's page colours, or a dark page in a dark window.
enum class PageColours { Paper, Desktop, Dark };

// What the main window keeps between runs in the store "Brindle", group "GeneralSettings":
// window placement, tool-bar visibility, the calculator's last value, the capacity of the
// recent-documents list, the compression level of the legacy archive reader and the defaults of
// the property dialogs. The four Default* values are stored obfuscated.
struct MainWindowSettings {
    // The tool bars of the main window, in their order (the one list of their names).
    static const QStringList& toolBarNames();

    QByteArray windowGeometry; // empty: the design-time placement
    QByteArray windowState;
    QMap<QString, bool> toolBarVisible;                     // by tool-bar name; missing means shown
    double calculatorValue = 0;                             // dlgCalc.Value
    QString compressionLevel = QStringLiteral("fcDefault"); // zlb.CompressionLevel
    QString defaultAuthor;
    QString defaultEMail;
    QString defaultHomePage;
    QString defaultSource;
    RecentDocuments recentDocuments; // capacity: MRUManager1.Capacity
    bool reopenLastDocument = true;  // a start without a document opens the last one
    // Minutes between automatic saves of a document that has a file; 0 saves only when asked.
    static constexpr int kDefaultAutoSaveMinutes = 5;
    static constexpr int kMaxAutoSaveMinutes = 120;
    int autoSaveMinutes = kDefaultAutoSaveMinutes;
    PageColours pageColours = PageColours::Paper;

    bool isToolBarVisible(const QString& name) const { return toolBarVisible.value(name, true); }

    // Reads every value from `settings` (its group entered); missing values get their defaults.
    void load(const QSettings& settings);
    void save(QSettings& settings) const;
};
