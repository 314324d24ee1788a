#include "ToolCommand.h"

#include "platform/ProcessTimeZone.h"
#include "platform/SignalCleanup.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// Every command of the tool, in the order --help lists them.
const ToolCommand* const kCommands[] = {
    &ToolCommands::kCompile,   &ToolCommands::kConvertLegacy, &ToolCommands::kExport,
    &ToolCommands::kHtmlToRtf, &ToolCommands::kImportDir,     &ToolCommands::kOutline,
    &ToolCommands::kPaths,     &ToolCommands::kRtfResave,     &ToolCommands::kRtfToHtml,
    &ToolCommands::kRtfToText, &ToolCommands::kSearch,        &ToolCommands::kSpell,
    &ToolCommands::kText,      &ToolCommands::kTree,
};

// Exact, case-sensitive match. An unknown name gives nullptr, which main() turns into exit code 2.
const ToolCommand* findCommand(const QString& name) {
    for (const ToolCommand* c : kCommands)
        if (name == QLatin1String(c->name))
            return c;
    return nullptr;
}

void printHelp() {
    std::printf("varnel-tool %s: scripts Varnel documents and their file formats.\n\n",
                VARNEL_VERSION);
    std::printf("usage: varnel-tool COMMAND [ARGUMENTS]\n\n");
    std::printf("  --help       show this text\n");
    std::printf("  --version    print the version\n");
    for (const ToolCommand* c : kCommands)
        std::printf("  %s %s\n      %s\n", c->name, c->usage, c->summary);
}

} // namespace

int ToolCommands::usageError(const ToolCommand& command) {
    std::fprintf(stderr, "usage: varnel-tool %s %s\n", command.name, command.usage);
    return 2;
}

int main(int argc, char** argv) {
    pinProcessTimeZone();
    // The tool's folders are copies: an abort (out of memory) leaves none behind either.
    SignalCleanup::install(SignalCleanup::OnAbort::RemoveFolders);
    // Pages and pictures need QtGui (fonts, images) but never a display. A command that needs
    // neither starts without it: the platform plugin's start-up is most of a short run.
    const ToolCommand* early = argc > 1 ? findCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    std::unique_ptr<QCoreApplication> app;
    if (early && early->coreOnly) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("varnel-tool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h") {
        printHelp();
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == u"--version") {
        std::printf("varnel-tool %s\n", VARNEL_VERSION);
        return 0;
    }
    const QString name = args.takeFirst();
    if (const ToolCommand* command = findCommand(name))
        return command->run(args);
    std::fprintf(stderr, "varnel-tool: unknown command '%s' (see --help)\n",
                 name.toLocal8Bit().constData());
    return 2;
}
