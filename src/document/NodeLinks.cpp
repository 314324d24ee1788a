/*
 * Builds links that carry a node's title and id, and takes the reader to the node when such a link
 * is clicked. follow tests the scheme, reads the id and hands it to NodePages; failureText words
 * the two results that need a message.
 */
#include "NodeLinks.h"

#include <QCoreApplication>

#include "document/NodePages.h"
#include "texttools/StringUtils.h"

namespace NodeLinks {

QString linkFor(const QString& title, int nodeId) {
    return QStringLiteral("file://") + StringUtils::URLEncode(title, true) + u'/' +
           QString::number(nodeId);
}

bool isNodeLink(const QString& address) {
    return StringUtils::URLSchemePart(address).toLower() == QStringLiteral("file:");
}

std::optional<int> linkedNodeId(const QString& address) {
    const QString id = StringUtils::URLFileName(address);
    // Digits only (a sign allowed): "17abc" or " 17" is no id.
    for (QChar c : id)
        if (!c.isDigit() && c != u'-' && c != u'+')
            return std::nullopt;
    // toInt still fails on an empty id, a misplaced sign as in 1-2 and a number beyond the range
    // of int.
    bool ok = false;
    const int value = id.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

FollowResult follow(NodePages& pages, const QString& address) {
    if (!isNodeLink(address))
        return FollowResult::OutsideLink;
    const std::optional<int> id = linkedNodeId(address);
    if (!id)
        return FollowResult::NotANumber;
    // Stored before the lookup, so edits go to their files even when the link leads to the node
    // already shown, for which SwitchNode stores nothing.
    pages.StoreCurrentPages();
    return pages.SelectNodeById(*id) ? FollowResult::Followed : FollowResult::NoSuchNode;
}

QString failureText(FollowResult result, const QString& address) {
    switch (result) {
    case FollowResult::NoSuchNode:
        return QCoreApplication::translate("NodeLinks", "The linked node no longer exists: ") +
               address;
    case FollowResult::NotANumber:
        return QCoreApplication::translate("NodeLinks",
                                           "The link does not end in a node number: ") +
               address;
    case FollowResult::Followed:
    case FollowResult::OutsideLink:
        break;
    }
    return {};
}

} // namespace NodeLinks
