// Build step: writes a word-pair list Dict/<Language>.dat from a FreeDict dictionary.
//     varnel-dictpairs <index file> <dict or dict.dz file> <output .dat>
#include "FreeDictPairs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <zlib.h>

namespace {

// Reads a plain or gzip-compressed (dictzip) file whole.
bool readCompressed(const QString& path, QByteArray* bytes) {
    // gzopen also reads files that are not compressed and passes their bytes through unchanged, so
    // one path serves both kinds.
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return false;
    char chunk[1 << 16];
    int got = 0;
    while ((got = gzread(file, chunk, sizeof chunk)) > 0)
        bytes->append(chunk, got);
    // gzread answers 0 at the end of the data and a negative number on an error, so the value that
    // ended the loop tells the two apart.
    const bool ok = got == 0;
    gzclose(file);
    return ok;
}

// Returns the exit status, so main can report and leave in one statement.
int fail(const QString& message) {
    QTextStream(stderr) << "varnel-dictpairs: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: varnel-dictpairs INDEX DICT OUTPUT"));
    QFile indexFile(args.at(1));
    if (!indexFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(args.at(1)));
    QByteArray dictionary;
    if (!readCompressed(args.at(2), &dictionary))
        return fail(QStringLiteral("cannot read %1").arg(args.at(2)));
    const QStringList lines = FreeDictPairs::pairLines(indexFile.readAll(), dictionary);
    if (lines.isEmpty())
        return fail(QStringLiteral("no word pairs found in %1").arg(args.at(1)));
    // Always UTF-8: the lists are installed text, and the reader takes UTF-8 whenever it is valid.
    QFile output(args.at(3));
    const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(bytes) != bytes.size() || !output.flush())
        return fail(QStringLiteral("cannot write %1").arg(args.at(3)));
    return 0;
}
