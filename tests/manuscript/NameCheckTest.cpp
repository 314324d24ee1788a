/*
 * Checks how names that a reader could mix up are found and explained. Names are gathered from the
 * node tree, the pages, the property files and the document's own name list, each with the places
 * it was met. Pairs of them are then compared, and the reasons come back as combined flags that
 * are turned into text for the writer. The tests go from two bare names, through whole casts in an
 * open document, to one new name held against an existing list.
 */
#include "manuscript/NameCheck.h"
#include "manuscript/PageTextIndex.h"

#include "../document/DocumentTestSupport.h"

#include <gtest/gtest.h>

using namespace NameCheck;

TEST(NameCheck, TellsWhyTwoNamesMayBeConfused) {
    struct Case {
        const char* a;
        const char* b;
        int reasons;
    };
    // The reasons are flags joined with |, and 0 means the pair is not reported. Jon and JON give
    // 0 because they are one name in two spellings. Ellen and Allan differ in two letters and in
    // the first one, so only the sound is left; Kate and Cate differ in the first letter alone,
    // which rules out the same shape. An empty name is never confused with Sam.
    const QList<Case> cases = {
        {"Jon", "John", SameSound | SameShape | OneEditApart},
        {"Mara", "Maria", SameSound | SameShape | OneEditApart},
        {"Anna", "Hannah", SameSound},
        {"Kate", "Cate", OneEditApart},
        {"Ørjan", "Örjan", OneEditApart},
        {"Ellen", "Allan", SameSound},
        {"Jon", "JON", 0},
        {"Jon", "Peter", 0},
        {"Tom", "Tim", SameSound | SameShape | OneEditApart},
        {"Bob", "Roberta", 0},
        {"Sam", "", 0},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(confusionReasons(a, b), c.reasons) << c.a << " / " << c.b;
        // The flags must not depend on which name comes first, although the text made from them
        // does.
        EXPECT_EQ(confusionReasons(b, a), c.reasons) << "either way round";
    }
    // The text follows the order of the names: Tom then Tim reads "i for o", the second name's
    // letter before the one it replaces. Zoe and Zoey count as the same shape with lengths 3 and
    // 4, so both lengths are given. Jon and JON have no flags, yet the text still says they are
    // the same name.
    const std::tuple<const char*, const char*, const char*> texts[] = {
        {"Zoe", "Zoey",
         "same sound, same first letter (3 and 4 letters), one letter apart (y added)"},
        {"Tom", "Tim", "same sound, same first letter and length, one letter apart (i for o)"},
        {"Kate", "Cate", "one letter apart (C for K)"},
        {"Anna", "Hannah", "same sound"},
        {"Jon", "JON", "the same name"},
    };
    for (const auto& [a, b, text] : texts)
        EXPECT_EQ(reasonText(QString::fromUtf8(a), QString::fromUtf8(b),
                             confusionReasons(QString::fromUtf8(a), QString::fromUtf8(b))),
                  QString::fromUtf8(text));
}

TEST(NameCheck, FindsThePairsOfASmallCastWithWhereTheyAppear) {
    OpenDocumentFixture d;
    PageTextIndex index{d.session};
    NodeTreeModel& tree = d.session.tree();
    QStandardItem* story = tree.addNode(tree.item(0), QStringLiteral("Story"), 1);
    QStandardItem* plan = tree.addNode(story, QStringLiteral("Plan"), 2);
    QStandardItem* cast = tree.addNode(plan, QStringLiteral("Cast List"), 3);
    tree.addNode(cast, QStringLiteral("Jon"), 4);
    tree.addNode(cast, QStringLiteral("Mara"), 5);
    tree.addNode(cast, QStringLiteral("Anna"), 6);
    tree.addNode(story, QStringLiteral("Maria"), 7);   // a character sketch
    tree.addNode(story, QStringLiteral("Chapter"), 8); // a scene, no name
    // The page begins as a character sketch, which is enough to bring this node into the list
    // although it lies outside the cast. The chapter's page below only mentions Jon, so the
    // chapter does not become a name.
    putFile(d.session.nodeFilePath(7, QStringLiteral(".rtf")),
            "{\\rtf1\\ansi Character Sketch\\par Name: Maria}");
    putFile(d.session.nodeFilePath(8, QStringLiteral(".rtf")), "{\\rtf1\\ansi Jon rode on.}");
    // Names are trimmed and empty ones dropped when the list is stored, while the case of "mara"
    // is kept.
    ASSERT_TRUE(setNameList(d.session, {QStringLiteral("John"), QStringLiteral(" Hannah "),
                                        QStringLiteral("mara"), QString()}));
    EXPECT_EQ(nameList(d.session), (QStringList{QStringLiteral("John"), QStringLiteral("Hannah"),
                                                QStringLiteral("mara")}));

    // Names from the tree come first, in tree order, then those of the name list. "mara" is not
    // listed again: it matches Mara without regard to case, the first spelling stays and only the
    // place is added.
    const QList<Name> names = collectNames(d.session, index);
    QStringList listed;
    for (const Name& n : names)
        listed.append(n.name + u'@' + n.places.join(u'+'));
    EXPECT_EQ(
        listed,
        (QStringList{QStringLiteral("Jon@Cast List"), QStringLiteral("Mara@Cast List+name list"),
                     QStringLiteral("Anna@Cast List"), QStringLiteral("Maria@Maria"),
                     QStringLiteral("John@name list"), QStringLiteral("Hannah@name list")}));

    // Six names make 15 possible pairs, of which three are reported, each with the earlier name of
    // the list first.
    QStringList pairs;
    for (const Pair& p : confusablePairs(names))
        pairs.append(p.first.name + u'/' + p.second.name);
    EXPECT_EQ(pairs, (QStringList{QStringLiteral("Jon/John"), QStringLiteral("Mara/Maria"),
                                  QStringLiteral("Anna/Hannah")}));
}

