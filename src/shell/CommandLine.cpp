/*
 * Defines the options once, in describe(), and hands them to a parser of its own for each purpose:
 * parse() turns arguments into Options, and printInformation() prints and exits.
 * asksForInformation() looks at the raw arguments without a parser, so it can run before an
 * application object exists and decide which kind to create. Texts are translated at the moment
 * describe() runs, so installTranslations() has to come earlier for them to appear in the user's
 * language. documentProblem() is a separate check on a path and does not read the file.
 */
#include "CommandLine.h"

#include "platform/ProgramDir.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace CommandLine {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

QCommandLineOption selfTestOption() {
    QCommandLineOption option(
        QStringLiteral("self-test"),
        QCoreApplication::translate("CommandLine", "Start, show the window and quit."));
    // Hidden options are parsed like the others and are only left out of the help text.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void loadTranslation(QCoreApplication& app, const QString& name, const QString& folder) {
    // Installing a translator does not pass ownership, so the application is made its parent and
    // keeps it alive. One that finds no file is deleted at once.
    auto* translator = new QTranslator(&app);
    // Tries the locale's names from the specific to the general, for example "varnel_de_AT.qm"
    // before "varnel_de.qm".
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

QCommandLineOption screenshotOption() {
    QCommandLineOption option(
        QStringLiteral("screenshot"),
        QCoreApplication::translate("CommandLine",
                                    "Start, save a picture of the window as PNG file and quit."),
        QStringLiteral("file"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// A non-empty `value` is what makes the option expect an argument; it is also the placeholder name
// for it.
QCommandLineOption hidden(const char* name, const char* description, const char* value) {
    QCommandLineOption option(QString::fromLatin1(name),
                              QCoreApplication::translate("CommandLine", description),
                              QString::fromLatin1(value));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(tr("Varnel, a notebook for fiction writers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(selfTestOption());
    parser.addOption(screenshotOption());
    parser.addOption(hidden("screenshot-command",
                            "With --screenshot: run the command and picture its dialog or pane.",
                            "name"));
    parser.addOption(hidden("screenshot-type",
                            "With --screenshot-command: type the text into it, then Return.",
                            "text"));
    parser.addPositionalArgument(QStringLiteral("file"), tr("The document to open (.bnl)."),
                                 QStringLiteral("[file]"));
}

Options parse(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    Options options;
    // parse() only reports failure, whereas process() would print the error and end the program.
    // On failure just `error` is filled and the other fields keep their defaults.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.documents = parser.positionalArguments();
    options.selfTest = parser.isSet(QStringLiteral("self-test"));
    // value() gives an empty text for an option that was not set, so an empty `screenshot` means
    // none was asked for.
    options.screenshot = parser.value(QStringLiteral("screenshot"));
    options.screenshotCommand = parser.value(QStringLiteral("screenshot-command"));
    options.screenshotTyped = parser.value(QStringLiteral("screenshot-type"));
    return options;
}

bool asksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Each argument is compared as a whole, so short options run together, such as "-hv", do
        // not count.
        for (const char* option : {"--help", "-h", "--help-all", "-?", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

int printInformation(QCoreApplication& app) {
    QCommandLineParser parser;
    describe(parser);
    parser.process(app); // prints the help text or the version and ends the program
    // Reached only when the arguments parse and ask for neither the help nor the version.
    return 0;
}

QString documentProblem(const QString& path) {
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    // A missing path is tested first because isDir() is false for it too. A link whose target is
    // gone also counts as missing.
    if (!info.exists())
        return tr("The document \"%1\" does not exist.").arg(shown);
    if (info.isDir())
        return tr("\"%1\" is a folder, not a document.").arg(shown);
    return {};
}

void installTranslations(QCoreApplication& app) {
    loadTranslation(app, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt searches the translator installed last first, so the program's own texts take precedence
    // over Qt's.
    loadTranslation(app, QStringLiteral("varnel"),
                    ProgramDir::filePath(QStringLiteral("translations")));
}

} // namespace CommandLine
