/*
 * Tests the style dialog against a real ini file and the colour button by itself. Store puts the
 * starting bytes into a file of its own, and Manager opens the dialog on it with a scripted
 * prompter in place of message boxes. Tests then work the controls by object name and look at both
 * the controls and the file, which they read again through new objects. Expected questions have to
 * be queued on the prompter before the click that raises them, in the order they will come.
 */
#include "editing/StyleStore.h"
#include "editing/TextFormatting.h"
#include "editing/widgets/ColorButton.h"
#include "editing/widgets/FontNameBox.h"
#include "editing/widgets/RadioGroup.h"
#include "editing/widgets/TfrmStyleManager.h"
#include "editing/widgets/WholeNumberBox.h"
#include "formats/IniFile.h"

#include "ScriptedPrompter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using TestFiles::crlf;

// A style store of its own, beside a "program" of its own.
struct Store {
    QString file =
        TestEnvironment::freshDir(QStringLiteral("styles")) + QStringLiteral("varnel.ini");

    // Without bytes no file is written, so the dialog starts with a store that does not exist yet.
    explicit Store(const QByteArray& bytes = {}) {
        if (!bytes.isEmpty())
            TestFiles::writeBytes(file, bytes);
    }
    // Builds a new StyleStore for the same path on each call, so a check made after saving does
    // not go through the object the dialog holds.
    StyleStore store() const {
        return StyleStore(
            StyleStoreLocation(file, QString(), {}, StyleStoreLocation::folderIsWritable));
    }
};

// The dialog with its named controls.
struct Manager {
    // The dialog is handed the prompter and a function that reads current. Both are declared
    // before it, so they are built first and destroyed last.
    ScriptedPrompter prompter;
    ParagraphStyle current;
    TfrmStyleManager dialog;

    // The function captures this and reads current when it is called, so a test can set current
    // after the dialog is open. For the same reason a Manager must stay where it was built.
    explicit Manager(const Store& store)
        : dialog(store.store(), prompter, [this] { return current; }) {}

    // Both the object name and the type must match for a control to be found. A miss is recorded
    // with the name that was asked for.
    template <typename T> T* get(const char* name) {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QComboBox* list() { return get<QComboBox>("cboStyles"); }
    QStringList names() {
        QStringList items;
        for (int i = 0; i < list()->count(); ++i)
            items.append(list()->itemText(i));
        return items;
    }
    // Qt sends activated() just when the user chooses an entry, not when code changes the index,
    // so the signal is raised by hand. A missing name ends pick() but not the test that called it.
    void pick(const QString& name) {
        const int index = list()->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        list()->setCurrentIndex(index);
        Q_EMIT list()->activated(index);
    }
    void click(const char* button) { get<QPushButton>(button)->click(); }
    bool checked(const char* box) { return get<QCheckBox>(box)->isChecked(); }
    void setChecked(const char* box, bool on) { get<QCheckBox>(box)->setChecked(on); }
    QString numberText(const char* box) { return get<WholeNumberBox>(box)->text(); }
    // Writes into the inner line edit, as typing would, so the box can also be given text that is
    // not a number.
    void typeNumber(const char* box, const QString& text) {
        get<WholeNumberBox>(box)->findChild<QLineEdit*>()->setText(text);
    }
};

// Heading sets most keys, with a plain red text colour and a background whose blue part, 32768, is
// beyond the range of an ordinary colour. Quote has an alignment the dialog does not know and
// leaves out most keys, so it shows what is used in their place.
const QByteArray kTwoStyles = crlf(
    {"[Styles]",    "Count=2",          "1=Heading",     "2=Quote",        "",
     "[Heading]",   "Alignment=center", "FirstIndent=5", "LineSpacing=20", "FontName=DejaVu Serif",
     "FontSize=18", "Bold=1",           "Hidden=0",      "ColorR=255",     "ColorG=0",
     "ColorB=0",    "BColorR=5",        "BColorG=0",     "BColorB=32768",  "",
     "[Quote]",     "Alignment=middle", "Italic=1",      "Protected=1",    ""});

} // namespace

