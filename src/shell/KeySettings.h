#pragma once

#include <QHash>
#include <QKeySequence>
#include <QString>

// The two sets of keys: the program's own ("Classic") and the desktop's standard keys
// ("Desktop": Ctrl+Q quits, Ctrl+Shift+S saves as, Ctrl+Z undoes ...).
enum class KeySet { Classic, Desktop };

// The keys the person chose, kept in the main window's settings (group "Keys"): the key set and
// the keys changed in the shortcut editor, by command name.
namespace KeySettings {

KeySet keySet();
void setKeySet(KeySet set);

// The changed keys; an empty sequence takes a command's key away.
QHash<QString, QKeySequence> customKeys();
void setCustomKeys(const QHash<QString, QKeySequence>& keys);

} // namespace KeySettings
