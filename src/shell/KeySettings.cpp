/*
 * Reads and writes the key choices directly in the settings store, keeping nothing in memory
 * between calls. Each function opens the store anew through store(), already inside the group
 * "Keys"; the key set is one value there, and the changed keys form a subgroup with one entry per
 * command.
 */
#include "KeySettings.h"

#include "platform/AppSettings.h"

namespace KeySettings {

namespace {

constexpr const char* kGroup = "Keys";
constexpr const char* kSetKey = "KeySet";
constexpr const char* kCustomGroup = "Custom";

std::unique_ptr<QSettings> store() {
    return AppSettings::open(QString::fromLatin1(AppSettings::kMainApplication),
                             QString::fromLatin1(kGroup));
}

} // namespace

KeySet keySet() {
    // A missing or unknown value counts as Classic; the comparison is case-sensitive.
    return store()->value(QString::fromLatin1(kSetKey)).toString() == u"Desktop" ? KeySet::Desktop
                                                                                 : KeySet::Classic;
}

void setKeySet(KeySet set) {
    store()->setValue(QString::fromLatin1(kSetKey), set == KeySet::Desktop
                                                        ? QStringLiteral("Desktop")
                                                        : QStringLiteral("Classic"));
}

QHash<QString, QKeySequence> customKeys() {
    auto settings = store();
    settings->beginGroup(QString::fromLatin1(kCustomGroup));
    QHash<QString, QKeySequence> keys;
    // An entry with empty text stays in the result as an empty sequence, which differs from a
    // command that has no entry.
    for (const QString& name : settings->childKeys())
        keys.insert(name,
                    QKeySequence(settings->value(name).toString(), QKeySequence::PortableText));
    return keys;
}

void setCustomKeys(const QHash<QString, QKeySequence>& keys) {
    auto settings = store();
    // Clears the old entries first, since writing alone would leave commands no longer in `keys`.
    // It must precede beginGroup(), because names are relative to the current group.
    settings->remove(QString::fromLatin1(kCustomGroup));
    settings->beginGroup(QString::fromLatin1(kCustomGroup));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        settings->setValue(it.key(), it.value().toString(QKeySequence::PortableText));
}

} // namespace KeySettings
