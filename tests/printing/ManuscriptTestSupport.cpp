/*
 * Builds a small manuscript for tests and reads back the packages made from one. makeSample fills
 * a node tree and writes one RTF page per node into a work folder, with the node ids tying the two
 * together. On the reading side, readZip loads an archive's members into memory, member picks one
 * by name, and xmlText reduces XML to searchable text. Failures come back as plain values, so the
 * calling test's own expectations have to notice them.
 */
#include "ManuscriptTestSupport.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

// A 4 × 3 PNG picture as RTF hex.
QByteArray pictureRtf() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // QImage::save needs a device already open for writing; the bytes land in `png` through the
    // buffer.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "{\\pict\\pngblip\\picw4\\pich3 " + png.toHex() + "}";
}

const QByteArray kPrologRtf = "{\\rtf1\\ansi The prologue begins.\\par}";

QByteArray chapterRtf() {
    return "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
           "\\pard {\\b Bold words} and {\\i italic words} and {\\ul underlined words}.\\par"
           "\\pard\\qc Centred line\\par"
           "\\pard\\li720 Indented line\\par"
           "\\pard Secret{\\v HIDDENWORD} ends here.\\par"
           "\\pard Picture: " +
           pictureRtf() +
           "\\par"
           "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
           "\\fi-360\\li720 First bullet\\par"
           "{\\pntext\\f1\\'B7\\tab}Second bullet\\par"
           "\\pard Last line.\\par}";
}

const QByteArray kSceneRtf = "{\\rtf1\\ansi\\ansicpg1252 Gr\\'fcn und {\\b\\u31452?}.\\par}";
const QByteArray kSecondRtf =
    "{\\rtf1\\ansi Der zweite Teil \\u8211? fertig.\\line Noch eine Zeile.\\par}";

} // namespace

namespace ManuscriptTestSupport {

SampleDocument makeSample(bool titlePage) {
    SampleDocument sample;
    sample.tree = std::make_unique<NodeTreeModel>();
    sample.workDir = TestEnvironment::freshDir(QStringLiteral("manuscript"));
    // The last argument is the node's id, and the page files below are named after it: id 2 goes
    // with 2.rtf. Change both together.
    QStandardItem* prolog = sample.tree->addNode(nullptr, QStringLiteral("Prolog"), 0);
    QStandardItem* chapter = sample.tree->addNode(prolog, QStringLiteral("Kapitel Eins"), 1);
    sample.tree->addNode(chapter, QStringLiteral("Szene äöü"), 2);
    sample.tree->addNode(nullptr, QStringLiteral("Zwei 竜"), 3);
    TestFiles::writeBytes(sample.workDir + QStringLiteral("0.rtf"), kPrologRtf);
    TestFiles::writeBytes(sample.workDir + QStringLiteral("1.rtf"), chapterRtf());
    TestFiles::writeBytes(sample.workDir + QStringLiteral("2.rtf"), kSceneRtf);
    TestFiles::writeBytes(sample.workDir + QStringLiteral("3.rtf"), kSecondRtf);
    if (titlePage)
        TestFiles::writeBytes(
            sample.workDir + QStringLiteral("File.ini"),
            TestFiles::crlf({"[Properties]", "Title=The Long Saga", "Author=Ana Écrivain"}));
    return sample;
}

std::vector<ZipMember> readZip(const QString& path) {
    std::vector<ZipMember> members;
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return members;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        ZipMember entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.stored = stat.comp_method == ZIP_CM_STORE;
        entry.bytes.resize(static_cast<qsizetype>(stat.size));
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file) {
            zip_fread(file, entry.bytes.data(), stat.size);
            zip_fclose(file);
        }
        members.push_back(entry);
    }
    // Nothing was changed, so the archive is dropped without any attempt to write it back.
    zip_discard(archive);
    return members;
}

QByteArray member(const std::vector<ZipMember>& members, const QString& name) {
    for (const ZipMember& entry : members)
        if (entry.name == name)
            return entry.bytes;
    // A marker instead of an empty array tells an absent member from an empty one, and searches
    // for real content in it simply fail.
    return "<missing>";
}

QString xmlText(const QByteArray& xml, bool* wellFormed) {
    QXmlStreamReader reader(xml);
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        // Names are compared without their prefix, so w:p counts as p. Start and end tags both add
        // a newline: <p>a<br/>b</p> gives "\na\n\nb\n".
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isEndElement() || reader.isStartElement())
            if (reader.name() == u"p" || reader.name().startsWith(u'h') || reader.name() == u"li" ||
                reader.name() == u"br" || reader.name() == u"tab")
                text += u'\n';
    }
    if (wellFormed)
        *wellFormed = !reader.hasError();
    // Text gathered before a parse error is thrown away, so half a document can't pass for a whole
    // one.
    return reader.hasError() ? QString() : text;
}

} // namespace ManuscriptTestSupport
