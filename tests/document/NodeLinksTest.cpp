/*
 * Checks links that point from a page to another node of the same document. A link holds the
 * node's title for the reader and its id for the program; only the id decides where it leads, so
 * renaming or moving the node does not break it. The first tests build and read such addresses as
 * plain text, and the later ones follow them through a real session and its pages.
 */
#include "document/NodeLinks.h"

#include "DocumentTestSupport.h"
#include "TestEnvironment.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using NodeLinks::FollowResult;

TEST(NodeLinks, TheLinkTextNamesTitleAndId) {
    // A space becomes a plus sign, and characters with a meaning in an address are escaped. A
    // slash in the title must be among them, or it could be taken for the one that stands before
    // the id. An empty title leaves three slashes in a row.
    EXPECT_EQ(NodeLinks::linkFor(u"Scene 2"_qs, 17), u"file://Scene+2/17"_qs);
    EXPECT_EQ(NodeLinks::linkFor(u"Notes & Ideas"_qs, 5), u"file://Notes+%26+Ideas/5"_qs);
    EXPECT_EQ(NodeLinks::linkFor(u"a/b?c"_qs, 0), u"file://a%2Fb%3Fc/0"_qs);
    EXPECT_EQ(NodeLinks::linkFor(QString(), 3), u"file:///3"_qs);
}

TEST(NodeLinks, NodeLinksAreToldApartAndTheirIdRead) {
    struct Case {
        const char* address;
        bool nodeLink;
        std::optional<int> id;
    };
    // The scheme is matched in any letter case and after leading blanks, and a query behind the id
    // is ignored. The id must be a whole number, so "17abc" gives none. Reading an id does not
    // look at the scheme: the web address yields 5 although it is no node link, so callers must
    // ask isNodeLink as well.
    const Case cases[] = {
        {"file://Scene+2/17", true, 17},
        {"FILE://x/5", true, 5},
        {" File://Notes+%26+Ideas/5", true, 5},
        {"file://a%2Fb%3Fc/0", true, 0},
        {"file://x/5?query", true, 5},
        {"file://x/abc", true, std::nullopt},
        {"file://x/17abc", true, std::nullopt},
        {"file://x/", true, std::nullopt},
        {"http://example.com/5", false, 5},
        {"mailto:someone@example.com", false, std::nullopt},
        {"www.example.com", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const QString address = QString::fromLatin1(c.address);
        EXPECT_EQ(NodeLinks::isNodeLink(address), c.nodeLink) << c.address;
        EXPECT_EQ(NodeLinks::linkedNodeId(address), c.id) << c.address;
    }
}

TEST(NodeLinks, FollowingALinkUsesTheIdWhereverTheNodeIsNow) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* chapter = s.tree().addNode(s.tree().item(0), u"Chapter"_qs, 1);
    QStandardItem* scene = s.tree().addNode(s.tree().item(0), u"Scene 2"_qs, 17);
    d.pages.SwitchNode(chapter);
    // Built while the node still has its old title, so the link carries "Scene 2" after the rename
    // below.
    const QString link = NodeLinks::linkFor(NodeTreeModel::caption(scene), 17);

    // Renamed and moved under another node: the link still leads there.
    scene->setText(u"The Ball"_qs);
    // takeRow hands the items over without deleting them, so the scene pointer stays valid until
    // appendRow gives them to the new parent.
    QList<QStandardItem*> row = s.tree().item(0)->takeRow(scene->row());
    chapter->appendRow(row);
    // This edit is not stored yet. Following the link has to store it on the way out, which the
    // last check confirms.
    s.textPage().setPlainText(u"Chapter text with a link"_qs);

    EXPECT_EQ(NodeLinks::follow(d.pages, link), FollowResult::Followed);
    EXPECT_EQ(s.currentNodeId(), 17);
    EXPECT_EQ(d.shown.caption, u" - (The Ball) - Varnel"_qs);
    // The page left was stored before the switch.
    d.pages.SwitchNode(chapter);
    EXPECT_EQ(s.textPage().toPlainText(), u"Chapter text with a link"_qs);
}

TEST(NodeLinks, LinksThatLeadNowhereChangeNothing) {
    OpenDocumentFixture d;
    DocumentSession& s = d.session;
    QStandardItem* chapter = s.tree().addNode(s.tree().item(0), u"Chapter"_qs, 1);
    d.pages.SwitchNode(chapter);
    struct Case {
        const char* address;
        FollowResult result;
    };
    // Covers the three ways a link can fail to lead to a node: an id that no node has, an id that
    // is not a number, and an address that is no node link at all.
    const Case cases[] = {
        {"file://Deleted/42", FollowResult::NoSuchNode},
        {"file://Odd/4x", FollowResult::NotANumber},
        {"https://example.com/1", FollowResult::OutsideLink},
        {"mailto:someone@example.com", FollowResult::OutsideLink},
    };
    for (const Case& c : cases) {
        const QString address = QString::fromLatin1(c.address);
        EXPECT_EQ(NodeLinks::follow(d.pages, address), c.result) << c.address;
        EXPECT_EQ(s.currentNodeId(), 1) << c.address;
        // Compares in both directions: an outside link gives no failure text, and the other two
        // results must give one.
        EXPECT_EQ(NodeLinks::failureText(c.result, address).isEmpty(),
                  c.result == FollowResult::OutsideLink)
            << c.address;
    }
    EXPECT_TRUE(NodeLinks::failureText(FollowResult::NoSuchNode, u"file://Deleted/42"_qs)
                    .contains(u"no longer exists"_qs));
}
