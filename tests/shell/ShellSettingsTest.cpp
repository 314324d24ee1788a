/*
 * Checks the list of recent documents and the window settings, and how both pass through a
 * QSettings store. The list runs from newest to oldest, holds a path once and is cut at its
 * capacity. MainWindowSettings contains such a list and loads and saves it together with its own
 * values. The stores are ini files in fresh folders, so the tests do not touch the settings of the
 * user.
 */
#include "shell/MainWindowSettings.h"
#include "shell/RecentDocuments.h"

#include "TestEnvironment.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

// QSettings can be neither copied nor moved, so the caller gets a pointer that owns it.
std::unique_ptr<QSettings> freshStore() {
    return std::make_unique<QSettings>(TestEnvironment::freshDir(QStringLiteral("settings")) +
                                           QStringLiteral("store.ini"),
                                       QSettings::IniFormat);
}

QStringList paths(std::initializer_list<const char*> items) {
    QStringList result;
    for (const char* item : items)
        result << QString::fromLatin1(item);
    return result;
}

} // namespace

TEST(RecentDocuments, NewestFirstWithoutDuplicatesWithinCapacity) {
    RecentDocuments recent;
    EXPECT_EQ(recent.capacity(), 20);
    // Of the 25 paths the first five, 0 to 4, fall off the end, which leaves 24 at the front and 5
    // at the back.
    for (int i = 0; i < 25; ++i)
        recent.add(QStringLiteral("/d/%1.bnl").arg(i));
    ASSERT_EQ(recent.paths().size(), 20);
    EXPECT_EQ(recent.paths().first(), QStringLiteral("/d/24.bnl"));
    EXPECT_EQ(recent.paths().last(), QStringLiteral("/d/5.bnl"));

    // Adding a known path moves it to the front instead of repeating it, and an empty path is
    // ignored, so the size stays at 20.
    recent.add(QStringLiteral("/d/10.bnl"));
    recent.add(QString());
    EXPECT_EQ(recent.paths().size(), 20);
    EXPECT_EQ(recent.paths().first(), QStringLiteral("/d/10.bnl"));
    EXPECT_EQ(recent.paths().count(QStringLiteral("/d/10.bnl")), 1);

    // A smaller capacity cuts the list at once from its old end: 10, 24, 23 and so on becomes 10,
    // 24.
    recent.setCapacity(2);
    EXPECT_EQ(recent.paths(), paths({"/d/10.bnl", "/d/24.bnl"}));
    recent.remove(QStringLiteral("/d/10.bnl"));
    EXPECT_EQ(recent.paths(), paths({"/d/24.bnl"}));
    // The capacity does not go below one.
    recent.setCapacity(0);
    EXPECT_EQ(recent.capacity(), 1);
}

TEST(RecentDocuments, LoadKeepsTheOrderAndDropsDuplicatesAndExcess) {
    auto storePtr = freshStore();
    QSettings& store = *storePtr;
    // The second "/a.bnl" must be dropped before the limit of 3 is applied. Cutting first would
    // leave only a and b.
    store.setValue(QStringLiteral("MRUManager1.Items"),
                   paths({"/a.bnl", "/b.bnl", "/a.bnl", "/c.bnl", "/d.bnl"}));
    RecentDocuments recent;
    recent.setCapacity(3);
    recent.load(store);
    EXPECT_EQ(recent.paths(), paths({"/a.bnl", "/b.bnl", "/c.bnl"}));
}

TEST(RecentDocuments, MenuCaptionsAreNumberedWithAcceleratorsForTheFirstTen) {
    struct Case {
        int index;
        const char* path;
        const char* caption;
    };
    // The number is the index plus one. The mark stands before the digit that serves as the key,
    // so index 9 reads "1&0" and answers to 0, and from index 10 on there is none. An ampersand in
    // the path is doubled, or the menu would take it for a mark of its own.
    for (const Case c : {Case{0, "/d/a.bnl", "&1 /d/a.bnl"}, Case{8, "/d/i.bnl", "&9 /d/i.bnl"},
                         Case{9, "/d/j.bnl", "1&0 /d/j.bnl"}, Case{10, "/d/k.bnl", "11 /d/k.bnl"},
                         Case{19, "/d/t.bnl", "20 /d/t.bnl"},
                         Case{1, "/d/Tom & Jerry.bnl", "&2 /d/Tom && Jerry.bnl"}})
        EXPECT_EQ(RecentDocuments::menuCaption(c.index, QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.caption))
            << c.path;
    RecentDocuments recent;
    recent.add(QStringLiteral("/d/a.bnl"));
    recent.clear();
    EXPECT_TRUE(recent.paths().isEmpty());
}

