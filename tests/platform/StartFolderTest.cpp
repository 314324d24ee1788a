#include "platform/StartFolder.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// The document's folder, else the last folder chosen (while it exists), else home; never the
// working folder.
TEST(StartFolder, TheDocumentsFolderElseTheLastChosenElseHome) {
    const QString working = QDir::currentPath();
    QDir::setCurrent(TestEnvironment::freshDir());
    const QString home = QDir::homePath();
    EXPECT_EQ(StartFolder::forDocument(QString()), home);

    const QString last = QDir::cleanPath(TestEnvironment::freshDir() + QStringLiteral("Drafts"));
    ASSERT_TRUE(QDir().mkpath(last));
    StartFolder::remember(last + QStringLiteral("/chapter.rtf")); // a file: its folder
    EXPECT_EQ(StartFolder::forDocument(QString()), last);
    StartFolder::remember(QString());
    EXPECT_EQ(StartFolder::forDocument(QString()), last) << "a cancelled dialog changes nothing";

    const QString documentFolder = QDir::cleanPath(TestEnvironment::freshDir());
    EXPECT_EQ(StartFolder::forDocument(documentFolder + QStringLiteral("/novel.bnl")),
              documentFolder);
    // A document whose folder has gone, and a last folder gone too: home.
    EXPECT_EQ(StartFolder::forDocument(QStringLiteral("/no/such/folder/novel.bnl")), last);
    StartFolder::remember(last); // a folder chosen as such
    EXPECT_EQ(StartFolder::forDocument(QString()), last);
    ASSERT_TRUE(QDir(last).removeRecursively());
    EXPECT_EQ(StartFolder::forDocument(QString()), home);
    QDir::setCurrent(working);
}
