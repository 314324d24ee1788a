/*
 * Implements two commands for RTF pages: one prints a page's plain text as UTF-8, the other loads
 * a page and saves it again. main() reaches them through the run pointers of the two constants. A
 * wrong argument count exits with 2, a failed read or write with 1.
 */
#include "ToolCommand.h"

#include "formats/RtfFile.h"

#include <QTextDocument>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "varnel-tool: %s\n", message.toLocal8Bit().constData());
    return 1;
}

bool loadPage(const QString& path, QTextDocument& document) {
    QString error;
    if (RtfFile::load(path, document, &error))
        return true;
    fail(QStringLiteral("cannot read %1: %2").arg(path, error));
    return false;
}

int rtfToText(const QStringList& args);
int rtfResave(const QStringList& args);

} // namespace

// The trailing true sets coreOnly, so main() starts this command with QCoreApplication alone. It
// must therefore stay free of QTextDocument, which rtfResave needs.
const ToolCommand ToolCommands::kRtfToText{
    "rtf2txt", "IN.rtf", "print the plain text of a text page (paragraphs end with CR LF)",
    rtfToText, true};
const ToolCommand ToolCommands::kRtfResave{"rtf-resave", "IN.rtf OUT.rtf",
                                           "read a text page and write it back as Varnel stores it",
                                           rtfResave};

namespace {

int rtfToText(const QStringList& args) {
    if (args.size() != 1)
        return ToolCommands::usageError(ToolCommands::kRtfToText);
    QString plain;
    QString error;
    if (!RtfFile::loadPlainText(args.at(0), plain, &error))
        return fail(QStringLiteral("cannot read %1: %2").arg(args.at(0), error));
    const QByteArray text = plain.toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    // Flushing here turns a failed write of buffered output into exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int rtfResave(const QStringList& args) {
    if (args.size() != 2)
        return ToolCommands::usageError(ToolCommands::kRtfResave);
    QTextDocument document;
    if (!loadPage(args.at(0), document))
        return 1;
    QString error;
    if (!RtfFile::save(args.at(1), document, &error))
        return fail(QStringLiteral("cannot write %1: %2").arg(args.at(1), error));
    return 0;
}

} // namespace
