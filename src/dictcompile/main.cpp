// dictcompile: compiles a word list into the Soundex index and suggestion table that varnel's
// spell checker reads. One small window; no command-line arguments.
#include "platform/ProcessTimeZone.h"
#include "platform/widgets/DialogPrompter.h"
#include "widgets/TfrmDictCompile.h"

#include <QApplication>

int main(int argc, char** argv) {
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
