#pragma once

#include <QString>

#include <optional>

class NodePages;

// Links between nodes: "file://" + the node's title percent-encoded with spaces as "+" + "/" +
// the node id. A node titled Scene 2 with id 17 gives file://Scene+2/17. Following a link uses
// the id alone, so it still leads to its node after the node was renamed or moved; the title
// only tells the reader where it leads.
namespace NodeLinks {

QString linkFor(const QString& title, int nodeId);

// A clicked address is a node link when its scheme, in any letter case, is "file:".
bool isNodeLink(const QString& address);
// The id at the end of a node link; nullopt when the last part is no decimal number.
std::optional<int> linkedNodeId(const QString& address);

enum class FollowResult {
    Followed,    // the linked node's pages are shown
    OutsideLink, // not a node link: the caller opens it with the system's handler
    NoSuchNode,  // no node of the tree has the id (a deleted node)
    NotANumber,  // the id part is not a decimal number
};

// Follows a node link: stores the shown pages and selects the node with the link's id, loading
// its pages. Anything but a node link is left to the caller.
FollowResult follow(NodePages& pages, const QString& address);

// What the window says when a link cannot be followed; empty for the other results.
QString failureText(FollowResult result, const QString& address);

} // namespace NodeLinks
