#pragma once

#include <QSettings>
#include <QStringList>

// The recent-documents list: paths, most recent first, at most `capacity()` of them. Opening a
// document, saving it under a new name and importing a legacy archive add its path.
class RecentDocuments {
public:
    static constexpr int kDefaultCapacity = 20;

    const QStringList& paths() const { return m_paths; }
    int capacity() const { return m_capacity; }
    // A capacity below 1 counts as 1; the oldest paths beyond it are dropped.
    void setCapacity(int capacity);

    // Puts `path` at the top, moving it there when already present. Empty paths are ignored.
    void add(const QString& path);
    // Removes `path` (a document that no longer exists).
    void remove(const QString& path);
    // Empties the list.
    void clear() { m_paths.clear(); }

    // The caption of the entry at `index` (from 0) in the File menu: numbered from 1, the first
    // ten with their number as accelerator ("&1 ...", "1&0 ..."), the path's '&' doubled so it
    // shows as it is.
    static QString menuCaption(int index, const QString& path);

    // The list in the settings store, in the group the store has entered.
    void load(const QSettings& settings);
    void save(QSettings& settings) const;

private:
    void trim();

    QStringList m_paths;
    int m_capacity = kDefaultCapacity;
};
