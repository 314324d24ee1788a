/*
 * Keeps the recent paths unique, newest first and within the capacity. Loading passes each stored
 * path through add, so a stored list with duplicates, empty paths or too many entries comes out by
 * the same rules.
 */
#include "RecentDocuments.h"

#include <algorithm>

namespace {
const QString kItemsKey = QStringLiteral("MRUManager1.Items");
} // namespace

void RecentDocuments::setCapacity(int capacity) {
    m_capacity = std::max(1, capacity);
    trim();
}

void RecentDocuments::add(const QString& path) {
    if (path.isEmpty())
        return;
    m_paths.removeAll(path);
    m_paths.prepend(path);
    trim();
}

void RecentDocuments::remove(const QString& path) {
    m_paths.removeAll(path);
}

QString RecentDocuments::menuCaption(int index, const QString& path) {
    // Index 0 gives "&1", index 9 gives "1&0", and index 10 gives a plain "11" without
    // accelerator.
    const int number = index + 1;
    QString label;
    if (number < 10)
        label = QStringLiteral("&%1").arg(number);
    else if (number == 10)
        label = QStringLiteral("1&0");
    else
        label = QString::number(number);
    return label + u' ' + QString(path).replace(u'&', QStringLiteral("&&"));
}

void RecentDocuments::load(const QSettings& settings) {
    m_paths.clear();
    const QStringList stored = settings.value(kItemsKey).toStringList();
    // Added oldest first so that duplicates keep their most recent place.
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        add(*it);
}

void RecentDocuments::save(QSettings& settings) const {
    settings.setValue(kItemsKey, m_paths);
}

// Cuts from the end, where the oldest paths are.
void RecentDocuments::trim() {
    if (m_paths.size() > m_capacity)
        m_paths.resize(m_capacity);
}
