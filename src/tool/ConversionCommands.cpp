/*
 * Converts files between RTF and HTML for the command line, each direction published as a
 * ToolCommand constant that holds the function to run. The functions are declared before the
 * constants and defined after them, because each refers to the other: the constant stores the
 * function, and the function hands the constant to usageError. Both sort their arguments into
 * flags and exactly two file names, run the converter, and return 0, or 1 after fail has printed
 * the reason.
 */
#include "ToolCommand.h"

#include "conversion/HtmlToRtf.h"
#include "conversion/RtfToHtml.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "varnel-tool: %s\n", message.toLocal8Bit().constData());
    return 1;
}

int runRtfToHtml(const QStringList& args);
int runHtmlToRtf(const QStringList& args);

} // namespace

const ToolCommand ToolCommands::kRtfToHtml = {
    "rtf2html", "IN.rtf OUT.html [--title T] [--option NAME]...",
    "convert an RTF file to HTML (options: noFonts, optimize, "
    "onlyDefiniteOpt)",
    runRtfToHtml};
const ToolCommand ToolCommands::kHtmlToRtf = {
    "html2rtf", "IN.html OUT.rtf [--images]",
    "convert an HTML page to RTF (--images embeds its pictures)", runHtmlToRtf};

namespace {

int runRtfToHtml(const QStringList& args) {
    QStringList files;
    QStringList options;
    QString title;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == u"--title" || a == u"--option") {
            // The ++i consumes the value, so a value that itself starts with "--" is taken as it
            // stands. Each --option adds an entry, while a second --title replaces the first.
            if (i + 1 >= args.size())
                return ToolCommands::usageError(ToolCommands::kRtfToHtml);
            (a == u"--title" ? title : options.emplaceBack()) = args[++i];
        } else if (a.startsWith(u"--")) {
            return ToolCommands::usageError(ToolCommands::kRtfToHtml);
        } else {
            files << a;
        }
    }
    if (files.size() != 2)
        return ToolCommands::usageError(ToolCommands::kRtfToHtml);
    QString error;
    if (!RtfToHtml::ConvertRtfToHtml(files[0], files[1], options, title, &error))
        return fail(error);
    return 0;
}

int runHtmlToRtf(const QStringList& args) {
    QStringList files;
    bool images = false;
    for (const QString& a : args) {
        if (a == u"--images")
            images = true;
        else if (a.startsWith(u"--"))
            return ToolCommands::usageError(ToolCommands::kHtmlToRtf);
        else
            files << a;
    }
    if (files.size() != 2)
        return ToolCommands::usageError(ToolCommands::kHtmlToRtf);
    QString error;
    const QString written =
        HtmlToRtf::ConvertHtmlToRtf(files[0], QFileInfo(files[0]).absolutePath(), images, &error);
    if (written.isEmpty())
        return fail(error);
    // QFile::rename and QFile::copy both refuse to overwrite, so an existing target has to go
    // first.
    if (QFile::exists(files[1]) && !QFile::remove(files[1])) {
        QFile::remove(written);
        return fail(QStringLiteral("Cannot replace \"%1\".").arg(files[1]));
    }
    if (!QFile::rename(written, files[1]) && !QFile::copy(written, files[1])) {
        QFile::remove(written);
        return fail(QStringLiteral("Cannot write \"%1\".").arg(files[1]));
    }
    // Does something only after the copy; a successful rename has left nothing under the old path.
    QFile::remove(written);
    // Rename and copy carry over the permissions of the converter's file, so the usual 0644 is set
    // explicitly.
    QFile::setPermissions(files[1], QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return 0;
}

} // namespace