TEST(MainWindowSettings, MissingOrDamagedValuesGiveTheDefaults) {
    auto storePtr = freshStore();
    QSettings& store = *storePtr;
    MainWindowSettings settings;
    settings.load(store);
    EXPECT_TRUE(settings.windowGeometry.isEmpty());
    EXPECT_EQ(settings.calculatorValue, 0);
    EXPECT_EQ(settings.compressionLevel, QStringLiteral("fcDefault"));
    EXPECT_EQ(settings.recentDocuments.capacity(), 20);
    EXPECT_TRUE(settings.defaultAuthor.isEmpty());
    // A tool bar without a stored value counts as visible.
    for (const QString& name : MainWindowSettings::toolBarNames())
        EXPECT_TRUE(settings.isToolBarVisible(name)) << qPrintable(name);

    // Text that does not read as a number gives the same default as a missing value.
    store.setValue(QStringLiteral("dlgCalc.Value"), QStringLiteral("not a number"));
    store.setValue(QStringLiteral("MRUManager1.Capacity"), QStringLiteral("many"));
    store.setValue(QStringLiteral("DefaultAuthor"), QStringLiteral("zz-not-hex"));
    settings.load(store);
    EXPECT_EQ(settings.calculatorValue, 0);
    EXPECT_EQ(settings.recentDocuments.capacity(), 20);
}

TEST(MainWindowSettings, RoundTripWithTheNamedValuesObfuscated) {
    auto storePtr = freshStore();
    QSettings& store = *storePtr;
    MainWindowSettings written;
    // The length is given because this is binary data: two control bytes and eight letters make
    // 10.
    written.windowGeometry = QByteArray("\x01\x02geometry", 10);
    written.toolBarVisible[QStringLiteral("tbStyle")] = false;
    written.calculatorValue = -3.25;
    written.compressionLevel = QStringLiteral("fcFastest");
    written.defaultAuthor = QStringLiteral("Ada Quill");
    written.defaultEMail = QStringLiteral("ada@example.org");
    // The letter outside ASCII shows that the stored form keeps the full character set of a text.
    written.defaultHomePage = QStringLiteral("https://example.org/ä");
    written.defaultSource = QStringLiteral("Field notes");
    written.recentDocuments.setCapacity(5);
    written.recentDocuments.add(QStringLiteral("/x/one.bnl"));
    written.recentDocuments.add(QStringLiteral("/x/two.bnl"));
    written.save(store);

    const QString storedAuthor = store.value(QStringLiteral("DefaultAuthor")).toString();
    // The store holds lower-case hexadecimal digits in place of the name, while load below returns
    // the name itself.
    EXPECT_NE(storedAuthor, QStringLiteral("Ada Quill"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(storedAuthor).hasMatch());
    EXPECT_EQ(store.value(QStringLiteral("tbStyle.Visible")).toBool(), false);

    // A new object starts with the defaults, so the values compared below can only come from the
    // store.
    MainWindowSettings read;
    read.load(store);
    EXPECT_EQ(read.windowGeometry, written.windowGeometry);
    EXPECT_FALSE(read.isToolBarVisible(QStringLiteral("tbStyle")));
    // This bar was not changed before saving, so it stays visible beside the hidden one.
    EXPECT_TRUE(read.isToolBarVisible(QStringLiteral("tbTree")));
    EXPECT_EQ(read.calculatorValue, -3.25);
    EXPECT_EQ(read.compressionLevel, QStringLiteral("fcFastest"));
    EXPECT_EQ(read.defaultAuthor, written.defaultAuthor);
    EXPECT_EQ(read.defaultEMail, written.defaultEMail);
    EXPECT_EQ(read.defaultHomePage, written.defaultHomePage);
    EXPECT_EQ(read.defaultSource, written.defaultSource);
    EXPECT_EQ(read.recentDocuments.capacity(), 5);
    // Two was added last and stays first; loading must not turn the order round.
    EXPECT_EQ(read.recentDocuments.paths(), paths({"/x/two.bnl", "/x/one.bnl"}));
}
