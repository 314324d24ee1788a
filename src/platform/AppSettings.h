#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The per-user settings store. The main window and the search tool keep theirs under the
// application "Brindle", the import and export dialogs under "Varnel"; both belong to the
// organisation "Halcyra". Groups carry the section names ("GeneralSettings", "SearchTool",
// "ImportDir", "ExportNode").
namespace AppSettings {

inline constexpr const char* kOrganisation = "Halcyra";
inline constexpr const char* kMainApplication = "Brindle";
inline constexpr const char* kTransferApplication = "Varnel";
inline constexpr const char* kGeneralSettings = "GeneralSettings";

// Opens the store of `application` with `group` already entered.
std::unique_ptr<QSettings> open(const QString& application, const QString& group);
// The main window's store: "Brindle", group "GeneralSettings".
std::unique_ptr<QSettings> general();

// Values kept obfuscated in the store: every byte of the UTF-8 text is combined by exclusive-or
// with the byte at the same (cycling) position of `key`, written as two lower-case hex digits.
QString obfuscate(const QString& value, const QString& key);
QString reveal(const QString& stored, const QString& key);

} // namespace AppSettings
