#pragma once

#include <QString>

// Private temporary folders removed when the program is ended by SIGINT (Ctrl+C), SIGTERM (a
// kill) or SIGPIPE (its output piped into a reader that quit, as in `varnel-tool tree DOC |
// head -1`), and, when asked for, by SIGABRT. The process then ends by the same signal, as it would
// have without the cleanup. A signal the program was started with ignored stays ignored.
namespace SignalCleanup {

// Whether an abort (an uncaught exception such as std::bad_alloc, a failed check) removes the
// folders too. A program whose folders hold work to recover after a crash keeps them.
enum class OnAbort { KeepFolders, RemoveFolders };

// Installs the handlers; call once, at the start of main().
void install(OnAbort onAbort = OnAbort::KeepFolders);

// Adds `folder` to the folders removed on such a signal. At most a few folders are watched at a
// time; false when no place is left (the folder is then only removed the ordinary way).
bool removeOnFatalSignal(const QString& folder);
// Takes `folder` off the list again, once it has been removed the ordinary way.
void forgetFolder(const QString& folder);

} // namespace SignalCleanup
