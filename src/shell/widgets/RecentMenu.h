#pragma once

#include <QString>

struct WindowContext;

// The File menu's "Recen&t" entry: a sub-menu of the recent documents, numbered, with "Clear
// List" below them. Choosing a document that no longer exists removes it from the list with a
// message.
namespace RecentMenu {

void install(WindowContext& context);

// Opens `path` as a document chosen by the person (recent list or command line): a file that
// does not exist gives a message and opens nothing. False when nothing was opened.
bool openChosenDocument(WindowContext& context, const QString& path);

} // namespace RecentMenu
