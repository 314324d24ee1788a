#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;
class QCoreApplication;

// The notebook's command line: "varnel [--help] [--version] [FILE]".
namespace CommandLine {

struct Options {
    QStringList documents; // the file arguments; the first is opened, the others are ignored
    bool selfTest = false; // start, show the window and quit (the build's smoke test)
    QString screenshot;    // start, save a picture of the painted window there and quit (manual)
    QString screenshotCommand; // with screenshot: the command whose dialog or pane is pictured
    QString screenshotTyped;   // with screenshotCommand: typed into it first, then Return
    QString error;             // set when the arguments cannot be understood
};

// The options and arguments the notebook understands.
void describe(QCommandLineParser& parser);
// Reads `arguments` (the program's name first).
Options parse(const QStringList& arguments);
// True when the arguments only ask for the help text or the version, which are printed without
// starting the window (and without a display).
bool asksForInformation(int argc, char** argv);
// Prints the help text or the version to standard output; returns the exit code.
int printInformation(QCoreApplication& app);

// Why `path` cannot be opened as a document before it is even read (missing, a folder), or an
// empty text when it can be tried.
QString documentProblem(const QString& path);

// Loads the translation of the user's locale: the program's ("varnel_<locale>.qm" from the
// "translations" folder of the program directory) and Qt's own. Missing ones are no error.
void installTranslations(QCoreApplication& app);

} // namespace CommandLine