TEST(NameCheck, KnowsANodeBelowTheCastList) {
    // A bare tree is enough here, since the question is answered from the item and its parents
    // without a session.
    NodeTreeModel tree;
    QStandardItem* cast = tree.addNode(nullptr, QStringLiteral("Cast List"), 1);
    QStandardItem* member = tree.addNode(cast, QStringLiteral("Jon"), 2);
    QStandardItem* deeper = tree.addNode(member, QStringLiteral("Jon's horse"), 3);
    QStandardItem* elsewhere = tree.addNode(nullptr, QStringLiteral("Notes"), 4);
    EXPECT_TRUE(isInCast(member));
    EXPECT_TRUE(isInCast(deeper));
    // The branch's own node is the heading of the cast and not a member of it.
    EXPECT_FALSE(isInCast(cast));
    EXPECT_FALSE(isInCast(elsewhere));
    EXPECT_FALSE(isInCast(nullptr));
}

TEST(NameCheck, ANewCastNameIsCheckedAgainstTheOthers) {
    // The places matter as well as the names: Jon is known from the cast list alone, Maria from
    // the cast list and from a node of her own.
    const QList<Name> names = {
        {QStringLiteral("Jon"), {QStringLiteral("Cast List")}},
        {QStringLiteral("Peter"), {QStringLiteral("Cast List")}},
        {QStringLiteral("Maria"), {QStringLiteral("Cast List"), QStringLiteral("Maria")}}};
    struct Case {
        const char* name;
        QStringList clashes;
    };
    const QList<Case> cases = {
        {"John",
         {QStringLiteral("Jon: same sound, same first letter (4 and 3 letters), one letter "
                         "apart (h added)")}},
        {"Jon", {}}, // itself, met once
        {"maria", {QStringLiteral("Maria: the same name")}},
        {"Quentin", {}},
    };
    for (const Case& c : cases) {
        QStringList clashes;
        // The new name is passed with the branch it stands in, so that its own entry in the list
        // can be told from another node of the same name. It comes back as the first of each pair,
        // which is why John and Jon read "4 and 3 letters". The h is still called added, because
        // the longer name has it.
        for (const Pair& p :
             clashesOf(QString::fromUtf8(c.name), QStringLiteral("Cast List"), names))
            clashes.append(p.second.name + QStringLiteral(": ") +
                           reasonText(p.first.name, p.second.name, p.reasons));
        EXPECT_EQ(clashes, c.clashes) << c.name;
    }
}

TEST(NameCheck, TakesTheCastFromCharacterBranchesAndPointOfViewFields) {
    OpenDocumentFixture d;
    PageTextIndex index{d.session};
    NodeTreeModel& tree = d.session.tree();
    // An imported folder of characters, with a group inside it.
    QStandardItem* characters = tree.addNode(tree.item(0), QStringLiteral("Characters"), 1);
    tree.addNode(characters, QStringLiteral("Zoe"), 2);
    // The group is itself a cast branch, so it is not taken for a person, and Zoey below it gets
    // the group as her place and not the outer folder.
    QStandardItem* minor = tree.addNode(characters, QStringLiteral("Minor characters"), 3);
    tree.addNode(minor, QStringLiteral("Zoey"), 4);
    QStandardItem* cast = tree.addNode(tree.item(0), QStringLiteral("The cast"), 5);
    tree.addNode(cast, QStringLiteral("Emil"), 6);
    QStandardItem* chapters = tree.addNode(tree.item(0), QStringLiteral("Chapters"), 7);
    tree.addNode(chapters, QStringLiteral("Chapter One"), 8);
    tree.addNode(chapters, QStringLiteral("Broadcasting"), 9); // "cast" only inside a word
    // A name used only as a point of view counts too; its place names the chapter that holds the
    // field.
    putFile(d.session.nodeFilePath(8, QStringLiteral(".ini")), "[Manuscript]\r\nPOV=Emile\r\n");

    EXPECT_TRUE(isCastBranch(QStringLiteral("Characters")));
    EXPECT_TRUE(isCastBranch(QStringLiteral("cast list")));
    EXPECT_TRUE(isCastBranch(QStringLiteral("Dramatis Personae")));
    EXPECT_FALSE(isCastBranch(QStringLiteral("Broadcasting")));
    // The singular "Character" does not make a branch, so a sketch page is not read as a folder of
    // people.
    EXPECT_FALSE(isCastBranch(QStringLiteral("Character Sketch")));

    QStringList listed;
    for (const Name& n : collectNames(d.session, index))
        listed.append(n.name + u'@' + n.places.join(u'+'));
    EXPECT_EQ(
        listed,
        (QStringList{QStringLiteral("Zoe@Characters"), QStringLiteral("Zoey@Minor characters"),
                     QStringLiteral("Emil@The cast"), QStringLiteral("Emile@POV of Chapter One")}));
    QStringList pairs;
    for (const Pair& p : confusablePairs(collectNames(d.session, index)))
        pairs.append(p.first.name + u'/' + p.second.name + u": " +
                     reasonText(p.first.name, p.second.name, p.reasons));
    EXPECT_EQ(pairs,
              (QStringList{QStringLiteral("Zoe/Zoey: same sound, same first letter (3 and 4 "
                                          "letters), one letter apart (y added)"),
                           QStringLiteral("Emil/Emile: same sound, same first letter (4 and 5 "
                                          "letters), one letter apart (e added)")}));
}
