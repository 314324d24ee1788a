// dictcompile: compiles a word list into the Soundex index and suggestion table that varnel's
// spell checker reads. One small window; --help and --version answer without a display.
#include "platform/ProcessTimeZone.h"
#include "platform/widgets/DialogPrompter.h"
#include "widgets/TfrmDictCompile.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// Answers --help or --version on standard output; returns -1 when neither was asked for, the exit
// status otherwise (2 for an unknown argument).
int answerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::printf("Usage: dictcompile [--help] [--version]\n\n"
                        "Opens the Dict Compiler window, which compiles a word list (one word a "
                        "line) into\nthe Soundex index (.hash) and suggestion table (.table) that "
                        "Varnel's spell\nchecker reads.\n\n"
                        "  -h, --help     show this text\n"
                        "  -v, --version  print the version\n");
            return 0;
        }
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            std::printf("dictcompile %s\n", VARNEL_VERSION);
            return 0;
        }
        if (arg[0] == '-') {
            std::fprintf(stderr, "dictcompile: unknown option '%s' (see --help)\n", arg);
            return 2;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (const int status = answerCommandLine(argc, argv); status >= 0)
        return status;
    pinProcessTimeZone();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dict Compiler"));
    QApplication::setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    DialogPrompter prompter;
    TfrmDictCompile window(prompter);
    prompter.setParent(&window);
    window.show();
    return app.exec();
}
