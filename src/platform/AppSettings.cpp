/*
 * Opens per-user INI stores and converts values to and from a keyed hex form. Both directions
 * share xorWithKey, because applying the same key twice gives the original bytes back.
 */
#include "AppSettings.h"

namespace AppSettings {

std::unique_ptr<QSettings> open(const QString& application, const QString& group) {
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QString::fromLatin1(kOrganisation), application);
    if (!group.isEmpty())
        settings->beginGroup(group);
    return settings;
}

std::unique_ptr<QSettings> general() {
    return open(QString::fromLatin1(kMainApplication), QString::fromLatin1(kGeneralSettings));
}

namespace {
QByteArray xorWithKey(const QByteArray& data, const QByteArray& key) {
    // Without this return, i % key.size() would divide by zero.
    if (key.isEmpty())
        return data;
    QByteArray out = data;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
    return out;
}
} // namespace

// For example, "A" (0x41) with key "b" (0x62) gives 0x23, stored as "23"; the result has two
// digits per UTF-8 byte.
QString obfuscate(const QString& value, const QString& key) {
    return QString::fromLatin1(xorWithKey(value.toUtf8(), key.toUtf8()).toHex());
}

QString reveal(const QString& stored, const QString& key) {
    const QByteArray bytes = QByteArray::fromHex(stored.toLatin1());
    return QString::fromUtf8(xorWithKey(bytes, key.toUtf8()));
}

} // namespace AppSettings
