/*
 * Checks how program arguments are read. CommandLine::parse sorts them into documents, the
 * self-test flag and an error text; asksForInformation looks at the raw argv for help and version
 * options; documentProblem explains why a path cannot be opened as a document.
 */
#include "shell/CommandLine.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsTheDocumentAndTheOptions) {
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList documents;
        bool selfTest;
        bool error;
    };
    // The program name comes first in each list and must not turn up among the documents. After a
    // bare "--" an argument with a leading dash is a file name.
    const Case cases[] = {
        {"Nothing", {"varnel"}, {}, false, false},
        {"ADocument", {"varnel", "/d/story.bnl"}, {"/d/story.bnl"}, false, false},
        {"SecondIsKeptButIgnoredByTheWindow",
         {"varnel", "a.bnl", "b.bnl"},
         {"a.bnl", "b.bnl"},
         false,
         false},
        {"SelfTest", {"varnel", "--self-test"}, {}, true, false},
        {"DashNamesAFileAfterTheEnd", {"varnel", "--", "-odd.bnl"}, {"-odd.bnl"}, false, false},
        {"UnknownOption", {"varnel", "--frobnicate"}, {}, false, true},
    };
    for (const Case& c : cases) {
        const CommandLine::Options options = CommandLine::parse(c.arguments);
        EXPECT_EQ(options.documents, c.documents) << c.name;
        EXPECT_EQ(options.selfTest, c.selfTest) << c.name;
        // An error is a text that is not empty; its wording is left open here.
        EXPECT_EQ(!options.error.isEmpty(), c.error) << c.name;
    }
}

TEST(CommandLine, HelpAndVersionAreAnsweredWithoutTheWindow) {
    struct Case {
        std::vector<const char*> argv;
        bool information;
    };
    // An option counts after a document too, but only as a whole argument: "--helpful.bnl" begins
    // like "--help" and is still a file name.
    const Case cases[] = {{{"varnel", "--help"}, true},
                          {{"varnel", "-h"}, true},
                          {{"varnel", "--version"}, true},
                          {{"varnel", "-v"}, true},
                          {{"varnel", "a.bnl", "-v"}, true},
                          {{"varnel", "a.bnl"}, false},
                          {{"varnel"}, false},
                          {{"varnel", "--helpful.bnl"}, false}};
    for (const Case& c : cases) {
        // The function takes argv as main receives it, so the constant strings are cast to fit
        // that signature.
        std::vector<char*> argv;
        for (const char* a : c.argv)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(CommandLine::asksForInformation(int(argv.size()), argv.data()), c.information)
            << c.argv.back();
    }
}

TEST(CommandLine, DocumentProblemsNameTheFile) {
    const QString dir = TestEnvironment::freshDir();
    const QString file = dir + QStringLiteral("story.bnl");
    // Two bytes are no complete document, yet no problem is reported: the contents are not judged
    // at this stage.
    TestFiles::writeBytes(file, "PK");
    EXPECT_TRUE(CommandLine::documentProblem(file).isEmpty()) << "a file is tried";
    const QString missing = dir + QStringLiteral("missing.bnl");
    EXPECT_EQ(CommandLine::documentProblem(missing),
              QStringLiteral("The document \"%1\" does not exist.").arg(missing));
    EXPECT_TRUE(CommandLine::documentProblem(dir).contains(QStringLiteral("is a folder")));
}
