/*
 * Turns a text document into a list of lines for comparing in tests, and loads fixture files.
 * describeDocument walks the blocks in document order, table cells included, and gives each a line
 * from describeBlock, followed by a line for each run of text whose describeChar result is the
 * same. Optional attributes are printed only when they differ from the default, so a line stays
 * short and an attribute gained or lost changes it. An attribute these helpers do not print is not
 * compared by the tests that use them.
 */
#include "RtfTestSupport.h"

#include "TestEnvironment.h"
#include "formats/TextAttributes.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cmath>

namespace {

QString length(qreal units) {
    return QString::number(std::lround(units * 10) / 10.0);
}

// Describes a run's format, or, for a picture, the picture instead of the font.
QString describeChar(const QTextCharFormat& f, const QTextDocument& document) {
    QStringList parts;
    const QStringList families = f.fontFamilies().toStringList();
    // An unset family or size is replaced by the document's default, so a run that relies on the
    // default equals one that names the same font explicitly.
    parts << QStringLiteral("font=") +
                 (families.isEmpty() ? document.defaultFont().family() : families.first());
    parts << QStringLiteral("size=") + QString::number(f.hasProperty(QTextFormat::FontPointSize)
                                                           ? f.fontPointSize()
                                                           : document.defaultFont().pointSizeF());
    // Any weight from DemiBold up counts as bold, because RTF's bold is only on or off and cannot
    // keep finer weights.
    if (f.fontWeight() >= QFont::DemiBold)
        parts << QStringLiteral("bold");
    if (f.fontItalic())
        parts << QStringLiteral("italic");
    if (f.fontStrikeOut())
        parts << QStringLiteral("strike");
    const auto kind = TextAttributes::underlineKind(f);
    if (kind != TextAttributes::UnderlineKind::None)
        parts << QStringLiteral("ul=%1").arg(int(kind));
    // The brush style tells whether a colour was set at all; the colour alone would not, since an
    // unset brush also reports black.
    if (f.foreground().style() != Qt::NoBrush)
        parts << QStringLiteral("fg=") + f.foreground().color().name();
    if (f.background().style() != Qt::NoBrush)
        parts << QStringLiteral("bg=") + f.background().color().name();
    if (f.verticalAlignment() != QTextCharFormat::AlignNormal)
        parts << QStringLiteral("valign=%1").arg(int(f.verticalAlignment()));
    // Prints the stored property and not Qt's baseline offset, which is a derived percentage that
    // could differ by rounding.
    if (f.hasProperty(TextAttributes::BaselineShift))
        parts << QStringLiteral("shift=%1").arg(f.intProperty(TextAttributes::BaselineShift));
    if (f.fontCapitalization() != QFont::MixedCase)
        parts << QStringLiteral("caps=%1").arg(int(f.fontCapitalization()));
    if (TextAttributes::isHidden(f))
        parts << QStringLiteral("hidden");
    if (TextAttributes::isProtected(f))
        parts << QStringLiteral("protected");
    if (TextAttributes::isDisabled(f))
        parts << QStringLiteral("disabled");
    if (f.isAnchor())
        parts << QStringLiteral("link=") + f.anchorHref();
    if (f.isImageFormat()) {
        const QTextImageFormat image = f.toImageFormat();
        // If the lookup by name yields no image, the null QImage has size 0 by 0, so a picture
        // whose data was lost shows up in the line. The name itself is left out, since a reader
        // may choose its own.
        const QImage picture =
            document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        // Drops the font details gathered above, which mean nothing for a picture and need not
        // survive.
        parts.clear();
        parts << QStringLiteral("image %1x%2 shown %3x%4")
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(length(image.width()), length(image.height()));
        // PNG pictures are lossless either way; other kinds must keep their original bytes.
        if (image.hasProperty(TextAttributes::PictureBytes) &&
            image.intProperty(TextAttributes::PictureKindProperty) !=
                int(TextAttributes::PictureKind::Png))
            parts << QStringLiteral("bytes=%1 kind=%2")
                         .arg(image.property(TextAttributes::PictureBytes).toByteArray().size())
                         .arg(image.intProperty(TextAttributes::PictureKindProperty));
    }
    return parts.join(QLatin1Char(' '));
}

QString describeBlock(const QTextBlock& block, const QTextDocument& document) {
    const QTextBlockFormat f = block.blockFormat();
    QStringList parts;
    // The mask keeps only the horizontal part, so vertical alignment flags make no difference.
    parts << QStringLiteral("align=%1").arg(int(f.alignment() & Qt::AlignHorizontal_Mask));
    parts << QStringLiteral("left=") + length(f.leftMargin())
          << QStringLiteral("first=") + length(f.textIndent())
          << QStringLiteral("right=") + length(f.rightMargin())
          << QStringLiteral("before=") + length(f.topMargin())
          << QStringLiteral("after=") + length(f.bottomMargin());
    // The type goes in front of the value because the value's meaning depends on it: 150 percent
    // is "line=1:150", while a minimum height is a length with type 3.
    if (f.lineHeightType() != QTextBlockFormat::SingleHeight)
        parts << QStringLiteral("line=%1:%2").arg(f.lineHeightType()).arg(length(f.lineHeight()));
    if (f.headingLevel() > 0)
        parts << QStringLiteral("heading=%1").arg(f.headingLevel());
    if (f.pageBreakPolicy() != QTextFormat::PageBreak_Auto)
        parts << QStringLiteral("pagebreak");
    if (const QTextList* list = block.textList()) {
        const QTextListFormat lf = list->format();
        parts << QStringLiteral("list style=%1 indent=%2 prefix='%3' suffix='%4' item=%5")
                     .arg(int(lf.style()))
                     .arg(lf.indent())
                     .arg(lf.numberPrefix(), lf.numberSuffix())
                     .arg(list->itemNumber(block));
    }
    // frameAt gives the innermost frame at the position. Outside tables that is normally the root
    // frame, for which the cast gives null; in a nested table only the inner cell is named.
    if (QTextTable* table = qobject_cast<QTextTable*>(document.frameAt(block.position()))) {
        const QTextTableCell cell = table->cellAt(block.position());
        parts << QStringLiteral("cell %1,%2 of %3x%4")
                     .arg(cell.row())
                     .arg(cell.column())
                     .arg(table->rows())
                     .arg(table->columns());
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

QStringList describeDocument(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines << QStringLiteral("block ") + describeBlock(block, document);
        // Runs of equal formatting, however the document happens to split its fragments.
        QString text;
        // Holds the description of the text collected so far, not that of the fragment being
        // looked at.
        QString format;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString description = describeChar(fragment.charFormat(), document);
            // The collected text is written out before format is replaced, as it belongs to the
            // old format. Fragments "ab" and "cd" in bold and "e" in plain give two lines, [abcd]
            // and [e].
            if (description != format && !text.isEmpty()) {
                lines << QStringLiteral("  [") + text + QStringLiteral("] ") + format;
                text.clear();
            }
            format = description;
            text += fragment.text();
        }
        // The loop writes a run only when the next one begins, so the block's last run is still
        // pending here. An empty block has none.
        if (!text.isEmpty())
            lines << QStringLiteral("  [") + text + QStringLiteral("] ") + format;
    }
    return lines;
}

// A file that cannot be opened gives an empty array without failing the test here, so the caller
// has to check what it makes of the bytes.
QByteArray readFixture(const QString& relativePath) {
    QFile file(TestEnvironment::fixture(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
