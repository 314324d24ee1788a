#pragma once

class NodePages;
class SearchCommands;
struct WindowContext;

// Connects find and replace (SearchFind, SearchFindNext, SearchReplace) and the node links
// (TreeCopyLink, InsertLink and the click on an address in the editor, which follows a node link
// through `pages` and opens any other address with the system's handler).
SearchCommands& installFindAndLinks(WindowContext& context, NodePages& pages);