TEST(StyleManager, OpensWithTheStoredNamesAndNothingChosen) {
    const Store store(kTwoStyles);
    Manager m(store);
    EXPECT_EQ(m.dialog.windowTitle(), QStringLiteral("Style Manager"));
    EXPECT_EQ(m.names(), (QStringList{QStringLiteral("Heading"), QStringLiteral("Quote")}));
    // A combo box selects its first entry when it is filled, so no selection here means that the
    // dialog cleared it.
    EXPECT_EQ(m.list()->currentIndex(), -1);
    EXPECT_EQ(m.get<QTabWidget>("pcStyle")->currentIndex(), 0);
    EXPECT_EQ(m.get<QTabWidget>("pcStyle")->tabText(1), QStringLiteral("Paragraph"));
    EXPECT_EQ(m.get<RadioGroup>("rdoAlign")->itemIndex(), 0) << "Left at first";
}

TEST(StyleManager, PickingAStyleLoadsItIntoTheControls) {
    const Store store(kTwoStyles);
    Manager m(store);
    m.pick(QStringLiteral("Heading"));
    EXPECT_EQ(m.get<RadioGroup>("rdoAlign")->itemIndex(), 1);
    EXPECT_EQ(m.numberText("seFirstIndent"), QStringLiteral("5"));
    EXPECT_EQ(m.numberText("seLineSpacing"), QStringLiteral("20"));
    EXPECT_EQ(m.get<FontNameBox>("cboFonts")->fontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(m.numberText("seFontSize"), QStringLiteral("18"));
    EXPECT_TRUE(m.checked("chkBold"));
    EXPECT_FALSE(m.checked("chkItalic"));
    // Red is the lowest byte of a colour value, so the parts 255, 0, 0 make 255.
    EXPECT_EQ(m.get<ColorButton>("btnColor")->colorValue(), 255);
    // The stored parts 5, 0, 32768 come back as the constant for the window background and not as
    // a fixed colour.
    EXPECT_EQ(m.get<ColorButton>("btnBackColor")->colorValue(), ColorValue::kWindowBackground);

    // "middle" is no alignment: the group stays as it was; missing keys read as defaults.
    m.pick(QStringLiteral("Quote"));
    EXPECT_EQ(m.get<RadioGroup>("rdoAlign")->itemIndex(), 1);
    EXPECT_TRUE(m.checked("chkItalic"));
    EXPECT_TRUE(m.checked("chkProtected"));
    // Heading had switched bold on and Quote has no such key, so loading a style must also clear
    // what the last one set.
    EXPECT_FALSE(m.checked("chkBold"));
    EXPECT_EQ(m.get<FontNameBox>("cboFonts")->fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(m.numberText("seFontSize"), QStringLiteral("10"));
    EXPECT_EQ(m.get<ColorButton>("btnColor")->colorValue(), ColorValue::kWindowText);
}

TEST(StyleManager, AddThenSaveAsksForANameAndStoresTheControls) {
    const Store store(kTwoStyles);
    Manager m(store);
    m.pick(QStringLiteral("Heading"));
    // Add empties the controls and the selection. With nothing selected, the Save further down has
    // to ask for a name.
    m.click("btnAdd");
    EXPECT_EQ(m.list()->currentIndex(), -1);
    EXPECT_EQ(m.get<FontNameBox>("cboFonts")->fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(m.numberText("seFontSize"), QStringLiteral("10"));
    // A new style starts with fixed colours, black as 0 and white as 16777215. A stored style
    // without colour keys gets the window text colour instead, as the test above shows.
    EXPECT_EQ(m.get<ColorButton>("btnColor")->colorValue(), 0);
    EXPECT_EQ(m.get<ColorButton>("btnBackColor")->colorValue(), 16777215);
    EXPECT_FALSE(m.checked("chkBold"));
    EXPECT_EQ(m.get<RadioGroup>("rdoAlign")->itemIndex(), 0);

    m.get<RadioGroup>("rdoAlign")->setItemIndex(2);
    m.setChecked("chkUnderline", true);
    m.typeNumber("seLineSpacing", QStringLiteral("-")); // not a whole number: 0
    m.typeNumber("seFirstIndent", QStringLiteral("12"));
    m.prompter.expectInput(QStringLiteral("Enter Style Name"), QStringLiteral("Aside"));
    m.click("btnSave");
    EXPECT_TRUE(m.prompter.done());
    // Aside was stored last and is listed first, because the list is sorted by name. Saving also
    // leaves nothing selected.
    EXPECT_EQ(m.names(), (QStringList{QStringLiteral("Aside"), QStringLiteral("Heading"),
                                      QStringLiteral("Quote")}));
    EXPECT_EQ(m.list()->currentIndex(), -1);

    IniFile ini(store.file);
    // The lists are compared whole, so the order of the keys counts, and an extra or missing one
    // fails. Each colour takes three keys.
    EXPECT_EQ(
        ini.keys(QStringLiteral("Aside")),
        (QStringList{"Alignment", "FirstIndent", "LineSpacing", "FontName", "FontSize", "Disabled",
                     "Hidden", "Protected", "Bold", "Italic", "Underline", "StrikeOut", "ColorR",
                     "ColorG", "ColorB", "BColorR", "BColorG", "BColorB"}));
    const ParagraphStyle saved = store.store().style(QStringLiteral("Aside"));
    // The third button of the group, index 2, is stored as a word and not as its number.
    EXPECT_EQ(saved.alignment, QStringLiteral("Right"));
    EXPECT_EQ(saved.lineSpacing, 0);
    EXPECT_EQ(saved.firstIndent, 12);
    EXPECT_TRUE(saved.underline);
    EXPECT_EQ(saved.textColor, 0);
    EXPECT_EQ(saved.background, 16777215);
}

TEST(StyleManager, SavingASelectedStyleRewritesIt) {
    const Store store(kTwoStyles);
    Manager m(store);
    m.pick(QStringLiteral("Heading"));
    m.typeNumber("seFontSize", QStringLiteral("24"));
    m.click("btnSave"); // no question: the selected name
    EXPECT_EQ(store.store().style(QStringLiteral("Heading")).fontSize, 24);
    // The style was rewritten under its name and not added a second time.
    EXPECT_EQ(store.store().ReadStyleNames().size(), 2);
}

// An empty name and a cancelled question end quietly, and the third name brings an error message.
// [Styles] is the section that holds the list of names, so a style of that name would collide with
// it, and the capitals show that case makes no difference. The file is compared byte for byte, so
// even a rewrite that changes its layout would fail.
TEST(StyleManager, AnEmptyOrCancelledNameOrTheListsNameSavesNothing) {
    const Store store(kTwoStyles);
    Manager m(store);
    m.prompter.expectInput(QStringLiteral("Enter Style Name"), QString())
        .expectInput(QStringLiteral("Enter Style Name"), std::nullopt)
        .expectInput(QStringLiteral("Enter Style Name"), QStringLiteral("STYLES"))
        .expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("STYLES"));
    for (int i = 0; i < 3; ++i)
        m.click("btnSave");
    EXPECT_TRUE(m.prompter.done());
    EXPECT_EQ(TestFiles::readBytes(store.file), kTwoStyles);
}

TEST(StyleManager, RemoveDeletesTheSelectedStyle) {
    const Store store(crlf({"[Styles]", "Count=3", "1=b", "2=C", "3=a", "", "[b]", "Bold=1", "",
                            "[C]", "Bold=1", "", "[a]", "Bold=1", ""}));
    Manager m(store);
    m.click("btnRemove"); // nothing selected: nothing happens
    EXPECT_EQ(m.names().size(), 3);
    m.pick(QStringLiteral("C"));
    m.click("btnRemove");
    // The file lists b, C, a, while the dialog shows what is left in sorted order.
    EXPECT_EQ(m.names(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(m.list()->currentIndex(), -1);
    // The style's own section must go as well as its entry in the list.
    EXPECT_FALSE(IniFile(store.file).sectionExists(QStringLiteral("C")));
}

TEST(StyleManager, GetCurrentLoadsTheEditorsTextAndKeepsAutomaticColours) {
    const Store store;
    Manager m(store);
    QTextDocument page;
    QTextCursor cursor(&page);
    cursor.insertText(QStringLiteral("Some text"));
    cursor.select(QTextCursor::Document);
    TextFormatting::changeParagraphs(cursor, [](QTextBlockFormat& f) {
        TextFormatting::setAlignment(f, TextFormatting::AlignJustify);
        TextFormatting::setFirstIndent(f, 9);
    });
    TextFormatting::changeCharacters(cursor, [](QTextCharFormat& f) {
        TextFormatting::setFontName(f, QStringLiteral("DejaVu Sans"));
        TextFormatting::setPointSize(f, 14);
        f.setFontItalic(true);
    });
    // Has to be set before the click on Get Current, which is when the dialog reads it.
    m.current = ParagraphStyles::current(cursor);
    // The group has no button for justified text. Starting from 1 instead of the default 0 makes
    // "left alone" differ from "set back to Left".
    m.get<RadioGroup>("rdoAlign")->setItemIndex(1);
    m.click("btnGetCurrent");
    EXPECT_EQ(m.get<RadioGroup>("rdoAlign")->itemIndex(), 1) << "justified leaves the group";
    EXPECT_EQ(m.numberText("seFirstIndent"), QStringLiteral("9"));
    EXPECT_EQ(m.numberText("seFontSize"), QStringLiteral("14"));
    EXPECT_TRUE(m.checked("chkItalic"));

    m.prompter.expectInput(QStringLiteral("Enter Style Name"), QStringLiteral("Current"));
    m.click("btnSave");
    IniFile ini(store.file);
    const QString section = QStringLiteral("Current");
    // The text has no colours of its own, and saving keeps it that way: the text colour is written
    // with the parts 8 and 32768 and the background with 5 and 32768, instead of turning into
    // fixed black and white. The default of -1 would show a missing key.
    EXPECT_EQ(ini.readInteger(section, QStringLiteral("ColorR"), -1), 8);
    EXPECT_EQ(ini.readInteger(section, QStringLiteral("ColorB"), -1), 32768);
    EXPECT_EQ(ini.readInteger(section, QStringLiteral("BColorR"), -1), 5);
    EXPECT_EQ(ini.readInteger(section, QStringLiteral("BColorB"), -1), 32768);
    EXPECT_EQ(ini.readString(section, QStringLiteral("FontName"), {}),
              QStringLiteral("DejaVu Sans"));
}

TEST(StyleManager, AStoreThatCannotBeWrittenIsReported) {
    Store store;
    // A folder at the file's path makes writing fail whatever rights the test runs with.
    ASSERT_TRUE(QDir().mkpath(store.file)); // a folder where the file should be
    Manager m(store);
    m.prompter.expectInput(QStringLiteral("Enter Style Name"), QStringLiteral("Lost"))
        .expectMessage(ScriptedPrompter::Kind::Error, QStringLiteral("cannot be saved"));
    m.click("btnSave");
    EXPECT_TRUE(m.prompter.done());
}

TEST(ColorButton, OffersTwentyColoursOtherAndSixteenCustomPlaces) {
    ScriptedPrompter prompter;
    ColorButton button(QStringLiteral("btnColor"), QString(), &prompter);
    button.setColorValue(ColorValue::kWindowText);
    QFrame* palette = button.showPalette();
    ASSERT_NE(palette, nullptr);
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(palette->findChild<QToolButton*>(QStringLiteral("palette%1").arg(i)), nullptr);
    EXPECT_EQ(ColorButton::paletteColors().at(1), 255);
    // The sixteen custom places start out white, which is 16777215.
    EXPECT_EQ(button.customColors(), QList<qint32>(16, 16777215));

    // Choosing a palette entry sets the colour and closes the palette in the same click.
    palette->findChild<QToolButton*>(QStringLiteral("palette6"))->click();
    EXPECT_EQ(button.colorValue(), 127);
    EXPECT_FALSE(palette->isVisible());

    prompter.expectColor(QColor(0x12, 0x34, 0x56));
    button.showPalette()->findChild<QPushButton*>(QStringLiteral("btnOther"))->click();
    // Red goes into the lowest byte and blue into the highest of the three, so 0x12, 0x34, 0x56
    // becomes 0x563412. The chosen colour also takes the first custom place.
    EXPECT_EQ(button.colorValue(), 0x563412);
    EXPECT_EQ(button.customColors().first(), 0x563412);
    prompter.expectColor(std::nullopt);
    button.chooseOther();
    EXPECT_EQ(button.colorValue(), 0x563412) << "cancelled: unchanged";
}
