#include "CommandIcons.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace CommandIcons {

namespace {

struct IconChoice {
    const char* themeNames; // freedesktop names, ';'-separated, best first
    const char* glyph;      // text of the drawn picture
    QRgb tile;              // colour of the drawn picture
};

constexpr QRgb kBlue = 0xff3465a4;
constexpr QRgb kGreen = 0xff4e9a06;
constexpr QRgb kRed = 0xffcc0000;
constexpr QRgb kOrange = 0xffce5c00;
constexpr QRgb kPurple = 0xff75507b;
constexpr QRgb kGrey = 0xff555753;
constexpr QRgb kBrown = 0xff8f5902;

const QHash<QString, IconChoice>& choices() {
    static const QHash<QString, IconChoice> table = {
        {"ImportDirTree", {"document-import;folder-open", "\u21f2", kBrown}},
        {"FileNew", {"document-new", "N", kBlue}},
        {"FormatText", {"preferences-desktop-font;font-x-generic", "T", kPurple}},
        {"EditUndo1", {"edit-undo", "\u21b6", kBlue}},
        {"EditCut1", {"edit-cut", "\u2702", kGrey}},
        {"EditCopy1", {"edit-copy", "\u2750", kGrey}},
        {"formatBackground", {"format-fill-color;color-fill", "ab", 0xffedd400}},
        {"FormatFont", {"preferences-desktop-font;font-x-generic", "F", kPurple}},
        {"EditPasteSpecial", {"edit-paste", "P*", kGrey}},
        {"EditPaste1", {"edit-paste", "P", kGrey}},
        {"EditDelete1", {"edit-delete", "\u2715", kRed}},
        {"EditSelectAll1", {"edit-select-all", "\u25a3", kGrey}},
        {"FileOpen", {"document-open", "O", kBrown}},
        {"FileSave", {"document-save", "S", kBlue}},
        {"FileSaveAs", {"document-save-as", "S\u2026", kBlue}},
        {"FilePrint", {"document-print", "\u2399", kGrey}},
        {"SearchFind", {"edit-find", "?", kBlue}},
        {"SearchFindNext", {"edit-find-next;go-next", "?\u203a", kBlue}},
        {"SearchReplace", {"edit-find-replace", "?\u21c4", kBlue}},
        {"EditRedo", {"edit-redo", "\u21b7", kBlue}},
        {"HelpAbout", {"help-about", "i", kBlue}},
        {"FormatBold", {"format-text-bold", "B", kGrey}},
        {"FormatItalic", {"format-text-italic", "I", kGrey}},
        {"FormatUnderline", {"format-text-underline", "U", kGrey}},
        {"FilePrintSetup", {"document-page-setup", "\u2399\u2699", kGrey}},
        {"FileExit", {"application-exit", "\u23fb", kRed}},
        {"FormatFontColor", {"format-text-color", "A", kRed}},
        {"FormatAlignLeft", {"format-justify-left", "\u2261", kGrey}},
        {"FormatAlignCenter", {"format-justify-center", "\u2261", kGrey}},
        {"FormatAlignRight", {"format-justify-right", "\u2261", kGrey}},
        {"FormatAlignFull", {"format-justify-fill", "\u2261", kGrey}},
        {"FormatBullets", {"format-list-unordered", "\u2022\u2261", kGrey}},
        {"TreeAddNode", {"list-add", "+", kGreen}},
        {"TreeDeleteNode", {"list-remove", "\u2212", kRed}},
        {"TreeChangeIcon", {"preferences-desktop-theme;emblem-photos", "\u263a", kOrange}},
        {"InsertObject", {"insert-object", "\u25a0", kPurple}},
        {"InsertPicture", {"insert-image", "\u25a8", kPurple}},
        {"FormatPara", {"format-indent-more", "\u00b6", kPurple}},
        {"editChangeCase", {"", "Aa", kBlue}},
        {"InsertObjectProperties", {"document-properties", "\u25a0i", kPurple}},
        {"formatHidden", {"view-hidden;view-conceal", "H", kGrey}},
        {"FormatDisabled", {"", "D", kGrey}},
        {"formatProtected", {"changes-prevent", "\u26bf", kOrange}},
        {"InsertFromFile", {"insert-text;text-x-generic", "\u2263", kPurple}},
        {"ToolsSpellSelection", {"tools-check-spelling", "\u2713", kGreen}},
        {"ToolsSpellCheck", {"tools-check-spelling", "\u2713", kGreen}},
        {"ToolsCalc", {"accessories-calculator", "\u00b1", kGrey}},
        {"treeRenameNode", {"edit-rename", "ab|", kGreen}},
        {"ToolsJoinLines", {"", "\u21b5", kOrange}},
        {"ImportDocument", {"document-import;document-open", "\u21e9", kBrown}},
        {"FormatStyleManager", {"", "S\u00b6", kPurple}},
        {"EditProperties", {"document-properties", "i", kBlue}},
        {"FileProperties", {"document-properties", "i", kBrown}},
        {"ToolsWordWrap", {"text-wrap", "\u21a9", kGrey}},
        {"ToolsWordSelection", {"edit-select", "W", kGrey}},
        {"TreeSortNode", {"view-sort-ascending", "\u21c5", kGreen}},
        {"ToolsReformatLines", {"", "\u00b6\u2194", kOrange}},
        {"ToolsRemoveBlankLines", {"edit-clear-all;edit-clear", "\u2300", kOrange}},
        {"ToolsTrimAll", {"", "|a|", kOrange}},
        {"ToolsTrimLeft", {"", "|a", kOrange}},
        {"ToolsTrimRight", {"", "a|", kOrange}},
        {"ExportDocument", {"document-export;document-save-as", "\u21e7", kBrown}},
        {"TreeCopyLink", {"insert-link", "\u221e", kGreen}},
        {"ToolsReverse", {"object-flip-horizontal", "\u21c6", kOrange}},
        {"ToolsEncrypt", {"dialog-password;changes-prevent", "\u26bf", kRed}},
        {"ToolsDecrypt", {"changes-allow", "\u26bf", kGreen}},
        {"ToolsSort", {"view-sort-descending;view-sort-ascending", "\u21c5", kOrange}},
        {"EditCountWords", {"", "W#", kBlue}},
        {"EditCountChars", {"", "C#", kBlue}},
        {"InsertIcon", {"emblem-photos", "\u263a", kPurple}},
        {"TreePrint", {"document-print-preview;document-print", "\u2399", kGreen}},
        {"InsertLink", {"insert-link", "\u221e", kPurple}},
        {"TreeFindNode", {"system-search;edit-find", "?", kGreen}},
        {"ExportNode2", {"document-export;folder-new", "\u21e7", kBrown}},
        {"TreeMoveUp", {"go-up", "\u2191", kGreen}},
        {"TreeMoveDown", {"go-down", "\u2193", kGreen}},
        {"ToolsEval", {"system-run", "=", kOrange}},
        {"InsertAll", {"emblem-photos", "\u263a", kPurple}},
        {"fileImportCog", {"document-import;document-open-recent", "\u21e9", kBrown}},
        {"AA_Story_Add", {"bookmark-new;folder-templates", "\u2605", kGreen}},
        {"ToolsLingua", {"preferences-desktop-locale", "\u00e0\u00e9", kBlue}},
        {"ToolsNameLookup", {"x-office-address-book;contact-new", "\u263a?", kBlue}},
        {"ToolsSearchTool", {"web-browser;system-search", "\u2295", kBlue}},
        {"FilePrintPreview", {"document-print-preview", "\u2399?", kGrey}},
        {"btnWW", {"accessories-dictionary", "W", kBlue}},
        {"PanelMoveUp", {"go-up", "\u2191", kGreen}},
        {"PanelMoveDown", {"go-down", "\u2193", kGreen}},
        {"PanelSave", {"document-save", "S", kBlue}},
        {"PanelRelated", {"emblem-documents;insert-link", "\u221e", kPurple}},
        {"MatrixAddRow", {"", "+\u2261", kGreen}},
        {"MatrixAddColumn", {"", "+\u2016", kGreen}},
        {"ImageImport", {"insert-image;document-open", "\u21e9", kBrown}},
        {"ImageExport", {"document-save-as", "\u21e7", kBrown}},
    };
    return table;
}

QPixmap drawTile(const QString& glyph, const QColor& colour, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    painter.setPen(QPen(colour.darker(140), 1.0));
    painter.setBrush(colour);
    painter.drawRoundedRect(tile, size / 5.0, size / 5.0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(glyph.size() > 2 ? size * 2 / 5
                                       : (glyph.size() > 1 ? size / 2 : size * 2 / 3));
    painter.setFont(font);
    painter.setPen(colour.lightness() > 170 ? Qt::black : Qt::white);
    painter.drawText(tile, Qt::AlignCenter, glyph);
    return pixmap;
}

QIcon fromThemeNames(const char* names) {
    for (const QString& name : QString::fromLatin1(names).split(u';', Qt::SkipEmptyParts)) {
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    }
    return {};
}

} // namespace

void prepareTheme() {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    const QString adwaita = QStringLiteral("Adwaita");
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(adwaita);
    if (QIcon::fallbackThemeName().isEmpty() ||
        QIcon::fallbackThemeName() == QStringLiteral("hicolor"))
        QIcon::setFallbackThemeName(adwaita);
}

QIcon drawn(const QString& glyph, const QColor& colour) {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48})
        icon.addPixmap(drawTile(glyph, colour, size));
    return icon;
}

QIcon forCommand(const QString& name) {
    prepareTheme();
    const auto found = choices().constFind(name);
    if (found == choices().constEnd())
        return drawn(name.left(2), QColor::fromRgb(kGrey));
    QIcon icon = fromThemeNames(found->themeNames);
    if (!icon.isNull())
        return icon;
    return drawn(QString::fromUtf8(found->glyph), QColor::fromRgb(found->tile));
}

} // namespace CommandIcons
